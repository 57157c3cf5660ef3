// Converting picked designations to 2D: the creation marks, the recalculated seam length and
// mass, the messages, and associative views that stop following their model.
#include <map>

#include "WeldInfoFixture.h"

namespace seamline::test {
namespace {

// Drives the 3D-to-2D conversion (command 223) and reads the outcome back from the designation's
// stored record, the messages and the view. A test places a designation with its arrow on or off a
// line, picks it and presses button 1, either by queuing the steps for Run or by calling the
// handlers of a prepared command directly. The last two tests skip picking and call the length and
// mass calculation itself, with the physical data passed beside the record. Lines have to exist
// before the calculation, since the curve under the arrow supplies the length.
class Transfer3DTo2DConvertTest : public WeldInfoTest {
 protected:
  // A standard seam made in 3D, intermittent 50 by 100, mass by density and section, with its
  // arrow at (500, 0) and the model's length 123.
  static ParamMacroObozn Intermittent() {
    // The mass 9.5 and the length 123 below differ from what the 1000 long line gives (0.039, 1000
    // and 500), so a kept value cannot pass for a recalculated one.
    ParamMacroObozn record = Record(0, 9.5, slCreateWeld3D);
    // A seam of 50 in every 100 covers half its curve: 1000 * 50 / 100 = 500.
    Put(record.unOb.stParGost.wsLhov, L"50");
    Put(record.unOb.stParGost.wsHag, L"100");
    record.iMassMethod = mcm_ByDensityAndCrossSectionalArea;
    record.dSeamDensity = 0.0078;
    record.dSection = 10;
    record.dLwObj = record.dLwSeam = 123;
    return record;
  }
  // The last argument tells a click (false) from a mere pointer movement (true).
  static void ClickAt(CWeldSymbols3DTo2D& command, double x, double y) { command.OnPlacementChangedHandler(x, y, 0, false); }
  static void SetCheck(CWeldSymbols3DTo2D& command, int32_t id, bool on) {
    SLPropCtrlBase panel;
    panel.InitPropCtrlBase(&command);
    panel.SetCheckBox(id, on);
    // The changed control is handed to the command explicitly, so the command reacts here and not
    // at its next step.
    command.OnChangeControlValue(panel.GetControl(id));
  }
  static uint32_t CreationBits(const ParamMacroObozn& record) {
    // The two marks are bits 30 and 31 of a signed field, so the value is made unsigned before
    // masking; the other marks drop out of the comparison.
    return static_cast<uint32_t>(record.lParamAll) & (kParamAllMadeFrom3D | kParamAllMadeIn3D);
  }
  // The physical data of a record as the conversion copies them out.
  static DATA_PHYSICAL_OBJ Physical(const ParamMacroObozn& record) {
    // Zeroed first: dLwObj and dLwSeam are not copied, so a length found there after the
    // calculation was put there by it.
    DATA_PHYSICAL_OBJ physical{};
    physical.iMassMethod = record.iMassMethod;
    physical.dSeamDensity = record.dSeamDensity;
    physical.dSection = record.dSection;
    physical.dMassPerMeterOfSeam = record.dMassPerMeterOfSeam;
    physical.dSeamMass = record.dSeamMass;
    return physical;
  }
};

TEST_F(Transfer3DTo2DConvertTest, RecalculationMakesAPlain2DDesignationWithTheDrawingsLengthAndMass) {
  Line(0, 0, 1000, 0, 1);
  vtapi::IMacroObjectPtr macro = Place(Intermittent(), 500, 30, {{500, 0}});
  ParamMacroObozn stored = Stored(macro);
  stored.lParamAll |= 1 << 4;  // another mark of the record stays
  // The record is written back as its whole bytes, because Stored accepts exactly that size and
  // otherwise returns a zeroed record.
  vtapi::IUserParametersPtr(macro)->SetUserData(
      {reinterpret_cast<uint8_t*>(&stored), reinterpret_cast<uint8_t*>(&stored) + sizeof stored});
  auto command = Prepared<CWeldSymbols3DTo2D>(223);
  // This check box asks for the recalculation and so for a plain 2D designation; with it off, as
  // in the next test, the result is marked as made from 3D.
  SetCheck(*command, 31332, true);
  EXPECT_EQ(command->GetTypeCreate(), slCreateWeld2D);
  ClickAt(*command, 500, 30);
  command->OnButtonClick(1);
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{Text(31362)});
  const ParamMacroObozn record = Stored(macro);
  // The record began with the made-in-3D mark; a plain 2D designation carries neither of the two.
  EXPECT_EQ(CreationBits(record), 0u);
  EXPECT_EQ(record.lParamAll & (1 << 4), 1 << 4);
  // dLwObj is the whole curve under the arrow, dLwSeam the welded part of it.
  EXPECT_DOUBLE_EQ(record.dLwObj, 1000);
  EXPECT_DOUBLE_EQ(record.dLwSeam, 500);
  // Density times section times seam length, over 1000: 0.0078 * 10 * 500 / 1000 = 0.039.
  EXPECT_NEAR(record.dSeamMass, 0.039, 1e-12);
  // A finished conversion leaves the command ready for new picks: no pick, no highlight, and the
  // prompt with its slot for the picked text empty.
  EXPECT_TRUE(command->GetPicked().empty());
  EXPECT_EQ(host().HighlightedCount(drawing_), 0);
  EXPECT_EQ(host().Process2D().prompt, fmt::format(fmt::runtime(Text(31354)), L""));
}

TEST_F(Transfer3DTo2DConvertTest, WithoutRecalculationTheDesignationKeepsTheModelsLengthAndMass) {
  Line(0, 0, 1000, 0, 1);
  vtapi::IMacroObjectPtr macro = Place(Intermittent(), 500, 30, {{500, 0}});
  // Steps are queued first, as Run is what plays them.
  Click(500, 30);
  Button(1);
  Run(223);
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{Text(31363)});
  const ParamMacroObozn record = Stored(macro);
  EXPECT_EQ(CreationBits(record), kParamAllMadeFrom3D);
  // The line of 1000 lies under the arrow here too, yet the model's 123 and 9.5 stay.
  EXPECT_DOUBLE_EQ(record.dLwSeam, 123);
  EXPECT_DOUBLE_EQ(record.dSeamMass, 9.5);
}

// The switch of the 3D welded-joints settings page decides whether a designation turned into a 2D
// one gets the object properties of a designation made in the drawing; without it they stay as
// they were (none here).
TEST_F(Transfer3DTo2DConvertTest, TheSettingsSwitchDecidesWhetherTheConversionWritesTheProperties) {
  Line(0, 0, 1000, 0, 1);
  for (const bool write : {true, false}) {
    Settings([write](ParamLibCommand& settings) {
      // One bit is set or cleared and the rest of the field is kept.
      settings.lParCom1 = write ? (settings.lParCom1 | 0x10000000) : (settings.lParCom1 & ~0x10000000);
    });
    // Both passes share one drawing, so the second designation stands at 200, where the click
    // cannot hit the one converted at 500.
    const double x = write ? 500 : 200;
    vtapi::IMacroObjectPtr macro = Place(Intermittent(), x, 30, {{x, 0}});
    // With no properties beforehand, whatever is found later was written by the conversion.
    ASSERT_TRUE(host().ObjectProperties(drawing_, macro).empty());
    Click(x, 30);
    Button(1);
    Run(223);
    ASSERT_FALSE(MessageTexts().empty()) << write;
    EXPECT_EQ(MessageTexts().back(), Text(31363)) << write;
    EXPECT_EQ(CreationBits(Stored(macro)), kParamAllMadeFrom3D);
    std::map<vtapi::NumericId, std::string> values;
    for (const auto& [id, text] : host().ObjectProperties(drawing_, macro)) values[id] = text;
    EXPECT_EQ(values.empty(), !write) << write;
    if (write) {
      EXPECT_EQ(values.count(4), 1u) << "the designation";
      EXPECT_GT(values.size(), 3u);
    }
    // Without this the second pass would find the first one's message and pass even if it reported
    // nothing.
    host().ClearMessages();
  }
}

TEST_F(Transfer3DTo2DConvertTest, AnArrowOffASeamCurveAndAnObjectThatIsNoDesignationAreReported) {
  Line(0, 0, 1000, 0, 2);  // a thin line is no seam
  vtapi::IMacroObjectPtr macro = Place(Intermittent(), 500, 30, {{500, 0}});
  auto command = Prepared<CWeldSymbols3DTo2D>(223);
  SetCheck(*command, 31332, true);
  ClickAt(*command, 500, 30);
  command->OnButtonClick(1);
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{Text(31361)});
  // The report does not stop the conversion: the marks are cleared and the thin line's length of
  // 1000 is still taken.
  const ParamMacroObozn record = Stored(macro);
  EXPECT_EQ(CreationBits(record), 0u);
  EXPECT_DOUBLE_EQ(record.dLwObj, 1000);

  host().ClearMessages();
  // Its arrow ends on the same thin line, so the arrow message is expected again beside the one
  // about the chosen object.
  vtapi::IMacroObjectPtr second = Place(Record(0, 0, slCreateWeld3D), 700, 30, {{900, 0}});
  vtapi::IDrawingObjectPtr line = Line(0, 500, 100, 500, 1);
  ClickAt(*command, 700, 30);
  // chosen in the document beside the pick
  vtapi::IDocument2DOperationsPtr(drawing_)->GetChooseManager()->Choose(vtapi::IAPIObjectPtr(line));
  command->OnButtonClick(1);
  // Both reports arrive as one message joined by a line break, first the object that is no
  // designation, then the arrow.
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{Text(31360) + L"\n" + Text(31361)});
  EXPECT_EQ(CreationBits(Stored(second)), 0u);
}

TEST_F(Transfer3DTo2DConvertTest, AnAssociativeViewStopsFollowingItsModelOnceAndKeepsItsObjects) {
  veltra::ViewSpec spec;
  spec.number = 2;
  spec.type = vtapi::vt_Projected;
  spec.x = 500;
  spec.current = false;
  vtapi::IViewPtr view = host().AddView(drawing_, spec);
  vtapi::IDrawingContainerPtr container = view;
  Line(0, 0, 100, 0, 1, container);
  vtapi::IMacroObjectPtr first = Place(Record(0, 0, slCreateWeld3D), 30, 30, {{20, 20}}, container);
  vtapi::IMacroObjectPtr second = Place(Record(4, 0, slCreateWeld3D), 80, 30, {{70, 20}}, container);
  // Counted before the conversion, to show that unlinking the view neither loses nor adds objects.
  const size_t objects = container->GetObjects().size();
  ASSERT_TRUE(host().FollowsModel(drawing_, view));
  auto command = Prepared<CWeldSymbols3DTo2D>(223);
  // Designations in associative views are picked only with this option on.
  SetCheck(*command, 31339, true);
  command->OnControlCommand(nullptr, 31337);
  ASSERT_EQ(command->GetPicked().size(), 2u);
  command->OnButtonClick(1);
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{Text(31363)});
  // Two designations were converted in the view, but the view is unlinked once.
  EXPECT_EQ(host().ViewUnlinkCount(drawing_), 1);
  EXPECT_FALSE(host().FollowsModel(drawing_, view));
  EXPECT_EQ(container->GetObjects().size(), objects);
  for (const vtapi::IMacroObjectPtr& macro : {first, second}) {
    EXPECT_TRUE(vtapi::IDrawingObjectPtr(macro)->IsValid());
    EXPECT_EQ(CreationBits(Stored(macro)), kParamAllMadeFrom3D);
  }
  // Converted designations no longer count as made in 3D.
  host().ClearMessages();
  // The kind looked for is still made in 3D, and both designations now carry the made-from-3D
  // mark.
  command->OnControlCommand(nullptr, 31337);
  EXPECT_TRUE(command->GetPicked().empty());
}

TEST_F(Transfer3DTo2DConvertTest, LengthAndMassOfAConvertedDesignation) {
  Line(0, 0, 1000, 0, 1);
  Line(0, -100, 300, -100, 1);
  Line(0, -200, 100, -200, 1);
  // The identical-seam cases refer to this designation by its number 7 and take the 50 by 100 from
  // it. It stands far off, so its own arrow touches none of the lines.
  ParamMacroObozn numbered = Record(0);
  numbered.unOb.stParGost.iNumHov = 7;
  Put(numbered.unOb.stParGost.wsLhov, L"50");
  Put(numbered.unOb.stParGost.wsHag, L"100");
  Place(numbered, 2000, 2000);
  auto command = Prepared<CWeldSymbols3DTo2D>(223);
  struct Case {
    const char* name;
    ParamMacroObozn record;
    std::vector<std::pair<double, double>> arrows;
    bool result;
    double lwObj, lwSeam;
  };
  ParamMacroObozn identical = Record(2);
  identical.unOb.stParOdHov.iNumHov = 7;
  ParamMacroObozn unknownNumber = identical;
  unknownNumber.unOb.stParOdHov.iNumHov = 8;
  // A curve with two arrows counts once, 1000 and not 2000, and the result is false. Number 7
  // gives 1000 * 50 / 100 = 500, while number 8 has no designation to take a step from and stays
  // at 1000. In the last case (150, -150) lies between the lines, so the result is false but the
  // other arrow's 300 remains.
  const Case cases[] = {
      {"two arrows on one curve", Record(0), {{400, 0}, {600, 0}}, false, 1000, 1000},
      {"intermittent", Intermittent(), {{500, 0}}, true, 1000, 500},
      {"identical seams of number 7", identical, {{500, 0}}, true, 1000, 500},
      {"identical seams of a missing number", unknownNumber, {{500, 0}}, true, 1000, 1000},
      {"iso", Record(4), {{150, -100}}, true, 300, 300},
      {"arrow on nothing", Record(0), {{150, -100}, {150, -150}}, false, 300, 300},
  };
  for (const Case& c : cases) {
    vtapi::IMacroObjectPtr macro = Place(c.record, 500, 300, c.arrows);
    ParamMacroObozn record = c.record;
    DATA_PHYSICAL_OBJ physical = Physical(record);
    EXPECT_EQ(command->UpdateArrayObjLenAndCalculate(macro, physical, &record, record.lTypeObozn), c.result) << c.name;
    EXPECT_DOUBLE_EQ(physical.dLwObj, c.lwObj) << c.name;
    EXPECT_DOUBLE_EQ(physical.dLwSeam, c.lwSeam) << c.name;
    // Each case uses the same place, so its designation goes before the next one is put there.
    vtapi::IDrawingObjectPtr(macro)->Delete();
  }
}

TEST_F(Transfer3DTo2DConvertTest, MassByTheMethodOfTheRecord) {
  Line(0, -200, 100, -200, 1);
  auto command = Prepared<CWeldSymbols3DTo2D>(223);
  struct Case {
    int32_t method;
    double density, section, perMetre, stored, expected;
  };
  // On the line of 100: 0.0078 * 10 * 100 / 1000 = 0.0078, and 2.5 * 100 / 1000 = 0.25 by the
  // metre. A mass typed by hand is kept, and an unknown method gives 0 although density, section
  // and a stored mass are there.
  const Case cases[] = {
      {mcm_ByDensityAndCrossSectionalArea, 0.0078, 10, 0, 0, 0.0078},
      {mcm_ByDensityAndCrossSectionalArea, 0.0005, 1, 0, 0, 0.0001},  // 0.00005 is raised
      {mcm_ByWeightPerMeterOfSeam, 0, 0, 2.5, 0, 0.25},
      {mcm_ByManualInputMass, 0, 0, 0, 0.7, 0.7},
      {mcm_Unknown, 0.0078, 10, 0, 0.7, 0},
  };
  // One designation serves all cases, because the method and its inputs come from the record and
  // the physical data passed in.
  vtapi::IMacroObjectPtr macro = Place(Record(0), 50, -150, {{50, -200}});
  for (const Case& c : cases) {
    ParamMacroObozn record = Record(0);
    record.iMassMethod = c.method;
    record.dSeamDensity = c.density;
    record.dSection = c.section;
    record.dMassPerMeterOfSeam = c.perMetre;
    record.dSeamMass = c.stored;
    DATA_PHYSICAL_OBJ physical = Physical(record);
    command->UpdateArrayObjLenAndCalculate(macro, physical, &record, 0);
    EXPECT_NEAR(physical.dSeamMass, c.expected, 1e-12) << c.method;
  }
}

}  // namespace
}  // namespace seamline::test
