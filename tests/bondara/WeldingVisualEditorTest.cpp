// The single-seam editor: the designation from the drawing library's parameters, the seam's
// length and mass back into them, the depth hot points and the loading of stored models.
#include <cmath>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>

#include "Frame/SeamlineModule.h"
#include "WeldDataFixture.h"
#include "WeldedJoints/WeldingParamsType.h"
#include "hlp22/VeltraApplModel.h"
#include "molvane/Module2DParamsXmlEditor.h"
#include "res/ResourceIds.h"
#include "vtapi/VtText.h"

namespace bondara::test {
namespace {

using WeldingVisualEditorTest = WeldDataTest;

// Wraps XML in a parameter block of version 6, ready to be passed to the editor. The 2D parameters
// stay as constructed, so the test that compares them has its block filled through SeamlineModule
// instead.
WeldingModuleTransParam BlockOf(const std::wstring& xml) {
  WeldingModuleTransParam block;
  block.SetVersion(6);
  block.Set3DParams(xml);
  return block;
}

// A designation of every kind of data: lengths and steps, standard, sizes, widths and texts.
std::wstring RichDesignationXml() {
  // Whatever is not listed below keeps the value that the empty designation gives it.
  std::wstring xml = EmptyDesignationXml();
  const std::pair<const char*, const char*> properties[] = {
      {"LengthSeamDouble", "40"},          {"StepSeamDouble", "90"},
      {"StandardText", "ГОСТ 5264-80"},    {"SeamTotalWidthNumberInt", "4"},
      {"BasicSizeText", "5"},              {"WidthSeamSuturalWeldDouble", "7"},
      {"DiameterWeldPointDouble", "3"},    {"TextIdenticalSeamText", "Швы 2, 3"},
      {"WeldFullDesignationText", "ГОСТ 5264-80 Т1 ⊿5"}, {"PropAllDesignationName", "Шов 3"},
  };
  // WithProperty returns a changed copy, so each result has to be the input of the next call or
  // the earlier properties would be lost.
  for (const auto& [name, value] : properties) xml = WithProperty(xml, name, value);
  // The leg takes two attributes, a flag and a value. The 5 written here is the leg that the test
  // of the four kinds expects in each case.
  xml = WithAttribute(xml, "DesignationParam", "IsCathetus", "1");
  return WithAttribute(xml, "DesignationParam", "CathetusValue", "5");
}

// Passes one block through the stub drawing library and then through the editor, and compares the
// model with what a second reader finds in the same block. The expected texts are therefore not
// written down here and follow the example designation when it changes.
TEST_F(WeldingVisualEditorTest, TheDrawingLibrarysDesignationReachesTheModel) {
  ASSERT_TRUE(LoadSeamline(seamline::test::BondaraKind::Stub));
  connectSeamlineModule();
  std::ifstream in(std::filesystem::path(SEAMLINE_EXAMPLES_DIR) / "seam-designation.xml", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  WeldingModuleTransParam block = BlockOf(vtapi::Utf8ToWide(text.str()));
  // The call changes the block in place. The editor and the XML reader below both work on this
  // filled block, so the test stops here if the call fails.
  ASSERT_TRUE(SeamlineModule::Instance().FillDesignationParam(CreateWeldSymbols, &block));

  WeldingVisualEditor editor;
  editor.fillDesignationBySeamlineParams(block);
  Module2DParamsXmlEditor xml;
  xml.read(block.Get3DParams());
  const WeldingModel& model = *editor.getPrimaryModel();
  // The text types are consecutive enumerators, so the loop covers the whole range from the text
  // on the shelf to the text after it.
  for (int type = ltt_TextOnShelf; type <= ltt_TextAfterShelf; ++type) {
    std::wstring expected;
    xml.getText(static_cast<LeaderTextType>(type), expected);
    EXPECT_EQ(model.getText(static_cast<LeaderTextType>(type)), expected) << type;
  }
  // The comparison in the loop would also hold if both sides were empty, so one text is required
  // to have content.
  EXPECT_FALSE(model.getText(ltt_TextOnShelf).empty());
  EXPECT_EQ(model.params2D().GetParams2D(), block.GetParams2D());
  EXPECT_EQ(model.getSeamNumber(), 3);
}

// One rich XML is read under four kinds, and each kind lets through a different part of it. Under
// dt_Same_Seams, for example, the length 40, the step 90 and the identical-seams text arrive,
// while the width, the spot diameter and the standard stay zero or empty.
TEST_F(WeldingVisualEditorTest, TheModelsKindBeforeTheCallDecidesWhatIsRead) {
  struct Case {
    DesignationType kind;
    double length, width, spot, basicLeg;
    std::wstring standard, identical;
  };
  const Case cases[] = {
      {dt_Standart, 40, 7, 3, 5, L"ГОСТ 5264-80", L""},
      {dt_No_Standart, 40, 7, 3, 5, L"", L""},
      {dt_Same_Seams, 40, 0, 0, 5, L"", L"Швы 2, 3"},
      {dt_Simplified, 0, 0, 0, 5, L"", L""},
  };
  // The XML says standard; the model's own kind counts.
  const WeldingModuleTransParam block = BlockOf(RichDesignationXml());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // A fresh editor for each case, because a value left by the kind before would look like one
    // that was read.
    WeldingVisualEditor editor;
    // The kind has to be set before the fill, since the fill goes by the kind the model has at
    // that moment and leaves it unchanged.
    editor.setDesignationType(c.kind);
    editor.fillDesignationBySeamlineParams(block);
    const DesignationParam& designation = editor.getPrimaryModel()->getDesignationParam();
    EXPECT_EQ(designation.m_lengthWeld, c.length);
    // The step goes with the length: 90 where the length is read, 0 for dt_Simplified, where it is
    // not.
    EXPECT_EQ(designation.m_stepWeld, c.length ? 90 : 0);
    EXPECT_EQ(designation.m_widthSeamSuturalWeld, c.width);
    EXPECT_EQ(designation.m_diameterWeldPoint, c.spot);
    EXPECT_EQ(designation.m_standard, c.standard);
    EXPECT_EQ(designation.m_textIdenticalSeams, c.identical);
    // The common part sets the leg whatever the kind; the texts too.
    EXPECT_EQ(designation.m_leg, c.basicLeg);
    EXPECT_EQ(designation.m_fullText, L"ГОСТ 5264-80 Т1 ⊿5");
    EXPECT_EQ(editor.getPrimaryModel()->getDesignationType(), c.kind);
  }
}

// Two fills of the same editor, the second with an empty name. The name is the exception to a
// plain overwrite: an empty one in the XML leaves Шов 3 from the first fill in place.
TEST_F(WeldingVisualEditorTest, AnEmptySeamNameKeepsTheOldOne) {
  WeldingVisualEditor editor;
  editor.fillDesignationBySeamlineParams(BlockOf(RichDesignationXml()));
  EXPECT_EQ(editor.getPrimaryModel()->getDesignationParam().m_seamNameText, L"Шов 3");
  editor.fillDesignationBySeamlineParams(BlockOf(WithProperty(RichDesignationXml(), "PropAllDesignationName", "")));
  EXPECT_EQ(editor.getPrimaryModel()->getDesignationParam().m_seamNameText, L"Шов 3");
}

TEST_F(WeldingVisualEditorTest, TheReverseDiameterIsFiveOrTenWithAReverseLeg) {
  pugi::xml_document document;
  document.load_string(pugi::as_utf8(EmptyDesignationXml()).c_str());
  // With the default reverse size present the fallback would not be seen, so the attribute is
  // taken out and the document is written back to wide text.
  document.child("DesignationParam").remove_attribute("DefaultSeamSizeObor");
  std::wostringstream out;
  document.save(out);
  const std::wstring withoutDefault = out.str();
  WeldingVisualEditor editor;
  // Without the attribute and without a reverse leg the diameter becomes 5. The second fill of the
  // same editor turns the reverse leg on and gives 10, although the leg itself is 4, so the
  // diameter depends on the flag and not on the leg's value.
  editor.fillDesignationCommonParamBySeamlineParams(BlockOf(withoutDefault));
  EXPECT_EQ(editor.getPrimaryModel()->getWeldDiameterFlip(), 5.0);
  std::wstring withLeg = WithAttribute(withoutDefault, "DesignationParam", "IsCathetusObor", "1");
  withLeg = WithAttribute(withLeg, "DesignationParam", "CathetusValueObor", "4");
  editor.fillDesignationCommonParamBySeamlineParams(BlockOf(withLeg));
  EXPECT_EQ(editor.getPrimaryModel()->getWeldDiameterFlip(), 10.0);
  EXPECT_EQ(editor.getPrimaryModel()->getDesignationParam().m_legFlip, 4);
}

// The XML states an area of 18 in each case. SeamSizesSets decides whether it is taken, and the
// method set before decides what happens when it is not: a manual area stays, while one that came
// from the drawing library is dropped and the default section counts again.
TEST_F(WeldingVisualEditorTest, TheAreaMethodFollowsTheDrawingLibrarysSizes) {
  struct Case {
    CrossSectionalAreaMethod before;
    const char* sizesSet;
    CrossSectionalAreaMethod after;
    double area;
  };
  // For diameter 5 this is about 19.63, which differs from both 18 and 33, so the area alone tells
  // the three outcomes apart.
  const double round = Math::PI * 5 * 5 / 4;  // the default section of diameter 5
  const Case cases[] = {
      {csa_Unknown, "true", csa_ByModule2D, 18},
      {csa_ManualInput, "true", csa_ByModule2D, 18},
      // A manual area stays what the user gave.
      {csa_ManualInput, "false", csa_ManualInput, 33},
      {csa_ByModule2D, "false", csa_Unknown, round},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    WeldingVisualEditor editor;
    // The start value 33 is set under each method, including csa_ByModule2D, where it must be gone
    // after the fill.
    editor.getPrimaryModel()->setCrossSectionalArea(33, c.before);
    std::wstring xml = WithAttribute(EmptyDesignationXml(), "CommonSeamParam", "SeamCrossSectionalArea", "18");
    editor.fillDesignationCommonParamBySeamlineParams(BlockOf(WithAttribute(xml, "CommonSeamParam", "SeamSizesSets", c.sizesSet)));
    double area = 0;
    EXPECT_EQ(editor.getPrimaryModel()->getCrossSectionalArea(area), c.after);
    EXPECT_NEAR(area, c.area, 1e-12);
  }
}

// The other direction: length, curve length and mass are taken from the variables of a built seam
// and written into the block's XML, then read back with the XML editor.
TEST_F(WeldingVisualEditorTest, ARebuiltSeamsVariablesGoIntoTheXml) {
  WeldingVisualCompObjEditor composite;
  const auto seam = WeldedFillet(composite, 45, 1);
  WeldingModuleTransParam block = BlockOf(EmptyDesignationXml());
  WeldingVisualEditor editor;
  editor.fillSeamlineParamsByWeldingObj(seam, block);
  Module2DParamsXmlEditor xml;
  xml.read(block.Get3DParams());
  double length = 0, curveLength = 0, mass = 0;
  xml.getSeamLength(length, curveLength);
  xml.getSeamMass(mass);
  EXPECT_NEAR(length, 200, 1e-9);
  EXPECT_NEAR(curveLength, 200, 1e-9);
  // The mass is density times section times length: 12.5 * 200 = 2500, which the factor 1e-9 turns
  // into 2.5e-6 before the density applies.
  EXPECT_NEAR(mass, kSteelDensity * 12.5 * 200 * 1e-9, 1e-12);

  // Without one of the three variables the block stays as it was.
  auto variables = vtapi::IModelUserObjectPtr(seam)->GetVariables();
  // The variables are fetched as a copy, so the shortened list has to be set on the object again
  // to count.
  variables.pop_back();
  vtapi::IModelUserObjectPtr(seam)->SetVariables(variables);
  const WeldingModuleTransParam untouched = BlockOf(EmptyDesignationXml());
  // The whole block is compared with its untouched twin, so a partial write of the variables that
  // are still there would show as well.
  WeldingModuleTransParam again = untouched;
  editor.fillSeamlineParamsByWeldingObj(seam, again);
  EXPECT_EQ(again, untouched);
  editor.fillSeamlineParamsByWeldingObj(nullptr, again);
  EXPECT_EQ(again, untouched);
}

// Gives each test a fillet model with a finished curve and an editor constructed on it. The tests
// move the depths through editor_ and ask model_ directly for the placement at the curve's start.
class DepthHotPointTest : public WeldDataTest {
 protected:
  void SetUp() override {
    WeldDataTest::SetUp();
    model_ = FilletAlong(JointLine(45));
    // The hot points need the weld curve, which a model that was not updated does not have. A
    // failure here keeps the test body from running.
    ASSERT_TRUE(model_->update(0.1));
    editor_ = std::make_unique<WeldingVisualEditor>(model_);
  }
  std::shared_ptr<WeldingModel> model_;
  std::unique_ptr<WeldingVisualEditor> editor_;
};

TEST_F(DepthHotPointTest, ABeginDepthPutsTheHotPointOnTheCurveWithZInverted) {
  ASSERT_TRUE(editor_->applyValueFromHotPoint(wpt_BeginDepth, 20));
  EXPECT_EQ(editor_->getValueForHotPoint(wpt_BeginDepth), 20);
  MbPlacement3D begin, end, start;
  ASSERT_TRUE(editor_->getHotPointParam(wpt_BeginDepth, begin));
  model_->getWeldCurvePlacement(start, 0);
  const auto curve = editor_->getWeldCurve();
  // The depth is measured as length along the curve from its start to the projected hot point. The
  // next line is needed too, because a point beside the curve can have the same projection.
  EXPECT_NEAR(curve->CalculateLength(curve->GetTMin(), curve->NearPointProjection(begin.GetOrigin())), 20, 1e-9);
  EXPECT_NEAR(curve->DistanceToPoint(begin.GetOrigin()), 0, 1e-9);
  EXPECT_TRUE(begin.GetAxisZ().IsSame(-start.GetAxisZ(), 1e-9));
  // The end point stands at the end, its Z along the curve.
  ASSERT_TRUE(editor_->getHotPointParam(wpt_EndDepth, end));
  // Limit point 1 is the start of the curve and 2 its end. The end depth is still zero, so the hot
  // point coincides with the limit point.
  EXPECT_NEAR(end.GetOrigin().DistanceToPoint(curve->GetLimitPoint(2)), 0, 1e-9);
  EXPECT_TRUE(end.GetAxisZ().IsSame(start.GetAxisZ(), 1e-9));
  // Kind 3 is neither of the two depth points and gives no placement.
  EXPECT_FALSE(editor_->getHotPointParam(3, end));
}

// The two depths limit each other, so the order of the calls matters. A refused value leaves the
// stored one as it was, which the checks after the refusals show with 20 and 30.
TEST_F(DepthHotPointTest, ABeginDraggedOntoOrPastTheEndIsRefused) {
  ASSERT_TRUE(editor_->applyValueFromHotPoint(wpt_BeginDepth, 20));
  // The end parameter leaves the weld diameter of 5 from the end: 195 is the end itself.
  for (double value : {195.0, 196.0, 250.0}) {
    EXPECT_FALSE(editor_->applyValueFromHotPoint(wpt_BeginDepth, value)) << value;
    EXPECT_EQ(editor_->getValueForHotPoint(wpt_BeginDepth), 20);
  }
  EXPECT_TRUE(editor_->applyValueFromHotPoint(wpt_BeginDepth, 194));
  // The end is measured against the begin depth less the weld diameter.
  EXPECT_FALSE(editor_->applyValueFromHotPoint(wpt_EndDepth, 30));
  // On the curve of 200 an end depth of 30 stands at 170. With the begin at 194 the limit was 194
  // - 5 = 189 and 170 fell short of it; with the begin at 20 the limit is 15 and 170 passes. An
  // end depth of 200 stands at 0 and is refused again.
  ASSERT_TRUE(editor_->applyValueFromHotPoint(wpt_BeginDepth, 20));
  EXPECT_TRUE(editor_->applyValueFromHotPoint(wpt_EndDepth, 30));
  EXPECT_FALSE(editor_->applyValueFromHotPoint(wpt_EndDepth, 200));
  EXPECT_EQ(editor_->getValueForHotPoint(wpt_EndDepth), 30);
  EXPECT_FALSE(editor_->applyValueFromHotPoint(7, 1));
  editor_->resetDepths();
  EXPECT_EQ(editor_->getValueForHotPoint(wpt_BeginDepth), 0);
  EXPECT_EQ(editor_->getValueForHotPoint(wpt_EndDepth), 0);
}

// Both signs are accepted and stored as exact zero, hence the comparison without a tolerance.
TEST_F(DepthHotPointTest, HalfTheMetricPrecisionCountsAsZero) {
  for (double value : {Math::metricPrecision / 2, -Math::metricPrecision / 2}) {
    ASSERT_TRUE(editor_->applyValueFromHotPoint(wpt_BeginDepth, value));
    EXPECT_EQ(editor_->getValueForHotPoint(wpt_BeginDepth), 0.0);
  }
}

TEST_F(DepthHotPointTest, WithoutAWeldCurveTheCallsGiveFalseAndTheStoredDepthStays) {
  // This model is not updated, so it has no curve. The depth is set on the model itself, since the
  // editor refuses to apply one here, and reading it back needs no curve.
  auto bare = std::make_shared<WeldingModel>();
  bare->setBeginDepth(12);
  WeldingVisualEditor editor(bare);
  MbPlacement3D place;
  EXPECT_FALSE(editor.applyValueFromHotPoint(wpt_BeginDepth, 20));
  EXPECT_FALSE(editor.getHotPointParam(wpt_BeginDepth, place));
  EXPECT_EQ(editor.getValueForHotPoint(wpt_BeginDepth), 12);
}

TEST_F(WeldingVisualEditorTest, GetEditorReadsAStoredModelAndSaysWhenThereIsNone) {
  WeldingVisualCompObjEditor composite;
  const auto seam = WeldedFillet(composite, 45, 1);
  WeldingVisualEditor editor;
  EXPECT_TRUE(waf::getEditor(seam, editor));
  EXPECT_EQ(*editor.getPrimaryModel(), *composite.getModelByID(1));
  // An object without a model: a fresh one, and the answer says so.
  const auto empty = composite.createWeldingSingleTreeObject(Doc3D());
  // The 9 makes the editor's model differ from a fresh one, so the comparison below proves that a
  // failed read also resets what the editor held before.
  editor.getPrimaryModel()->setSeamNumber(9);
  EXPECT_FALSE(waf::getEditor(empty, editor));
  EXPECT_EQ(*editor.getPrimaryModel(), WeldingModel());
  EXPECT_EQ(waf::getSeamNumber(seam), composite.getModelByID(1)->getSeamNumber());
}

// Places matter here: an entry that cannot be returned as a body or part leaves an empty pointer
// instead of closing the gap.
TEST_F(WeldingVisualEditorTest, WeldedPartsKeepEveryEntryInPlace) {
  WeldingVisualEditor editor;
  const auto face = FaceAt(base_, {100, 20, 10}, {0, 0, 1});
  const vtapi::IModelObjectPtr body = VeltraAppl::GetBodyObj(base_);
  editor.setWeldedParts({vtapi::IAPIObjectPtr(body), nullptr, vtapi::IAPIObjectPtr(rib_), vtapi::IAPIObjectPtr(face)});
  // The vector already holds the rib, and the call appends to it. Four entries were set, so five
  // come back, and entry i of the set is found at i + 1.
  std::vector<vtapi::IAPIObjectPtr> parts{vtapi::IAPIObjectPtr(rib_)};
  editor.getWeldedParts(parts);
  ASSERT_EQ(parts.size(), 5u);
  EXPECT_TRUE(vtapi::IsSameObject(parts[0], rib_));
  EXPECT_TRUE(vtapi::IsSameObject(parts[1], body));
  EXPECT_FALSE(parts[2]);
  EXPECT_TRUE(vtapi::IsSameObject(parts[3], rib_));
  EXPECT_FALSE(parts[4]);  // a face is neither a body nor a part
}

}  // namespace
}  // namespace bondara::test
