// Other-joint designations as document objects, through the host: the macro with its record
// and properties after a placement, the failures of the property writing, the rewrite of
// every other-joint designation (226), and the drawing saved and opened again.
#include <fmt/format.h>
#include <fmt/xchar.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "CConnectOther.h"
#include "CDataMacro.h"
#include "OtherCommandFixture.h"
#include "SLConfigFiles.h"
#include "SLEntry.h"
#include "SLHelpers.h"

namespace seamline::test {
namespace {

// The ids do not fit into 32 bits, hence the suffix. The test with number-as-text.vpl spells
// kNumber out as 163553665343 in its library text, so both places must change together.
constexpr vtapi::NumericId kRemark = 202944359954ull, kUpper = 303180599064ull, kUpperFull = 309583062371ull,
                           kNumber = 163553665343ull, kNumberText = 265534874050ull, kNumberSign = 241637990644ull,
                           kStandard = 267333539741ull, kStandardNumber = 144572929447ull,
                           kLength = 148514943132ull, kWidth = 233433836033ull, kStep = 132325186133ull,
                           kThickness = 267494429834ull, kCount = 284214719880ull, kJointLength = 221775207504ull,
                           kRoughness = 132943248574ull;

// Adds to the command fixture fixed property lists, one standard soldered joint and readers for
// the properties that the host stores for a macro.
class OtherObjectTest : public OtherCommandTest {
 protected:
  void SetUp() override {
    OtherCommandTest::SetUp();
    // Every row of the other joints named in the lists of their kinds.
    Settings([](ParamLibCommand& s) {
      const vtapi::NumericId soldering[] = {kUpper, kUpperFull, kNumber, kNumberText, kNumberSign, kStandard,
                                            kStandardNumber, kLength, kWidth, kStep, kThickness, kRoughness};
      const vtapi::NumericId sewing[] = {kUpper, kUpperFull, kNumber, kNumberText, kNumberSign, kJointLength, kRoughness};
      // The lists are emptied first, because the copies below fill only their beginning and
      // default ids behind them would otherwise stay in force.
      std::fill(std::begin(s.uIdSvSoldering), std::end(s.uIdSvSoldering), 0);
      std::fill(std::begin(s.uIdSvSewing), std::end(s.uIdSvSewing), 0);
      std::fill(std::begin(s.uIdSvGlue), std::end(s.uIdSvGlue), 0);
      std::copy(std::begin(soldering), std::end(soldering), s.uIdSvSoldering);
      std::copy(std::begin(sewing), std::end(sewing), s.uIdSvSewing);
      s.uIdSvGlue[0] = kCount;  // the count is named for glue only
      // With this bit clear the step property stays out although the soldering list names kStep;
      // the rewrite test sets the bit to bring it in.
      s.lParCom3 &= ~(1 << 25);
    });
  }
  // Places a soldered joint 0.5 thick, 3 wide and 10 long. The number is entered even when it is
  // 0, unlike in PlaceCounted, which leaves the field alone below 1.
  void PlaceSoldering(int number) {
    Value(32108, L"ГОСТ 21931-76");
    Value(32062, L"ПОС 61");
    Value(32095, L"0.5");
    Value(32096, L"3");
    Value(30285, L"10");
    Value(32060, std::to_wstring(number));
    Command(30187, 30192);
    Click(0, 0);
    Click(20, 10);
    RunAndEscape(206);
  }
  // Keyed by id, so the order of writing is lost here; DescriptionIds is the helper that keeps the
  // order. Asking at() for an id that was not written throws and fails the test.
  std::map<vtapi::NumericId, std::string> Values(const vtapi::IAPIObjectPtr& object) {
    std::map<vtapi::NumericId, std::string> values;
    for (const auto& [id, text] : host().ObjectProperties(drawing_, object)) values[id] = text;
    return values;
  }
  std::vector<vtapi::NumericId> DescriptionIds() {
    std::vector<vtapi::NumericId> ids;
    for (const auto& description : host().PropertyDescriptions(drawing_)) ids.push_back(description.id);
    return ids;
  }
  static std::string Quoted(const std::wstring& text) { return "\"" + ToUtf8(text) + "\""; }
  // A function that returns a value cannot use ASSERT, so a differing count is only recorded and
  // the first macro, or null, is returned. Callers that go on to use the macro assert it
  // themselves.
  vtapi::IMacroObjectPtr OnlyMacro() {
    const auto macros = Macros(drawing_);
    EXPECT_EQ(macros.size(), 1u);
    return macros.empty() ? nullptr : macros.front();
  }
  // A data root of the test's own, holding the given property library (none for an empty text).
  void OwnDataRoot(const std::string& library) {
    const std::filesystem::path data = root_ / "OwnData";
    // The databases of the shipped data root, a property library of its own.
    CopyShippedData(data);
    // The copied library is removed with its folder and the folder made again, so an empty text
    // leaves a folder without a library.
    std::filesystem::remove_all(data / "SysWeld");
    std::filesystem::create_directories(data / "SysWeld");
    if (!library.empty()) std::ofstream(data / "SysWeld" / "PropertyWeld.vpl") << library;
    Settings([&](ParamLibCommand& s) {
      // The path is stored with its closing slash. The buffer is zeroed before the copy because
      // std::copy writes no terminator and a longer earlier path would show through.
      const std::wstring path = data.wstring() + L"/";
      std::fill(std::begin(s.wsPathDataWeld), std::end(s.wsPathDataWeld), 0);
      std::copy(path.begin(), path.end(), s.wsPathDataWeld);
    });
  }
};

TEST_F(OtherObjectTest, ASolderedJointCarriesItsRecordNameAndPropertiesInOrder) {
  PlaceSoldering(12);
  vtapi::IMacroObjectPtr macro = OnlyMacro();
  ASSERT_TRUE(macro);
  EXPECT_EQ(macro->GetName(), Text(32049));
  CDataMacro holder;
  // The record is read back from the macro itself, so these checks cover what was stored in the
  // drawing and not what the command held in memory.
  ASSERT_EQ(holder.LoadMacroObozn2D(macro), kTypeOboznOther);
  EXPECT_EQ(holder.GetNumberCommand(), 206);
  const ParamMacroObozn& record = *holder.GetParData();
  EXPECT_EQ(record.iCountHov, 1);
  EXPECT_EQ(record.lIndexTypePolka, 2);
  EXPECT_EQ(record.unOb.stParOther.iNum, 12);
  EXPECT_EQ(std::wstring(record.unOb.stParOther.wsObozn[slNumTmp]), L"ПОС 61");
  EXPECT_NE(record.lParamAll & 8, 0);  // a fixed arrow length

  // The remark comes first although no list names it, and kStep is missing because its bit is off.
  // The other rows follow the order of the soldering list.
  const std::vector<vtapi::NumericId> order = {kRemark,   kUpper,          kUpperFull, kNumber, kNumberText,
                                               kNumberSign, kStandard,     kStandardNumber, kLength, kWidth,
                                               kThickness, kRoughness};
  EXPECT_EQ(DescriptionIds(), order);
  // Only the remark may be edited by the user; every other row has to be read-only.
  for (const auto& description : host().PropertyDescriptions(drawing_))
    EXPECT_EQ(description.readOnly, description.id != kRemark) << description.id;
  const auto values = Values(macro);
  EXPECT_EQ(values.at(kNumber), "12");
  EXPECT_EQ(values.at(kNumberText), "\"12\"");
  EXPECT_EQ(values.at(kNumberSign), "\"№12\"");
  EXPECT_EQ(values.at(kStandard), "\"ГОСТ 21931-76\"");
  EXPECT_EQ(values.at(kStandardNumber), "\"21931-76\"");
  // Sizes are typed in millimetres and stored in metres: 10 becomes 0.01, 3 becomes 0.003 and 0.5
  // becomes 5e-04.
  EXPECT_EQ(values.at(kLength), "0.01");
  EXPECT_EQ(values.at(kWidth), "0.003");
  EXPECT_EQ(values.at(kThickness), "5e-04");
  // Property 5 repeats the name of the macro, 4 the text of kUpper, and 9 holds the material as
  // XML, here with empty values.
  EXPECT_EQ(values.at(5), Quoted(Text(32049)));
  EXPECT_EQ(values.at(4), values.at(kUpper));
  EXPECT_EQ(values.at(9), "\"<property id=\"material\" value=\"\" type=\"string\"><property id=\"location\" "
                          "value=\"\" type=\"string\"/> </property>\"");
  EXPECT_FALSE(values.contains(kStep));
  EXPECT_EQ(host().DocumentUpdateCalls(drawing_), (std::vector<std::pair<bool, bool>>{{true, false}, {false, true}}));
  // The interface is switched off once and on again once; a missing second call would leave it off
  // after the command.
  EXPECT_EQ(host().InterfaceSwitchCalls(), (std::vector<bool>{false, true}));
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(OtherObjectTest, JointNumberZeroWritesZeroAndEmptyTexts) {
  PlaceSoldering(0);
  const auto values = Values(OnlyMacro());
  // Zero means no number: the numeric property still holds 0, while both text forms become empty
  // instead of "0" and "№0".
  EXPECT_EQ(values.at(kNumber), "0");
  EXPECT_EQ(values.at(kNumberText), "\"\"");
  EXPECT_EQ(values.at(kNumberSign), "\"\"");
}

TEST_F(OtherObjectTest, ARowOfAnotherKindsListIsWrittenEmptyAndAnUnlistedOneDeleted) {
  Settings([](ParamLibCommand& s) { s.lParCom3 |= 1 << 27; });
  PlaceCounted(209, 0, 4, L"25");
  const auto values = Values(OnlyMacro());
  EXPECT_EQ(values.at(kCount), "0");          // named for glue only
  // The length of 25 mm is written in metres, 25 / 1000 = 0.025.
  EXPECT_EQ(values.at(kJointLength), "0.025");
  EXPECT_EQ(OnlyMacro()->GetName(), Text(32050));
  const auto ids = DescriptionIds();
  // The descriptions are searched and not the values, so the standard must be absent altogether
  // and not merely empty.
  EXPECT_EQ(std::count(ids.begin(), ids.end(), kStandard), 0);
}

// A riveted joint writes the remark, its material and its name, nothing of its number, sizes or
// texts, although the settings list every row for it.
TEST_F(OtherObjectTest, ARivetedJointWritesOnlyItsRemarkMaterialAndName) {
  Settings([](ParamLibCommand& s) {
    // The first ten soldering ids, kUpper to kStep, go into the riveting list, so the missing rows
    // cannot be explained by an empty list.
    std::copy(std::begin(s.uIdSvSoldering), std::begin(s.uIdSvSoldering) + 10, s.uIdSvRiveting);
  });
  PlaceCounted(208, 4, 6, L"120");
  vtapi::IMacroObjectPtr macro = OnlyMacro();
  ASSERT_TRUE(macro);
  EXPECT_EQ(macro->GetName(), Text(32052));
  EXPECT_EQ(DescriptionIds(), std::vector<vtapi::NumericId>{kRemark});
  std::vector<vtapi::NumericId> written;
  // The map yields its ids in ascending order, so 5 and 9 come before kRemark whatever the order
  // of writing was.
  for (const auto& [id, value] : Values(macro)) written.push_back(id);
  EXPECT_EQ(written, (std::vector<vtapi::NumericId>{5, 9, kRemark}));
  EXPECT_EQ(Values(macro).at(5), Quoted(Text(32052)));
  // Count and length still reach the drawing as the leader text under the shelf, although no
  // property carries them.
  EXPECT_EQ(LeaderOf(macro)->GetText(vtapi::vtLeaderTextUnderShelf)->GetStr(), L"6@+4~120");
  EXPECT_TRUE(MessageTexts().empty());
}

// With the library's document events on, as in the host: the preview window, drawn in a document
// of its own at every change, leaves the drawing the library's document, so that a glued joint
// placed in it carries its properties and the drawing stays active.
TEST_F(OtherObjectTest, ThePreviewLeavesThePropertiesToTheDrawing) {
  CreateSeamlineEvents();
  Value(32060, L"3");
  Command(30187, 30932);
  Click(30, 40);
  Move(60, 70);
  Click(60, 70);
  RunAndEscape(207);
  // The events are removed before the first ASSERT, since a failed ASSERT returns at once and
  // would leave them on for the following tests.
  RemoveSeamlineEvents();
  vtapi::IMacroObjectPtr macro = OnlyMacro();
  ASSERT_TRUE(macro);
  const auto values = Values(macro);
  // Both ids are checked before at() is used, so a failure reports how many properties there were
  // instead of throwing.
  ASSERT_TRUE(values.contains(5) && values.contains(9)) << values.size() << " properties";
  EXPECT_EQ(values.at(5), Quoted(Text(32048)));
  EXPECT_EQ(values.at(kNumberSign), "\"\"");  // the number, cleared: the glue's list does not name it
  EXPECT_TRUE(vtapi::IsSameObject(host().ActiveDocument(), drawing_));
}

TEST_F(OtherObjectTest, TheMaterialIsEscapedInItsXml) {
  Settings([](ParamLibCommand& s) { s.lParCom3 |= 1 << 21; });
  ParamFunkcLibOther stored{};
  // The defaults are filled in first and only the fields that matter here are changed afterwards.
  // The material comes in through this stored record and not through a field of the panel.
  CConnectOther::InitParamFunkcLibOther(stored);
  stored.stTabPar.iStateDlina = vtapi::vtCheckFixed;
  stored.stTabPar.dDlina = 30;
  const std::wstring material = L"Клей \"БФ\" <2> & Co";
  // The record started out zeroed, so the text ends with a zero although only its characters are
  // copied.
  std::copy(material.begin(), material.end(), stored.stDataPhysical.wsMaterial);
  ASSERT_TRUE(SaveLoadParamCommLibFileConfig(&stored, sizeof stored, true, 2, L"ConnectGlue.cfg"));
  Click(0, 0);
  Click(20, 0);
  RunAndEscape(207);
  const std::string value = Values(OnlyMacro()).at(9);
  // Each special character is replaced exactly once: a quote gives &quot;, and the ampersand of
  // that result must not be escaped again into &amp;quot;.
  EXPECT_NE(value.find("value=\"Клей &quot;БФ&quot; &lt;2&gt; &amp; Co\" type"), std::string::npos) << value;
}

TEST_F(OtherObjectTest, NamesFollowTheInterfaceBits) {
  // One setting of the interface word and the macro name it has to produce.
  struct Case {
    int32_t word4;
    std::wstring name;
  };
  // Bit 0x2 gives the generic name, bit 0x4 names a soldered joint by its designation text.
  for (const Case& c : {Case{0, Text(32049)}, Case{0x2, Text(32110)}, Case{0x4, L"ПОС 61"},
                        Case{0x4 | 0x2, L"ПОС 61"}, Case{0x10, Text(32049)}}) {
    // The whole word is assigned, so no bit of the previous case survives. With 0x4 and 0x2
    // together the designation text wins over the generic name, and 0x10 does not affect the name.
    Settings([&](ParamLibCommand& s) { s.lInterfaseParCom[4] = c.word4; });
    PlaceSoldering(1);
    vtapi::IMacroObjectPtr macro = OnlyMacro();
    ASSERT_TRUE(macro);
    EXPECT_EQ(macro->GetName(), c.name) << c.word4;
    EXPECT_EQ(Values(macro).at(5), Quoted(c.name));
    // Each case removes its macro, because OnlyMacro expects exactly one in the next round.
    vtapi::IDocument2DOperationsPtr(drawing_)->DeleteObjects({vtapi::IDrawingObjectPtr(macro)});
  }
}

TEST_F(OtherObjectTest, WithoutThePropertyLibraryTheDesignationIsMadeAndOneWarningShown) {
  OwnDataRoot("");
  PlaceSoldering(1);
  vtapi::IMacroObjectPtr macro = OnlyMacro();
  ASSERT_TRUE(macro);
  CDataMacro holder;
  EXPECT_EQ(holder.LoadMacroObozn2D(macro), kTypeOboznOther);
  // The macro and its record exist, but without a library no property is attached.
  EXPECT_TRUE(host().ObjectProperties(drawing_, macro).empty());
  ASSERT_EQ(MessageTexts().size(), 1u);
  // Position 0 means that the message starts with text 31673; the file name may stand anywhere
  // behind it.
  EXPECT_EQ(MessageTexts()[0].find(Text(31673)), 0u);
  EXPECT_NE(MessageTexts()[0].find(L"PropertyWeld.vpl"), std::wstring::npos);
}

TEST_F(OtherObjectTest, ALibraryTheHostCannotOpenIsAnError) {
  OwnDataRoot("");
  // A folder bearing the library's name: the path exists, so this is not the case of the missing
  // library, yet it cannot be opened as a file.
  std::filesystem::create_directories(root_ / "OwnData" / "SysWeld" / "PropertyWeld.vpl");
  PlaceSoldering(1);
  // Asserted first, since back() of an empty list is undefined.
  ASSERT_FALSE(MessageTexts().empty());
  EXPECT_EQ(MessageTexts().back(), Text(30011));
  EXPECT_EQ(host().Messages().back().type, vtapi::vtMessageError);
  // The error concerns the properties only; the designation stays in the drawing.
  EXPECT_EQ(Macros(drawing_).size(), 1u);
}

TEST_F(OtherObjectTest, ARefusedValueIsReportedWithItsIdAndTheRestIsWritten) {
  // The drawing already describes the joint number as a text: the host refuses the number.
  const std::filesystem::path library = root_ / "number-as-text.vpl";
  // The row declares the id of kNumber with the type string, which conflicts with the number that
  // the joint is going to write.
  std::ofstream(library) << "163553665343\tstring\t-\tНомер\n";
  std::wstring error;
  vtapi::IPropertyMngPtr texts = vtapi::IPropertyLibrariesPtr(vtapi::SmartPtr<vtapi::IApplication>(&host().Api()))
                                     ->OpenPropertyLibrary(library.wstring(), error);
  ASSERT_TRUE(texts) << ToUtf8(error);
  vtapi::IPropertyKeepersPtr keepers = vtapi::IDocumentServicesPtr(drawing_)->GetPropertyMng();
  // The description has to be in the drawing before the joint is placed, so that the number meets
  // it when it is written.
  ASSERT_TRUE(keepers->ApplyProperty(keepers->NewPropertyFrom(texts->GetProperty(kNumber))));
  PlaceSoldering(5);
  ASSERT_EQ(MessageTexts().size(), 1u);
  // The text is loaded at run time, so fmt needs runtime() for it; the id takes the place of its
  // placeholder.
  EXPECT_EQ(MessageTexts()[0], fmt::format(fmt::runtime(Text(30010)), kNumber));
  const auto values = Values(OnlyMacro());
  // The refused number is left out while the number sign, a separate property, is still written.
  EXPECT_FALSE(values.contains(kNumber));
  EXPECT_EQ(values.at(kNumberSign), "\"№5\"");
}

TEST_F(OtherObjectTest, ARecordThatCannotBeWrittenTakesTheNewMacroAway) {
  // The limit is smaller than the record, so storing the user data of the new macro fails.
  host().SetMacroUserDataLimit(100);
  PlaceSoldering(1);
  // A macro without its record must not be left behind in the drawing.
  EXPECT_TRUE(Macros(drawing_).empty());
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{Text(30248)});
  EXPECT_TRUE(host().ObjectProperties(drawing_, nullptr).empty());
}

TEST_F(OtherObjectTest, AnEditedDesignationWhoseRecordCannotBeRewrittenKeepsIt) {
  PlaceSoldering(3);
  vtapi::IMacroObjectPtr macro = OnlyMacro();
  ASSERT_TRUE(macro);
  // The limit is lowered only after the placement, so the macro already holds a complete record
  // with number 3.
  host().SetMacroUserDataLimit(100);
  host().SetEditObject(drawing_, macro);
  Value(32060, L"9");
  // Enter finishes the edit, so the command is run without an added Esc.
  Enter();
  RunSeamlineCommand(206);
  ASSERT_EQ(Macros(drawing_).size(), 1u);
  CDataMacro holder;
  ASSERT_EQ(holder.LoadMacroObozn2D(macro), kTypeOboznOther);
  // The stored number is still 3 and not the 9 that was typed: a failed rewrite leaves the old
  // record whole.
  EXPECT_EQ(holder.GetParData()->unOb.stParOther.iNum, 3);
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{Text(30248)});
}

TEST_F(OtherObjectTest, AnEditedDesignationIsRewrittenAndKeepsItsPlace) {
  PlaceSoldering(3);
  vtapi::IMacroObjectPtr macro = OnlyMacro();
  ASSERT_TRUE(macro);
  host().SetEditObject(drawing_, macro);
  Value(32060, L"9");
  Enter();
  RunSeamlineCommand(206);
  // Still one macro: the edit changes the existing designation and adds none.
  ASSERT_EQ(Macros(drawing_).size(), 1u);
  CDataMacro holder;
  ASSERT_EQ(holder.LoadMacroObozn2D(macro), kTypeOboznOther);
  EXPECT_EQ(holder.GetParData()->unOb.stParOther.iNum, 9);
  // The new number has to arrive in three places: the record, the property and the text on the
  // leader's branch.
  EXPECT_EQ(Values(macro).at(kNumber), "9");
  EXPECT_EQ(LeaderOf(macro)->GetText(vtapi::vtLeaderTextOnBranch)->GetStr(), L"№9");
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(OtherObjectTest, RewriteWithoutOtherJointsOnlyWarns) {
  RunSeamlineCommand(226);
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{Text(32112)});
  // With nothing to rewrite the command stops before it touches the interface switch.
  EXPECT_TRUE(host().InterfaceSwitchCalls().empty());
}

TEST_F(OtherObjectTest, RewriteTakesEveryDesignationUnderTheProgressIndicator) {
  PlaceSoldering(2);
  Click(0, 40);
  Click(20, 40);
  RunAndEscape(207);
  ASSERT_EQ(Macros(drawing_).size(), 2u);
  // The soldered joint was placed first, so it is at index 0 and the glued one at index 1.
  const vtapi::IMacroObjectPtr soldering = Macros(drawing_)[0];
  // The step property joins in; the width stays as it was written.
  Settings([](ParamLibCommand& s) { s.lParCom3 |= 1 << 25; });
  host().ClearMessages();
  // The host keeps the calls of the whole session, so the counts from before the rewrite mark
  // where its own calls begin.
  const size_t progressBefore = host().ProgressBarCalls().size();
  const size_t commandsBefore = host().HostCommandsRun().size();
  RunSeamlineCommand(226);
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{Text(32111)});
  const auto values = Values(soldering);
  EXPECT_EQ(values.at(5), Quoted(Text(32049)));  // each kind keeps its name
  // Step and width both come from the 3 typed in PlaceSoldering, 3 / 1000 = 0.003.
  EXPECT_EQ(values.at(kStep), "0.003");
  EXPECT_EQ(values.at(kWidth), "0.003");
  const std::vector<std::string> calls = host().ProgressBarCalls();
  const std::vector<std::string> progress(calls.begin() + static_cast<long>(progressBefore), calls.end());
  const std::string create = "create " + ToUtf8(Text(32219)) + "|" + ToUtf8(Text(32113));
  auto at = std::find(progress.begin(), progress.end(), create);
  ASSERT_NE(at, progress.end());
  // The four calls right after the creation are compared: two designations give the range 0 to 2,
  // one step for each, and the stop that closes the indicator.
  EXPECT_EQ(std::vector<std::string>(at + 1, at + 5), (std::vector<std::string>{"start 0 2", "set 1", "set 2", "stop"}));
  ASSERT_GT(host().HostCommandsRun().size(), commandsBefore);
  EXPECT_EQ(host().HostCommandsRun().back(), (std::pair<int32_t, bool>{35751, true}));

  // When the host reports its command as unavailable, the rewrite has to skip it: the number of
  // commands run stays the same.
  host().SetHostCommandAvailable(35751, false);
  const size_t commandsNow = host().HostCommandsRun().size();
  RunSeamlineCommand(226);
  EXPECT_EQ(host().HostCommandsRun().size(), commandsNow);
}

// "Номер шва" ticked for soldered joints on the property page of the other joints reaches the
// properties that 226 writes: the joint's number instead of a cleared value.
TEST_F(OtherObjectTest, TheNumberTickedOnThePropertyPageIsWrittenByTheRewrite) {
  // Only the standard remains listed for soldered joints, so the joint's number starts out as not
  // chosen.
  Settings([](ParamLibCommand& s) {
    std::fill(std::begin(s.uIdSvSoldering), std::end(s.uIdSvSoldering), 0);
    s.uIdSvSoldering[0] = kStandard;
    s.iSs = 0;
  });
  PlaceSoldering(7);
  const vtapi::IMacroObjectPtr macro = OnlyMacro();
  ASSERT_TRUE(macro);
  RunSeamlineCommand(226);
  // Not listed for its kind but for weld designations: kept, its value cleared.
  ASSERT_EQ(Values(macro).count(kNumber), 1u);
  EXPECT_EQ(Values(macro).at(kNumber), "0");

  // Settings changed only the file, while the dialog works on the record held by the application
  // object. Without loading it here the dialog would start from older values.
  LoadParamCommLibFileConfig(&g_CSeamline->GetParLib());
  // The answers are queued in the order a user would give them, and before the command that opens
  // the dialog.
  host().Dialogs().Expect("QDialogSetting");
  host().Dialogs().Click("radioButton_1");
  host().Dialogs().Tick("listWidget", -1, L"Номер шва", true);
  host().Dialogs().Click("okButton");
  g_CSeamline->ExecuteCommandSettings(1743);
  ParamLibCommand stored{};
  // The ticked row is looked for in the file, because the rewrite that follows reads its settings
  // from there.
  LoadParamCommLibFileConfig(&stored);
  EXPECT_NE(std::find(std::begin(stored.uIdSvSoldering), std::end(stored.uIdSvSoldering), kNumber),
            std::end(stored.uIdSvSoldering));
  host().ClearMessages();
  RunSeamlineCommand(226);
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{Text(32111)});
  ASSERT_EQ(Values(macro).count(kNumber), 1u);
  // The same macro now carries 7 where it had 0: only the property list changed in between, not
  // the joint.
  EXPECT_EQ(Values(macro).at(kNumber), "7");
}

TEST_F(OtherObjectTest, RewriteReportsADamagedRecord) {
  PlaceSoldering(2);
  // The macro is stamped with command 205 while it holds the record of a joint placed by 206.
  vtapi::IUserParametersPtr(OnlyMacro())->SetLibraryAttributes(L"libSeamline.vlb", L"ReraviVarovAdud", 205);
  host().ClearMessages();
  RunSeamlineCommand(226);
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{Text(30011)});
}

TEST_F(OtherObjectTest, TheSavedDrawingOpensAsItWasWritten) {
  PlaceSoldering(7);
  const std::filesystem::path file = root_ / "soldered.vcd";
  ASSERT_TRUE(host().SaveDocument(drawing_, file));
  const std::string saved = host().DocumentText(drawing_);
  // Taken before drawing_ is replaced, since the helpers read whatever document drawing_ refers
  // to.
  const auto valuesBefore = Values(OnlyMacro());
  std::string error;
  drawing_ = host().OpenDocument(file, error);
  ASSERT_TRUE(drawing_) << error;
  EXPECT_EQ(host().DocumentText(drawing_), saved);
  vtapi::IMacroObjectPtr macro = OnlyMacro();
  ASSERT_TRUE(macro);
  EXPECT_EQ(Values(macro), valuesBefore);
  CDataMacro holder;
  ASSERT_EQ(holder.LoadMacroObozn2D(macro), kTypeOboznOther);
  // Besides the properties the record itself survives the file: it can still be loaded and holds
  // number 7.
  EXPECT_EQ(holder.GetParData()->unOb.stParOther.iNum, 7);
  // The command's phantom went with the command.
  EXPECT_EQ(vtapi::IDocument2DOperationsPtr(drawing_)->GetDrawingGroups()->GetCount(), 0);
}

}  // namespace
}  // namespace seamline::test
