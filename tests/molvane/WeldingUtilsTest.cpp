// The library's free functions: numbers as text in any locale, kernel objects of wrapped host
// objects, components and their faces, mass parameters and material descriptions as text,
// and the helper library's wrappers.
#include "SeamFixture.h"
#include "hlp22/VeltraApplWrappers.h"
#include "molvane/CompObjParam.h"
#include "molvane/WeldingUtils.h"

namespace seamline::test {
namespace {

// Values run through doubleToString and stringToDouble one way each, so a changed rule shows up as
// a single failing row.
TEST(WeldingUtilsTest, NumbersBecomeTextAndBackWhateverTheLocale) {
  const struct {
    double value;
    int digits;
    const wchar_t* text;
  } toText[] = {{0.1, -1, L"0.1"},  {1.0 / 3, 2, L"0.33"}, {2.5, 6, L"2.5"},          {7850, 2, L"7850"},
                {-0.0001, 2, L"0"}, {1e21, -1, L"1e+21"},  {0.000001, 6, L"0.000001"}};
  // A digit count of -1 gives the shortest text, such as 0.1 or 1e+21. Otherwise it is the most
  // decimals kept, with trailing zeros dropped: 2.5 at 6 digits stays 2.5. At 2 digits -0.0001
  // rounds to zero and has to lose its minus sign too.
  for (const auto& c : toText) EXPECT_EQ(doubleToString(c.value, c.digits), c.text) << c.value;
  const struct {
    const wchar_t* text;
    double value;
  } toNumber[] = {{L"12.5", 12.5}, {L"  12,5 мм", 12.5}, {L"-3e2", -300}, {L"+4", 4}, {L"abc", -1},
                  {L"", -1},       {L"nan", -1},         {L"inf", -1}};
  // The second argument, -1, comes back whenever no finite number can be read: for plain words,
  // empty text, nan and inf. Leading blanks, a decimal comma and a trailing unit are accepted, so
  // "  12,5 мм" gives 12.5.
  for (const auto& c : toNumber) EXPECT_EQ(stringToDouble(c.text, -1), c.value) << vtapi::WideToUtf8(c.text);
  // Seventeen significant digits let a double read back exactly, which is why 0.1 shows its tail
  // here, unlike in doubleToString.
  EXPECT_EQ(xmlDoubleText(0.1), "0.10000000000000001");
  EXPECT_EQ(xmlDoubleText(144167396638), "144167396638");
}

TEST(WeldingUtilsTest, TheMassParametersReadBackFromTheirText) {
  WeldingMassParam mass;
  mass.m_calcMethod = mcm_ByDensityAndCrossSectionalArea;
  // The ampersand here, and the quotes and angle brackets in the material's location below, have
  // to be escaped in the XML for the round trip to hold.
  mass.m_calcMethodText = L"По плотности & площади";
  mass.m_massCalcParams[mcm_ByDensityAndCrossSectionalArea] =
      std::make_shared<MassCalcParam>(MassCalcParam{0.1, csa_ByModule2D});
  mass.m_densityParam = {wdt_FromMaterial, {7850, L"Сталь 20", L"<location id=\"x\"/>"}};
  WeldingMassParam read;
  ASSERT_TRUE(setMassParam(getMassParam(mass), read));
  EXPECT_TRUE(read == mass);
  // The first text is well-formed XML with another root element, the second is cut off. Both are
  // refused, and the last check shows that a refused text leaves the parameters read earlier as
  // they were.
  EXPECT_FALSE(setMassParam(L"<Other/>", read));
  EXPECT_FALSE(setMassParam(L"<MassParam", read));
  EXPECT_TRUE(read == mass);
}

TEST(WeldingUtilsTest, MaterialDescriptionsGiveDensityAndProperties) {
  const std::wstring material = w3d::gluingXmlDef;  // the same description form
  EXPECT_EQ(CompObjParam::getDensityXml(material), 1000);
  // The value comes back as the text stored in the description, not as a number. A name that
  // yields no value gives empty text, and a description that cannot be parsed gives density 0.
  EXPECT_EQ(CompObjParam::parseByName(material, L"Толщина клеевого шва"), L"0.00015");
  EXPECT_EQ(CompObjParam::parseByName(material, L"Location"), L"");
  EXPECT_EQ(CompObjParam::getDensityXml(L"<broken"), 0);

  CompObjParam param;
  param.fillVixParam(7850, L"<location/>", L"Сталь");
  EXPECT_EQ(param.getDensityType(), wdt_FromMaterial);
  EXPECT_EQ(param.getMaterialName(), L"Сталь");
  EXPECT_EQ(param.getDensityValue(), 7850);
  param.fillVixParam(0, L"<location/>", L"");  // an empty description clears the material
  EXPECT_EQ(param.getDensityType(), wdt_ManualInput);
  EXPECT_EQ(param.getMaterialName(), L"");
  EXPECT_EQ(param.getMaterialLocation(), L"");
  // The 0 passed with the empty description does not replace the density: 7850 from the first call
  // stays, now as a manual value.
  EXPECT_EQ(param.getDensityValue(), 7850);
}

TEST(WeldingUtilsTest, TheSectionSizeIsTheRealisticSectionsExtentOrTheWeldDiameter) {
  CompObjParam param;
  param.setWeldDiam(6);
  EXPECT_EQ(param.getSectionSize(), 6);
  param.setSectionWay(SectionWay::realistic);
  // The contour spans 8 along x and 5 along y, and the size is the larger span, 8. It is not the
  // distance of about 9.43 between the two outer points, and the weld diameter of 6 no longer
  // counts.
  param.realisticSectionParam().m_sectionContours.push_back({PlaneContour{{{0, 0}, {8, 0}, {0, 5}}}, {}});
  EXPECT_EQ(param.getSectionSize(), 8);
  CompTrObject plane;
  // Starting from true proves that getPlane itself writes false when no plane was given.
  bool specified = true;
  param.getPlane(plane, specified);
  EXPECT_FALSE(specified);
}

using WrappedGeometryTest = SeamTest;

TEST_F(WrappedGeometryTest, WrappedObjectsGiveTheirKernelObjectsComponentsAndFaces) {
  const CompTrObject line = Wrap(JointLine());
  const CompTrObject face = Wrap(FaceAt(base_, {100, 20, 10}, {0, 0, 1}));
  // One wrapped edge answers both as a curve and as an edge, with the same length of 200, but
  // gives an empty result when asked for as a face.
  EXPECT_NEAR(GetMathObjWithTransform(line, st_Curve3D).curve->GetLength(), 200, 1e-9);
  EXPECT_NEAR(GetMathObjWithTransform(line, tt_CurveEdge).edge->GetCurve().GetLength(), 200, 1e-9);
  EXPECT_FALSE(GetMathObjWithTransform(line, tt_Face));
  EXPECT_TRUE(GetMathObjWithTransform(face, st_Surface).surface);
  EXPECT_FALSE(GetMathObjWithTransform(CompTrObject(), tt_Face));
  MbVector3D normal;
  ASSERT_TRUE(getFaceNormal(face, 0, 0, normal));
  EXPECT_TRUE(normal.IsSame({0, 0, 1}, 1e-12));
  EXPECT_FALSE(getFaceNormal(line, 0, 0, normal));

  EXPECT_TRUE(isSameComponents(line, Wrap(rib_)));  // the joint line is the rib's edge
  EXPECT_TRUE(isSameComponents(face, Wrap(base_)));
  EXPECT_FALSE(isSameComponents(face, line));
  // Two empty wrappers do not count as the same component, so a missing object never matches
  // another missing one.
  EXPECT_FALSE(isSameComponents(CompTrObject(), CompTrObject()));

  std::vector<std::shared_ptr<const MbFace>> faces;
  std::vector<MbFloatGrid> grids;
  // The rib is a plain box, hence six faces, and the grids come one for each face.
  ASSERT_TRUE(getFacesAndGridsFromComponent(Wrap(rib_), faces, grids));
  EXPECT_EQ(faces.size(), 6u);
  ASSERT_EQ(grids.size(), 6u);
  EXPECT_FALSE(grids[0].IsEmpty());
  EXPECT_EQ(getComponentFaces(face).size(), 6u);  // a face stands for its body
  EXPECT_FALSE(getFacesAndGridsFromComponent(CompTrObject(), faces, grids));
}

TEST_F(WrappedGeometryTest, TheHelperLibraryWrapsHostObjectsAndUnwrapsThem) {
  CompTrObject wrapper;
  EXPECT_TRUE(VeltraAppl::GetWrapperFromVtAPI(vtapi::IAPIObjectPtr(base_), wrapper, true));
  EXPECT_TRUE(vtapi::IsSameObject(VeltraAppl::GetAPIObjectByWrap(wrapper), base_));
  // The wrapper still holds the base plate at this point. The failed call has to empty it, so that
  // no earlier object is left behind.
  EXPECT_FALSE(VeltraAppl::GetWrapperFromVtAPI(nullptr, wrapper, true));
  EXPECT_FALSE(wrapper.object());
  EXPECT_FALSE(VeltraAppl::GetAPIObjectByWrap(wrapper));
  // Only library objects have user-object wrappers.
  EXPECT_FALSE(VeltraAppl::GetWrapperByAPIUserObj(vtapi::IAPIObjectPtr(base_), wrapper));
  const auto seam = Model()->NewUserObject(vtapi::vt3d_UserDesignationObject3D, nullptr);
  EXPECT_TRUE(VeltraAppl::GetWrapperByAPIUserObj(vtapi::IAPIObjectPtr(seam), wrapper));
  EXPECT_TRUE(vtapi::IsSameObject(VeltraAppl::GetAPIObjectByWrap(wrapper), seam));
}

}  // namespace
}  // namespace seamline::test
