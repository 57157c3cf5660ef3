#include "molvane/WrapIntersect.h"

#include <algorithm>

#include "kernel/MbIntersection.h"
#include "molvane/ModelStorage.h"
#include "molvane/WeldingUtils.h"
#include "vtapi/VtModel3D.h"

namespace {

// The sag the seams are built at for the tests: the body, not its grids, is measured.
constexpr double kSag = 0.5;

}  // namespace

WrapIntersect::WrapIntersect(double accuracy, double maxDistance) : m_accuracy(accuracy), m_maxDistance(maxDistance) {}

// Objects are in contact when they come within the accuracy given (the kernel's where none is),
// never farther than the maximum distance.
double WrapIntersect::limit() const {
  const double accuracy = std::max(m_accuracy, Math::accuracy);
  return m_maxDistance > 0 ? std::min(accuracy, m_maxDistance) : accuracy;
}

namespace {

// Whether the boxes of the faces and the body, the first grown by the margin, overlap: when
// they do not, nothing of the two comes within the margin.
bool BoxesMeet(const std::vector<std::shared_ptr<const MbFace>>& faces, const MbSolid& solid, double margin) {
  MbCartPoint3D min, max, solidMin, solidMax;
  bool any = false;
  for (const auto& face : faces) {
    if (!face) continue;
    MbCartPoint3D a, b;
    face->GetBox(a, b);
    if (!any) {
      min = a;
      max = b;
      any = true;
      continue;
    }
    min = {std::min(min.x, a.x), std::min(min.y, a.y), std::min(min.z, a.z)};
    max = {std::max(max.x, b.x), std::max(max.y, b.y), std::max(max.z, b.z)};
  }
  if (!any) return false;
  solid.GetBox(solidMin, solidMax);
  return min.x - margin <= solidMax.x && solidMin.x <= max.x + margin && min.y - margin <= solidMax.y &&
         solidMin.y <= max.y + margin && min.z - margin <= solidMax.z && solidMin.z <= max.z + margin;
}

}  // namespace

bool WrapIntersect::touches(const CompTrObject& component, const MbSolid& seam) const {
  if (seam.IsEmpty()) return false;
  const auto faces = getComponentFaces(component);
  return BoxesMeet(faces, seam, limit()) && FacesSolidDistance(faces, seam) <= limit();
}

bool WrapIntersect::checkIntersectCompWithSeam(const CompTrObject& component, const CompTrObject& seam) {
  const vtapi::IModelObjectPtr object = seam.object();
  if (!object) return false;
  auto body = m_seamBodies.find(object->GetId());
  if (body == m_seamBodies.end()) {
    WeldingModel model;
    if (readModel(seam, model)) model.update(kSag);
    body = m_seamBodies.emplace(object->GetId(), model.getSolid()).first;
  }
  return touches(component, body->second);
}

bool WrapIntersect::checkIntersectCompWithSeam(const CompTrObject& component, const WeldingModel& seam) const {
  return touches(component, seam.getSolid());
}

size_t WrapIntersect::checkIntersectCompWithCurv(const CompTrObject& component, const CompTrObject& curve) const {
  const MathObject math = GetMathObjWithTransform(curve, st_Curve3D);
  if (!math.curve) return 0;
  return CurveFacesContacts(*math.curve, getComponentFaces(component), limit());
}
