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

double WrapIntersect::limit() const { return std::max({m_accuracy, m_maxDistance, Math::accuracy}); }

bool WrapIntersect::touches(const CompTrObject& component, const MbSolid& seam) const {
  return !seam.IsEmpty() && FacesSolidDistance(getComponentFaces(component), seam) <= limit();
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
