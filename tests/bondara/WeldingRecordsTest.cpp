// The welding-object library's records and type-header values.
#include <gtest/gtest.h>

#include "Frame/GlobalDefines.h"
#include "molvane/CompObjParam.h"

namespace bondara::test {
namespace {

TEST(WeldingRecordsTest, ACopyOfTheCompositeParametersIsEqualUntilOneValueChanges) {
  CompObjParam params;
  params.setName(L"Шов");
  params.setSeamType(WeldingSeamTypeEnum::Tee);
  params.params2D().SetParams2D({1, 2, 3});
  params.massParam().m_massCalcParams[mcm_ByDensityAndCrossSectionalArea] =
      std::make_shared<MassCalcParam>(MassCalcParam{12.5, csa_ManualInput});
  CompObjParam copy = params;
  EXPECT_TRUE(copy == params);
  // Mass parameters compare by value: a fresh record of the same values is equal.
  copy.massParam().m_massCalcParams[mcm_ByDensityAndCrossSectionalArea] =
      std::make_shared<MassCalcParam>(MassCalcParam{12.5, csa_ManualInput});
  EXPECT_TRUE(copy == params);
  copy.m_intermittentStep = 100;
  EXPECT_FALSE(copy == params);
  copy = params;
  copy.params2D().Set3DParams(L"<x/>");
  EXPECT_FALSE(copy == params);
}

TEST(WeldingRecordsTest, TheCrossSectionalAreaComesFromTheAreaMethod) {
  WeldingMassParam mass;
  double area = -1;
  EXPECT_EQ(mass.getCrossSectionalArea(area), csa_Unknown);
  EXPECT_EQ(area, -1);
  mass.m_massCalcParams[mcm_ByDensityAndCrossSectionalArea] =
      std::make_shared<MassCalcParam>(MassCalcParam{0.5, csa_ByModule2D});
  EXPECT_EQ(mass.getCrossSectionalArea(area), csa_ByModule2D);
  EXPECT_EQ(area, 0.5);
}

TEST(WeldingRecordsTest, ARealisticSectionSumsTheAreasOfItsContours) {
  RealisticSectionParam section;
  section.m_sectionContours.push_back({PlaneContour{{{0, 0}, {2, 0}, {2, 3}, {0, 3}}}, {}});
  section.m_sectionContours.push_back({PlaneContour{{{0, 0}, {0, 1}, {1, 0}}}, {}});  // clockwise
  EXPECT_DOUBLE_EQ(section.getArea(), 6.5);
  section.m_params = {{L"b", 2, L"зазор"}, {L"c", 1.5, L""}};
  EXPECT_EQ(section.getParamValue(L"c"), 1.5);
  EXPECT_EQ(section.getParamValue(L"e"), 0);
}

TEST(WeldingRecordsTest, APartIsAddedOrRemoved) {
  CompObjParam params;
  params.addRemovePart(CompTrObject());
  EXPECT_EQ(params.getWeldedParts().size(), 1u);
  params.addRemovePart(CompTrObject());
  EXPECT_TRUE(params.getWeldedParts().empty());
}

TEST(WeldingRecordsTest, TheDefaultGlueDescriptionHasTenLinesAndNoFinalLineFeed) {
  const std::wstring& text = w3d::gluingXmlDef;
  EXPECT_EQ(std::count(text.begin(), text.end(), L'\n'), 9);
  EXPECT_NE(text.back(), L'\n');
  EXPECT_EQ(text.rfind(L"<?xml version=\"1.0\"?>\n", 0), 0u);
  const size_t third = text.find(L'\n', text.find(L'\n') + 1) + 1;
  const size_t xsd = text.find(L"xmlns:xsd") - text.find(L'\n') - 1;  // column of the first declaration
  EXPECT_EQ(text.compare(third, xsd, std::wstring(28, L' ')), 0);
  EXPECT_EQ(xsd, 28u);
  EXPECT_NE(text.find(L"        <TesPropValue Name=\"Толщина клеевого шва\" Source=\"ByProcess\">0.00015</TesPropValue>"),
            std::wstring::npos);
}

TEST(WeldingRecordsTest, LocationsAreEmptyElementsWithFourAttributes) {
  EXPECT_EQ(w3d::weldingLocation,
            L"<location producer=\"1EB9C616-BC33-4B47-A045-A171F86CDD07\" ver=\"2\" cls=\"CatalogData\" "
            L"id=\"11905927-d9e5-4ffa-ba45-973ce1a461eb\"></location>");
  EXPECT_NE(w3d::gluingLocation.find(L"cls=\"GroupData\" id=\"ff0aabbb-6bab-4e0d-b2d2-06e015f0450e\"></location>"),
            std::wstring::npos);
  EXPECT_EQ(w3d::locationName, L"Location");
  EXPECT_EQ(cfgName, L"BondaraConfiguration");
  EXPECT_EQ(w3d::seamlineFile, L"Seamline/libSeamline.vlb");
  EXPECT_EQ(lenghtUnitsAttrName, L"LenghtUnits");
  EXPECT_EQ(precisionAttrName, massUnitsAttrName);
}

}  // namespace
}  // namespace bondara::test
