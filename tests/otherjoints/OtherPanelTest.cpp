// The panels of the other-joint commands, driven through the host: tabs, controls in their
// order under the interface options, and what values, buttons and menu items change.
#include <QListWidget>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "CDataMacro.h"
#include "CTextOtherConnect.h"
#include "ParamMacroObozn.h"
#include "OtherCommandFixture.h"
#include "SLConfigFiles.h"
#include "SLEntry.h"
#include "SLHelpers.h"
#include "vtapi/VtTechnicalDemand.h"

namespace seamline::test {
namespace {

using OtherPanelTest = OtherCommandTest;

// Positions of the controls in a printed panel, in panel order.
std::vector<int32_t> ControlOrder(const std::string& panel, const std::vector<int32_t>& ids) {
  // Pairs of position and id, so that sorting them puts the ids into the order in which the panel
  // prints them.
  std::vector<std::pair<size_t, int32_t>> found;
  for (int32_t id : ids) {
    // The id must be followed by a quoted caption. Buttons inside a control are printed as
    // "32063(" and therefore do not count as controls.
    const size_t at = panel.find(" " + std::to_string(id) + " \"");
    // An id that is not printed is dropped, so one comparison checks both which controls are
    // present and their order.
    if (at != std::string::npos) found.emplace_back(at, id);
  }
  std::sort(found.begin(), found.end());
  std::vector<int32_t> order;
  for (const auto& [at, id] : found) order.push_back(id);
  return order;
}

// The ids to look for. ControlOrder sorts by position in the panel, so the order in this list has
// no influence on its result.
const std::vector<int32_t> kCommonControls = {32060, 32075, 32061, 32108, 32062, 32076, 32053, 32095, 32096, 30285,
                                               32101, 32056, 32055, 30195, 32054, 30559, 30187, 30184, 30228, 30229,
                                               30234, 30915, 32057};

// A requirement paragraph of the drawing.
void AddRequirement(const vtapi::IVeltraDocumentPtr& drawing, const std::wstring& text, bool numbered) {
  // The drawing is asked for its requirements interface; a document without it gives null and the
  // assertion leaves the helper.
  vtapi::ITechnicalDemandPtr tt = drawing;
  ASSERT_TRUE(tt);
  vtapi::ITextLinePtr line = tt->GetText()->AddLine();
  line->AddItem()->SetStr(text);
  // Only numbered paragraphs count as items: a plain one between two numbered ones leaves them as
  // 1 and 2.
  vtapi::ITextParagraphPtr(line)->SetParagraphState(numbered ? vtapi::vtParagraphNumbered : vtapi::vtParagraphPlain);
  tt->Update();
}

TEST_F(OtherPanelTest, EachKindHasItsTabAndTheCommonPanelInOrder) {
  const std::string soldering = RunAndPrint(206);
  EXPECT_NE(soldering.find("panel \"" + ToUtf8(Text(32049)) + "\" tool-bar=8"), std::string::npos) << soldering;
  EXPECT_EQ(ControlOrder(soldering, kCommonControls),
            (std::vector<int32_t>{32060, 32061, 32108, 32062, 32053, 32095, 32096, 30285, 30195, 32054, 30559, 30187,
                                  30184, 30228, 30229, 30234, 30915}))
      << soldering;  // the requirement and roughness lists are there, hidden until shown
  EXPECT_NE(soldering.find("prompt \"" + ToUtf8(Text(32068)) + "\""), std::string::npos);
  const std::string glue = RunAndPrint(207);
  EXPECT_NE(glue.find("panel \"" + ToUtf8(Text(32048)) + "\""), std::string::npos);
  EXPECT_NE(LineOf(glue, 32056), "");
  // Glue is sized by a count, so the thickness field of the soldering panel must be absent.
  EXPECT_EQ(LineOf(glue, 32095), "");
  EXPECT_NE(glue.find("prompt \"" + ToUtf8(Text(32066)) + "\""), std::string::npos);
  const std::string brackets = RunAndPrint(210);
  EXPECT_NE(brackets.find("panel \"" + ToUtf8(Text(32051)) + "\""), std::string::npos);
  // The control 32057 stands last in the list above but first in the panel of bracket joints.
  EXPECT_EQ(ControlOrder(brackets, kCommonControls).front(), 32057) << brackets;
  EXPECT_NE(LineOf(brackets, 32108).find("items=[*\"\"]"), std::string::npos);  // no standards of bracket joints
  EXPECT_NE(RunAndPrint(209).find("panel \"" + ToUtf8(Text(32050)) + "\""), std::string::npos);
}

TEST_F(OtherPanelTest, InterfaceBitsHidePanelParts) {
  // The eight low bits, 255 in all, reduce the 17 controls of the soldering panel to 8.
  Settings([](ParamLibCommand& s) { s.lInterfaseParCom[5] = 1 | 2 | 4 | 8 | 16 | 32 | 64 | 128; });
  const std::string panel = RunAndPrint(206);
  EXPECT_EQ(ControlOrder(panel, kCommonControls),
            (std::vector<int32_t>{32061, 32108, 32062, 32053, 30195, 32054, 30187, 30228}))
      << panel;
  EXPECT_EQ(LineOf(panel, 30229), "");
  // The word is replaced and not extended, so bit 256 is tried alone: it hides the standard and
  // the designation.
  Settings([](ParamLibCommand& s) { s.lInterfaseParCom[5] = 256; });
  const std::string known = RunAndPrint(206);
  EXPECT_EQ(LineOf(known, 32108), "");
  EXPECT_EQ(LineOf(known, 32062), "");
}

// The common page of the other joints in the settings: the soldered "Материал" row hides the
// material field, and the cursor information follows the cursor while the leader's start is sought.
TEST_F(OtherPanelTest, TheCommonSettingsPageHidesTheMaterialAndShowsTheCursorInformation) {
  // Both words are cleared, so the first run shows the panel with the material field and without
  // cursor information.
  Settings([](ParamLibCommand& s) {
    s.iTypeOther = 0;
    s.lInterfaseParCom[4] = 0;
    s.lInterfaseParCom[5] = 0;
  });
  Value(32108, L"ГОСТ 21931-76");
  // A move without a click leaves the command still looking for the leader's start when the panel
  // is printed.
  Move(10, 10);
  const std::string before = RunAndPrint(206);
  EXPECT_NE(LineOf(before, 30559), "") << before;
  EXPECT_EQ(before.find("cursor \""), std::string::npos) << before;

  // The dialog edits the record in memory, so that record is first brought up to the file written
  // by Settings.
  LoadParamCommLibFileConfig(&g_CSeamline->GetParLib());
  host().Dialogs().Expect("QDialogSetting");
  host().Dialogs().Tick("listWidget", -1, Text(30559), true);
  host().Dialogs().Check("checkBox_1", true);
  host().Dialogs().Click("okButton");
  g_CSeamline->ExecuteCommandSettings(1737);
  // The first run used up its events, so the same steps are queued again for a comparable panel.
  Value(32108, L"ГОСТ 21931-76");
  Move(10, 10);
  const std::string panel = RunAndPrint(206);
  EXPECT_EQ(LineOf(panel, 30559), "") << panel;
  EXPECT_NE(panel.find("cursor \""), std::string::npos) << panel;
}

TEST_F(OtherPanelTest, OutsideADrawingNoRequirementList) {
  // The new fragment becomes the active document, so the command runs there although drawing_
  // still refers to the drawing.
  host().CreateDocument(vtapi::vtDocumentFragment);
  const std::string panel = RunAndPrint(206);
  EXPECT_NE(LineOf(panel, 32061), "");
  EXPECT_EQ(LineOf(panel, 32075), "");
  // The button that opens the requirement list is part of the line of 32061, so it is searched for
  // inside that line.
  EXPECT_EQ(LineOf(panel, 32061).find("32063("), std::string::npos);
  EXPECT_EQ(LineOf(panel, 30229), "");
}

TEST_F(OtherPanelTest, ValuesChangeThePreviewText) {
  Settings([](ParamLibCommand& s) { s.lParCom4 = 0; });
  Value(32108, L"ГОСТ 21931-76");
  Value(32062, L"ПОС 61");
  Value(32095, L"0.5");
  Value(32096, L"3");
  Value(30285, L"10");
  Value(32060, L"12");
  const std::string panel = RunAndPrint(206);
  // Sizes are shown in the order thickness, width, length, and 0.5 typed with a point appears as
  // 0,5. The number 12 is not part of this text.
  EXPECT_NE(LineOf(panel, 32061).find("text=\"ПОС 61 0,5@+4~3@+4~10 ГОСТ 21931-76\""), std::string::npos) << panel;
  // The asterisk marks the chosen entry of a list.
  EXPECT_NE(LineOf(panel, 32062).find("\"ПОС 90\", *\"ПОС 61\""), std::string::npos) << panel;
  Value(32108, L"ГОСТ 21931-76");
  Value(32062, L"ПОС 61");
  Command(32108, 32109);  // the standard hidden
  // The menu item comes after the values, since it clears what has been entered up to then.
  Menu(32061, 42004);     // the sizes cleared
  const std::string hidden = RunAndPrint(206);
  EXPECT_NE(LineOf(hidden, 32061).find("text=\"ПОС 61\""), std::string::npos) << hidden;
  // The size field itself falls back to 0, so the sizes are truly cleared and not only left out of
  // the text.
  EXPECT_NE(LineOf(hidden, 32095).find("value=0 "), std::string::npos) << hidden;
  // Something has to be entered first, otherwise an empty text would prove nothing about the menu
  // item that clears it.
  Value(32062, L"ПОС 40");
  Menu(32061, 42006);
  const std::string cleared = RunAndPrint(206);
  EXPECT_NE(LineOf(cleared, 32061).find("text=\"\""), std::string::npos) << cleared;
}

TEST_F(OtherPanelTest, SewingTakesCountAndLength) {
  Settings([](ParamLibCommand& s) { s.lParCom3 |= 1 << 27; });
  Value(32056, L"4");
  Value(32055, L"25.5");
  const std::string panel = RunAndPrint(209);
  // The count comes first, then the length, with 25.5 shown as 25,5.
  EXPECT_NE(LineOf(panel, 32061).find("text=\"4@+4~25,5\""), std::string::npos) << panel;
}

TEST_F(OtherPanelTest, CompoundSolderingFillsTheGridUpToFourEntries) {
  Value(32108, L"ГОСТ 21931-76");
  Command(32062, 32105);  // compound designation on
  // Each entry below the last row; the fourth goes above the third row, as no row follows it.
  const std::tuple<const wchar_t*, const wchar_t*, int32_t> entries[] = {
      {L"ПОС 90", L"0", 32103}, {L"ПОС 61", L"1", 32103}, {L"ПОС 40", L"2", 32103}, {L"ПОС 30", L"3", 32102}};
  for (const auto& [solder, row, button] : entries) {
    // One entry takes the solder, its three sizes, the row to stand on and then the button that
    // inserts above or below that row.
    Value(32062, solder);
    Value(32095, L"1");
    Value(32096, L"2");
    Value(30285, L"3");
    Value(32101, row);
    Command(32101, button);
  }
  const std::string panel = RunAndPrint(206);
  const std::string grid = LineOf(panel, 32101);
  EXPECT_NE(grid.find("widths=[110, 90, 90, 90]"), std::string::npos) << grid;
  EXPECT_NE(grid.find("(\"" + ToUtf8(Text(32097)) + "\" \"" + ToUtf8(Text(32098)) + "\" \"" + ToUtf8(Text(32099)) +
                      "\" \"" + ToUtf8(Text(32100)) + "\")"),
            std::string::npos)
      << grid;
  // The grid grows as 90; 90, 61; 90, 61, 40. The last entry is then inserted above ПОС 40, which
  // gives 90, 61, 30, 40.
  EXPECT_NE(grid.find("(\"ПОС 90\" \"1\" \"2\" \"3\"), (\"ПОС 61\" \"1\" \"2\" \"3\"), (\"ПОС 30\" \"1\" \"2\" \"3\"), "
                      "(\"ПОС 40\" \"1\" \"2\" \"3\")]"),
            std::string::npos)
      << grid;
  // With four rows the grid is full, so both inserting buttons are disabled.
  EXPECT_NE(grid.find("32103(glyph 59773 tip \"" + ToUtf8(Text(32103)) + "\" disabled)"), std::string::npos) << grid;
  EXPECT_NE(grid.find("32102(glyph 59772 tip \"" + ToUtf8(Text(32102)) + "\" disabled)"), std::string::npos) << grid;
  EXPECT_NE(LineOf(panel, 32061).find("text=\"ПОС 90"), std::string::npos) << panel;
}

TEST_F(OtherPanelTest, SolderingByLengthAndPitchHasItsOwnFields) {
  // The word is assigned whole, so this bit is the only option of lParCom3 that is on.
  Settings([](ParamLibCommand& s) { s.lParCom3 = 1 << 25; });
  Value(30285, L"30");
  Value(30289, L"4");
  Command(30285, 30303);
  const std::string panel = RunAndPrint(206);
  // The thickness field and the grid of compound solders have to be missing in this mode, and with
  // them the button 32105 that would turn the grid on.
  EXPECT_EQ(LineOf(panel, 32095), "");
  EXPECT_EQ(LineOf(panel, 32101), "");
  EXPECT_NE(LineOf(panel, 30285).find("side 30303(glyph 60501/60501 tip \"" + ToUtf8(Text(30303)) + "\" checked)"),
            std::string::npos)
      << panel;
  EXPECT_NE(LineOf(panel, 30289).find("value=4 range=0..500"), std::string::npos) << panel;
  EXPECT_EQ(LineOf(panel, 32062).find("32105("), std::string::npos);  // no compound designation
  EXPECT_NE(LineOf(panel, 32060).find("range=0..100 step=1"), std::string::npos);
}

TEST_F(OtherPanelTest, GridButtonsNeedATypedDesignation) {
  // The grid is on, but no designation has been typed, so there is nothing to insert and the
  // buttons stay disabled.
  Command(32062, 32105);
  const std::string grid = LineOf(RunAndPrint(206), 32101);
  EXPECT_NE(grid.find("32103(glyph 59773 tip \"" + ToUtf8(Text(32103)) + "\" disabled)"), std::string::npos) << grid;
  EXPECT_NE(grid.find("32104(glyph 60258 tip \"" + ToUtf8(Text(32104)) + "\" disabled)"), std::string::npos) << grid;
}

TEST_F(OtherPanelTest, MenuItemsClearTheirPart) {
  // A menu item and the preview text that has to remain after it.
  struct Case {
    int32_t item;
    std::wstring preview;
  };
  // Number 5, the first requirement item, ПОС 61 with its sizes, roughness Rz 20 and the standard.
  const Case cases[] = {
      {42001, L"п.1 ПОС 61 1@+4~2@+4~3 ГОСТ 21931-76@+172~ Rz 20@$"},
      {42002, L"ПОС 61 1@+4~2@+4~3 ГОСТ 21931-76@+172~ Rz 20@$"},
      {42003, L"п.1 1@+4~2@+4~3@+172~ Rz 20@$"},
      {42004, L"п.1 ПОС 61 ГОСТ 21931-76@+172~ Rz 20@$"},
      {42005, L"п.1 ПОС 61 1@+4~2@+4~3 ГОСТ 21931-76"},
      {42009, L"п.1 1@+4~2@+4~3 ГОСТ 21931-76@+172~ Rz 20@$"},
      {42105, L"п.1 ПОС 61 1@+4~2@+4~3 ГОСТ 21931-76@+171~ Rz 20@$"},
      {42107, L"п.1 ПОС 61 1@+4~2@+4~3 ГОСТ 21931-76@+364~ Rz 20@$"},
  };
  Settings([](ParamLibCommand& s) {
    s.lParCom3 = 0;  // every run from the defaults
    s.lParCom4 = 0;
    s.iTypeOtherZnHerh = 1;  // the sign with removal of material
  });
  // The requirement must be in the drawing before the command runs, because the list in the panel
  // is filled from it.
  AddRequirement(drawing_, L"Паять в среде азота", true);
  for (const Case& c : cases) {
    Value(32060, L"5");
    // The requirement list is hidden at first and is opened before a value is chosen in it; the
    // roughness list further down is treated the same way.
    Command(32061, 32063);
    Value(32075, L"1 Паять в среде азота");
    Value(32108, L"ГОСТ 21931-76");
    Value(32062, L"ПОС 61");
    Value(32095, L"1");
    Value(32096, L"2");
    Value(30285, L"3");
    Command(32061, 32064);
    Value(32076, L"Rz 20");
    // Queued last, so the item acts on the complete text and a missing part can only be its doing.
    Menu(32061, c.item);
    const std::string panel = RunAndPrint(206);
    // As examples, 42003 removes both the solder and the standard but leaves the sizes, while
    // 42009 removes the solder alone. The items 42105 and 42107 remove nothing and change only the
    // code in front of the roughness.
    EXPECT_NE(LineOf(panel, 32061).find("text=\"" + ToUtf8(c.preview) + "\""), std::string::npos) << c.item << panel;
    // The number is not part of the previewed text, so clearing it is visible only in its own
    // field.
    if (c.item == 42001) {
      EXPECT_NE(LineOf(panel, 32060).find("value=0 "), std::string::npos) << panel;
    }
  }
}

TEST_F(OtherPanelTest, RequirementListShowsTheNumberedItemsCut) {
  AddRequirement(drawing_, std::wstring(47, L'а'), true);  // "1 " and 47: 49 characters
  // The plain paragraph gets no number and no entry in the list, so the next numbered one is item
  // 2.
  AddRequirement(drawing_, L"Заголовок", false);
  AddRequirement(drawing_, std::wstring(46, L'б'), true);  // 48 characters
  Command(32061, 32063);  // the list shown
  Value(32075, L"2 " + std::wstring(46, L'б'));
  const std::string panel = RunAndPrint(207);
  const std::string list = LineOf(panel, 32075);
  // An entry holds at most 48 characters: "1 " with 47 letters makes 49 and is cut to 2 + 43
  // letters + 3 dots = 48, while "2 " with 46 letters is exactly 48 and stays whole.
  EXPECT_NE(list.find("items=[\"\", \"1 " + ToUtf8(std::wstring(43, L'а')) + "...\", *\"2 " +
                      ToUtf8(std::wstring(46, L'б')) + "\"]"),
            std::string::npos)
      << list;
  // The reference is built from the first two characters of text 32070 and the number of the
  // chosen item.
  EXPECT_NE(LineOf(panel, 32061).find("text=\"" + ToUtf8(Text(32070).substr(0, 2)) + "2\""), std::string::npos)
      << panel;
}

TEST_F(OtherPanelTest, RoughnessKindFiltersTheValues) {
  Command(32061, 32064);  // the roughness shown
  Menu(32076, 42102);     // values Rz
  const std::string list = LineOf(RunAndPrint(207), 32076);
  // An empty line would also contain no "Ra", so the list is required to be there before its
  // absence is checked.
  ASSERT_NE(list, "");
  EXPECT_NE(list.find("items=[\"\", \"Rz"), std::string::npos) << list;
  EXPECT_EQ(list.find("\"Ra"), std::string::npos) << list;
}

// The riveted kind has the common panel under its tab and word, its own prompts, places its
// designation like its neighbours (no leader sign) and keeps its panel only under its bit.
TEST_F(OtherPanelTest, RivetingPlacesItsDesignationWithTheCommonPanel) {
  const std::string panel = RunAndPrint(208);
  EXPECT_NE(panel.find("panel \"" + ToUtf8(Text(32052)) + "\""), std::string::npos) << panel;
  EXPECT_NE(panel.find("prompt \"" + ToUtf8(Text(38662)) + "\""), std::string::npos) << panel;
  for (const int32_t id : {32060, 32061, 30195, 30559}) EXPECT_NE(LineOf(panel, id), "") << id << panel;
  EXPECT_TRUE(MessageTexts().empty());

  for (const bool keep : {false, true}) {
    // A file left by the run before would spoil the check, so each round starts without one.
    std::filesystem::remove(ConfigFile(L"ConnectRiveting.cfg"));
    Settings([keep](ParamLibCommand& s) {
      // Bit 24 is set or cleared explicitly while the other bits keep their stored values.
      s.lParCom3 = keep ? (s.lParCom3 | (1 << 24)) : (s.lParCom3 & ~(1 << 24));
      s.lInterfaseParCom[9] = 0;
    });
    Value(32060, L"4");
    Click(0, 0);
    Click(20, 10);
    RunAndEscape(208);
    EXPECT_EQ(std::filesystem::exists(ConfigFile(L"ConnectRiveting.cfg")), keep) << keep;
  }
  const auto macros = Macros(drawing_);
  // Each of the two rounds placed one joint, so the last macro is the one made with the panel
  // kept.
  ASSERT_EQ(macros.size(), 2u);
  EXPECT_EQ(vtapi::IUserParametersPtr(macros.back())->GetCommandNumber(), 208);
  EXPECT_EQ(LeaderOf(macros.back())->GetSignType(), vtapi::vtLSignNone);
  EXPECT_EQ(LeaderOf(macros.back())->GetText(vtapi::vtLeaderTextOnBranch)->GetStr(), L"№4");
  // Its hidden-control word hides the number field.
  Settings([](ParamLibCommand& s) { s.lInterfaseParCom[9] = 1; });
  // The word belongs to this kind alone: its lowest bit takes the number field out of the riveted
  // panel.
  EXPECT_EQ(LineOf(RunAndPrint(208), 32060), "");
}

// A placed riveted joint opened for editing shows its record in the panel under the riveted
// editing prompt; Enter writes the changed count into its leader and record, still signless.
TEST_F(OtherPanelTest, APlacedRivetedJointIsEditedThroughItsPanel) {
  PlaceCounted(208, 4, 6, L"120");
  ASSERT_EQ(Macros(drawing_).size(), 1u);
  vtapi::IMacroObjectPtr macro = Macros(drawing_).front();

  // The first run only shows the panel and leaves with Esc, so the record is read but not changed.
  host().SetEditObject(drawing_, macro);
  const std::string panel = RunAndPrint(208);
  EXPECT_NE(LineOf(panel, 32060).find("value=4 "), std::string::npos) << panel;
  EXPECT_NE(LineOf(panel, 32056).find("value=6 "), std::string::npos) << panel;
  EXPECT_NE(panel.find("prompt \"" + ToUtf8(Text(38667)) + "\""), std::string::npos) << panel;

  // The object to edit is named again for the second run, which then opens the same macro and not
  // a new placement.
  host().SetEditObject(drawing_, macro);
  Value(32056, L"8");
  // Enter confirms the changed count; the Esc that RunAndEscape adds comes behind it.
  Enter();
  RunAndEscape(208);
  ASSERT_EQ(Macros(drawing_).size(), 1u);
  vtapi::ILeaderPtr leader = LeaderOf(macro);
  // Only the count was typed, so the length 120 in the new text has to come from the stored
  // record.
  EXPECT_EQ(leader->GetText(vtapi::vtLeaderTextUnderShelf)->GetStr(), L"8@+4~120");
  EXPECT_EQ(leader->GetSignType(), vtapi::vtLSignNone);
  CDataMacro holder;
  ASSERT_EQ(holder.LoadMacroObozn2D(macro), kTypeOboznOther);
  EXPECT_EQ(holder.GetNumberCommand(), 208);
  // The record is checked beside the leader, because the next edit would start from the record.
  EXPECT_EQ(holder.GetParData()->unOb.stParOther.iCount, 8);
  EXPECT_TRUE(MessageTexts().empty());
}

// Handed to the dialog queue to undo any preselected row. A dialog without this list is left as it
// is.
void ClearSelection(QWidget& dialog) {
  if (auto* list = dialog.findChild<QListWidget*>(QStringLiteral("listWidget"))) list->clearSelection();
}

TEST_F(OtherPanelTest, RequirementTemplatesGoIntoTheDrawing) {
  // Three rounds are prepared, each with one list dialog and one press of the button: a chosen
  // row, no row with a typed line, and no row without an answer. The dialog answers and the panel
  // events are separate queues that have to stay in step.
  host().Dialogs().Expect("QDialogListBox");
  host().Dialogs().ChooseRow("listWidget", 0);
  host().Dialogs().Accept();
  Command(30229, 30230);
  host().Dialogs().Expect("QDialogListBox");
  host().Dialogs().Call(ClearSelection);
  host().Dialogs().Accept();  // nothing chosen: one line is asked for
  host().Dialogs().QueueTextAnswer(L"Паять в среде азота");
  Command(30229, 30230);
  host().Dialogs().Expect("QDialogListBox");
  host().Dialogs().Call(ClearSelection);
  host().Dialogs().Accept();  // nothing chosen and no answer: nothing written
  Command(30229, 30230);
  RunAndPrint(207);
  vtapi::ITechnicalDemandPtr tt = drawing_;
  // Two lines from three rounds: the chosen template and the typed line, and nothing from the
  // unanswered one.
  ASSERT_EQ(tt->GetText()->GetLineCount(), 2) << ToUtf8(tt->GetText()->GetStr());
  EXPECT_FALSE(tt->GetText()->GetLine(0)->GetStr().empty());
  EXPECT_EQ(tt->GetText()->GetLine(1)->GetStr(), L"Паять в среде азота");
  EXPECT_TRUE(tt->GetText()->GetLine(1)->GetOption());
  const auto& calls = host().Dialogs().UtilityCalls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].kind, "question");
  EXPECT_TRUE(calls[0].parentIsMainWindow);
}

TEST_F(OtherPanelTest, ShelfTextRefersToTheRequirementItem) {
  // A plain paragraph in front, so that the item number and the line's place in the text differ.
  AddRequirement(drawing_, L"Общие", false);
  AddRequirement(drawing_, L"Паять припоем ПОС 61", true);
  CTextOtherConnect model;
  model.SetObozn(L"ПОС 61", slNumTmp);
  model.SetNumTT(1);
  vtapi::ILeaderPtr leader = vtapi::ISymbols2DContainerPtr(
      vtapi::IVeltraDocument2DPtr(drawing_)->GetViewsAndLayersManager()->GetViews()->GetActiveView())
      ->GetLeaders()->Add(vtapi::vtDrLeader);
  vtapi::ITextPtr shelf = leader->GetText(vtapi::vtLeaderTextOnShelf);
  RunSeamlineCommand(230);  // the application object takes the drawing as its document
  g_CSeamline->SetCommandId(207);
  ASSERT_TRUE(g_CSeamline->Is2Doc());
  vtapi::ITechnicalDemandPtr tt = drawing_;
  // Item 1 has index 0 although its paragraph is the second line: plain lines are not counted.
  EXPECT_EQ(model.GetNumStrTT(*tt), 0);
  ASSERT_TRUE(model.GetTextUpSsilkaTT(*shelf));
  EXPECT_EQ(shelf->GetStr(), Text(32070).substr(0, 2) + L"1 ПОС 61");
  model.SetNumTT(2);  // an item that does not exist is not linked
  // Only one numbered item exists, so item 2 gives -1, and the linked shelf text then reports
  // failure.
  EXPECT_EQ(model.GetNumStrTT(*tt), -1);
  EXPECT_FALSE(model.GetTextUpSsilkaTT(*shelf));
}

// The kinds of the lines of the context panel the host showed last: a control's kind and id, or
// "separator".
std::vector<std::string> ContextPanel(const std::vector<std::string>& transcript) {
  std::vector<std::string> lines;
  // Read from the newest entry backwards, and the loop ends after the first match, so panels of
  // earlier runs are ignored.
  for (auto entry = transcript.rbegin(); entry != transcript.rend(); ++entry) {
    // Searching only at position 0 makes this a test of how the entry begins.
    if (entry->rfind("  [panel] context panel", 0) != 0) continue;
    std::istringstream in(*entry);
    std::string line;
    // The heading line of the panel is read and dropped; only its controls are collected.
    std::getline(in, line);
    while (std::getline(in, line)) {
      std::istringstream words(line);
      std::string kind, id;
      words >> kind >> id;
      // A separator has no id, so its kind stands alone without a trailing space.
      lines.push_back(kind == "separator" ? kind : kind + " " + id);
    }
    break;
  }
  return lines;
}

TEST_F(OtherPanelTest, ContextPanelOffersTheKindsControls) {
  const std::vector<std::string> common = {"multi-button 30195", "multi-button 32054", "separator",
                                           "multi-button 30187"};
  // Queued before RunAndPrint adds its print and Esc events, so the context panel opens while the
  // command is still running.
  Queue(veltra::ProcessEvent::Kind::ContextMenu);
  RunAndPrint(207);
  EXPECT_EQ(ContextPanel(host().Transcript()), common);
  Queue(veltra::ProcessEvent::Kind::ContextMenu);
  RunAndPrint(206);
  std::vector<std::string> soldering = {"list-text 32062", "separator"};
  // The kind's own control and a separator stand in front of the group shared by the three kinds
  // tested here.
  soldering.insert(soldering.end(), common.begin(), common.end());
  EXPECT_EQ(ContextPanel(host().Transcript()), soldering);
  Queue(veltra::ProcessEvent::Kind::ContextMenu);
  RunAndPrint(210);
  std::vector<std::string> brackets = {"multi-button 32057", "separator"};
  brackets.insert(brackets.end(), common.begin(), common.end());
  EXPECT_EQ(ContextPanel(host().Transcript()), brackets);
}

// The count of host commands is compared before and after, so exactly one has to be run and it has
// to be the last one.
TEST_F(OtherPanelTest, EditingTheRequirementsEndsTheCommandAndRunsTheHostsCommand) {
  const size_t before = host().HostCommandsRun().size();
  Command(30229, 30232);
  Queue(veltra::ProcessEvent::Kind::PrintPanel);  // not reached: the command has ended
  RunSeamlineCommand(209);
  ASSERT_EQ(host().HostCommandsRun().size(), before + 1);
  EXPECT_EQ(host().HostCommandsRun().back(), (std::pair<int32_t, bool>{10207, true}));
  EXPECT_TRUE(MessageTexts().empty());
}

// A designation macro of the drawing holding the record of a kind, as the library stores it.
vtapi::IMacroObjectPtr StoredDesignation(const vtapi::IVeltraDocumentPtr& drawing, int32_t kind) {
  // Builds the macro directly and not through a command, so the tests control every field of the
  // record. The kind is a parameter, which allows a designation of a foreign type as well.
  vtapi::IDrawingContainerPtr view =
      vtapi::IVeltraDocument2DPtr(drawing)->GetViewsAndLayersManager()->GetViews()->GetActiveView();
  vtapi::IMacroObjectPtr macro = view->GetMacroObjects()->Add(0);
  vtapi::ILeaderPtr leader = vtapi::ISymbols2DContainerPtr(macro)->GetLeaders()->Add(vtapi::vtDrLeader);
  vtapi::IBaseLeaderPtr(leader)->GetBranchs()->AddBranch(-5, -5);
  ParamMacroObozn record{};
  record.lTypeObozn = kind;
  record.lIndexTypePolka = 3;
  record.dDlina = 12;
  record.unOb.stParOther.iNum = 7;
  const std::wstring glue = L"БФ-2";
  // The characters are copied without a terminator; the zeroed record supplies it.
  for (size_t i = 0; i < glue.size(); ++i) record.unOb.stParOther.wsObozn[4][i] = glue[i];
  // The size takes the low 24 bits and the version the top byte: a size of 0x800 with version 3,
  // for example, gives 0x03000800. The size must therefore stay below 0x1000000.
  record.ulVersionAndSizeDate = kParamMacroOboznSize | (static_cast<uint32_t>(kParamMacroOboznVersion) << 24);
  const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
  vtapi::IUserParametersPtr(macro)->SetLibraryAttributes(L"libSeamline.vlb", L"ReraviVarovAdud", 207);
  // The record is stored as its raw bytes, so its layout in memory is also the layout in the
  // drawing.
  vtapi::IUserParametersPtr(macro)->SetUserData(std::vector<uint8_t>(bytes, bytes + sizeof record));
  return macro;
}

TEST_F(OtherPanelTest, AnEditedDesignationLoadsFromItsRecord) {
  host().SetEditObject(drawing_, StoredDesignation(drawing_, kTypeOboznOther));
  const std::string panel = RunAndPrint(207);
  EXPECT_NE(LineOf(panel, 32060).find("value=7 "), std::string::npos) << panel;
  EXPECT_NE(LineOf(panel, 32061).find("text=\"БФ-2\""), std::string::npos) << panel;
  EXPECT_EQ(LineOf(panel, 30184), "");   // no arrow length while editing
  EXPECT_EQ(LineOf(panel, 30915), "");   // nor a preview window
  EXPECT_EQ(LineOf(panel, 30187).find("30190("), std::string::npos);  // the automatic direction is not offered
  EXPECT_NE(panel.find("prompt \"" + ToUtf8(Text(32090)) + "\""), std::string::npos) << panel;
  EXPECT_FALSE(std::filesystem::exists(ConfigFile(L"ConnectGlue.cfg")));  // editing saves no settings
}

TEST_F(OtherPanelTest, EditingWritesTheRecordsTextsIntoTheLeader) {
  vtapi::IMacroObjectPtr macro = StoredDesignation(drawing_, kTypeOboznOther);
  host().SetEditObject(drawing_, macro);
  // The run ends with Esc and without Enter, so the texts are already written when the designation
  // is opened.
  RunAndPrint(207);
  vtapi::ILeaderPtr leader = LeaderOf(macro);
  ASSERT_TRUE(leader);
  // The stored macro was given no leader texts, so both strings can only come from its record.
  EXPECT_EQ(leader->GetText(vtapi::vtLeaderTextOnShelf)->GetStr(), L"БФ-2");
  EXPECT_EQ(leader->GetText(vtapi::vtLeaderTextOnBranch)->GetStr(), L"№7");
}

TEST_F(OtherPanelTest, AnEditedDesignationOfAnotherKindIsAnError) {
  // The type 1 differs from kTypeOboznOther, so the record is refused although the macro carries
  // the number of the glue command.
  host().SetEditObject(drawing_, StoredDesignation(drawing_, 1));
  RunAndPrint(207);
  ASSERT_EQ(MessageTexts().size(), 1u);
  EXPECT_NE(MessageTexts()[0].find(L"CConnectOther::InitEditParamOther"), std::wstring::npos);
  // The message begins with text 30025 and also names the function that raised it.
  EXPECT_EQ(MessageTexts()[0].find(Text(30025)), 0u);
}

}  // namespace
}  // namespace seamline::test
