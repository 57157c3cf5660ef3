/*
 * Helpers shared by the seam tests: they pick the tee's faces and joint line and build a fillet
 * seam on that line. FilletSeam sets the path first; MakeFillet then sets section and mass and
 * builds once to learn how the section lies, mirroring and rebuilding if needed. A last update
 * applies the requested sag.
 */
#include "SeamFixture.h"

#include <cmath>

#include "ModelLookup.h"

namespace seamline::test {

CompTrObject Wrap(const vtapi::IModelObjectPtr& object) { return CompTrObject(vtapi::IVeltraAPIObjectPtr(object)); }

// The y of 45 is compared exactly, so the line's first end must carry that very coordinate; with
// no match the result is null.
vtapi::IModelObjectPtr SeamTest::JointLine() const {
  for (const auto& line : JointLines())
    if (vtapi::IModelGeometryPtr(line)->GetCurve()->GetLimitPoint(1).y == 45) return line;
  return nullptr;
}

vtapi::IModelObjectPtr SeamTest::FaceAt(const vtapi::IModelObjectPtr& part, const MbCartPoint3D& point,
                                        const MbVector3D& normal) const {
  return FaceThrough(part, point, normal);
}

void SeamTest::MakeFillet(WeldingModel& model) {
  RealisticSectionParam fillet;
  fillet.m_sectionContours.push_back({PlaneContour{{{0, 0}, {kLeg, 0}, {0, kLeg}}}, {}});
  model.setSectionWay(SectionWay::realistic);
  model.setRealisticSectionParam(fillet);
  model.massParam().m_calcMethod = mcm_ByDensityAndCrossSectionalArea;
  model.massParam().m_densityParam.m_densityType = wdt_ManualInput;
  model.massParam().m_densityParam.m_densityTypeParam.m_density = kSteelDensity;
  model.update(0.1);
  // The section's x runs up the rib; its y must point away from the rib (towards y < 45).
  MbPlacement3D place;
  if (model.getWeldCurvePlacement(place, 0) && place.GetAxisY().y > 0) {
    model.setMirrorSection(true);
    model.update(0.1);
  }
}

std::shared_ptr<WeldingModel> SeamTest::FilletSeam(double sag) const {
  auto model = std::make_shared<WeldingModel>();
  auto path = WeldingModel::createParam(wbt_WeldingPath);
  path->setPath({Wrap(JointLine())});
  model->setBuildingParams(path);
  MakeFillet(*model);
  model->update(sag);
  return model;
}

}  // namespace seamline::test
