/*
 * Builds the tee document and the seam models that the weld data tests work on. SetUp has to run
 * first, since it stores the base and rib from which the edge and face lookups start. The fillet
 * builders turn those edges and faces into models held in memory, and WeldedFillet carries one
 * further into a composite object and the document. The XML helpers stand apart and only turn one
 * designation text into another.
 */
#include "WeldDataFixture.h"

#include <cmath>
#include <functional>
#include <pugixml.hpp>
#include <sstream>

#include "Frame/WeldingMng.h"
#include "ModelLookup.h"
#include "hlp22/VeltraApplModel.h"
#include "molvane/Module2DParamsXmlEditor.h"

namespace bondara::test {

namespace {

std::wstring Edited(const std::wstring& xml, const std::function<void(pugi::xml_document&)>& edit) {
  pugi::xml_document document;
  document.load_string(pugi::as_utf8(xml).c_str());
  edit(document);
  std::wostringstream out;
  document.save(out);
  return out.str();
}

}  // namespace

CompTrObject Wrap(const vtapi::IModelObjectPtr& object) { return CompTrObject(vtapi::IVeltraAPIObjectPtr(object)); }

std::wstring WithProperty(const std::wstring& xml, const char* property, const std::string& value) {
  return Edited(xml, [&](pugi::xml_document& document) {
    // pugixml gives an empty handle for a missing element or attribute, and setting a value on it
    // does nothing. A misspelt property name therefore leaves the values unchanged without an
    // error.
    document.child("PropertiesParam").child(property).attribute("PropDesignation").set_value(value.c_str());
  });
}

std::wstring WithAttribute(const std::wstring& xml, const char* element, const char* attribute,
                           const std::string& value) {
  return Edited(xml,
                [&](pugi::xml_document& document) { document.child(element).attribute(attribute).set_value(value.c_str()); });
}

std::wstring EmptyDesignationXml() {
  Module2DParamsXmlEditor editor;
  editor.createDescriptionParams();
  return editor.write();
}

void WeldDataTest::SetUp() {
  WeldingCodeTest::SetUp();
  document_ = MakeTee();
  const auto parts = seamline::test::ModelItems(vtapi::IPart3DPtr(Doc3D()->GetTopPart())->GetObjects(vtapi::vt3d_part));
  // Checked before indexing. The base is expected first in the top part's list and the rib second.
  ASSERT_EQ(parts.size(), 2u);
  base_ = parts[0];
  rib_ = parts[1];
}

vtapi::IModelObjectPtr WeldDataTest::JointLine(double y) const {
  for (const auto& edge : seamline::test::ModelItems(vtapi::IPart3DPtr(rib_)->GetEntityCollection(vtapi::vt3d_edge))) {
    const auto curve = vtapi::IModelGeometryPtr(edge)->GetCurve();
    const MbCartPoint3D a = curve->GetLimitPoint(1), b = curve->GetLimitPoint(2);
    // Both ends must lie at the base's top, z 10, and at the given y, 200 apart in x. This rules
    // out the rib's upright edges and its short 10 mm ones. The comparison is exact, so any y but
    // 45 or 55 finds nothing and gives null.
    if (a.z == 10 && b.z == 10 && a.y == y && b.y == y && std::abs(a.x - b.x) == 200) return edge;
  }
  return nullptr;
}

vtapi::IModelObjectPtr WeldDataTest::FaceAt(const vtapi::IModelObjectPtr& part, const MbCartPoint3D& point,
                                            const MbVector3D& normal) const {
  return seamline::test::FaceThrough(part, point, normal);
}

namespace {

void MakeFilletSection(WeldingModel& model, double leg, double density) {
  RealisticSectionParam fillet;
  // A right triangle with its corner at the section's origin and its legs on the axes. Leg 5 gives
  // an area of 12.5, so a 200 mm seam has a volume of 2500.
  fillet.m_sectionContours.push_back({PlaneContour{{{0, 0}, {leg, 0}, {0, leg}}}, {}});
  model.setSectionWay(SectionWay::realistic);
  model.setRealisticSectionParam(fillet);
  model.massParam().m_calcMethod = mcm_ByDensityAndCrossSectionalArea;
  model.massParam().m_densityParam.m_densityType = wdt_ManualInput;
  model.massParam().m_densityParam.m_densityTypeParam.m_density = density;
}

}  // namespace

std::shared_ptr<WeldingModel> WeldDataTest::FilletAlong(const vtapi::IModelObjectPtr& edge) {
  auto model = std::make_shared<WeldingModel>();
  auto path = WeldingModel::createParam(wbt_WeldingPath);
  path->setPath({Wrap(edge)});
  model->setBuildingParams(path);
  MakeFilletSection(*model, kLeg, kSteelDensity);
  return model;
}

std::shared_ptr<WeldingModel> WeldDataTest::FilletBetweenFaces(double y) const {
  auto model = std::make_shared<WeldingModel>();
  auto surfaces = WeldingModel::createParam(wbt_surfaces);
  const auto top = FaceAt(base_, {100, 20, 10}, {0, 0, 1});
  // The point is halfway up the rib, which spans z 10 to 90. The outer normal points away from the
  // rib's middle at y 50: -Y for the side at 45, +Y for the side at 55.
  const auto side = FaceAt(rib_, {100, y, 50}, {0, y < 50 ? -1.0 : 1.0, 0});
  surfaces->setParams1({ExtensionSurfaceParam(Wrap(top), {}, 0, ExtensionType::Default)});
  surfaces->setParams2({ExtensionSurfaceParam(Wrap(side), {}, 0, ExtensionType::Default)});
  model->setBuildingParams(surfaces);
  MakeFilletSection(*model, kLeg, kSteelDensity);
  return model;
}

vtapi::IUserFolderPtr WeldDataTest::WeldingFolder() const {
  WeldingMng manager(document_);
  return vtapi::IUserFolderPtr(manager.getWorkFolder());
}

// The order matters: the section is oriented before the model is added and written, so the stored
// seam already has its final angle. The editor works on the same shared model that is then added
// to the composite. Marking the object as modified comes last, once its data has been written.
vtapi::IModelObjectPtr WeldDataTest::WeldedFillet(WeldingVisualCompObjEditor& composite, double y, unsigned id) {
  const vtapi::IModelObjectPtr seam = composite.createWeldingSingleTreeObject(Doc3D());
  const auto model = FilletAlong(JointLine(y));
  WeldingVisualEditor editor(model);
  auto components = Plates();
  editor.initSectionOrientation(components, composite.getCompObjParam().getMaxGapBetweenComponents());
  composite.addObject(id, seam, model);
  composite.writeModel(id, seam);
  VeltraAppl::SetUDOParamsModified(seam);
  return seam;
}

}  // namespace bondara::test
