// The designation command's panel handlers, control menus, context panel and wheel, played by
// the host into command 200 running in a drawing; the checks look at the running command.
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

#include <chrono>
#include <ctime>

#include "StandInsHandlers.h"
#include "WeldSymbolsFixture.h"

namespace seamline::test {
namespace {

using Kind = veltra::ProcessEvent::Kind;

// Each test scripts first and runs afterwards: the helpers only queue events, dialog answers and
// At callbacks, and RunToEnd plays them in the order they were queued. The callbacks write into
// the test's locals by reference, so those locals must live until RunToEnd returns, and
// expectations on them belong after it.
class WeldSymbolsHandlersTest : public WeldSymbolsTest {
 protected:
  void SetUp() override {
    WeldSymbolsTest::SetUp();
    drawing_ = host().CreateDocument(vtapi::vtDocumentDrawing);
  }
  void TearDown() override {
    // The helper dialogs' state is set back to its empty value, so that nothing a test left there
    // reaches the next one.
    HelperDialogs() = {};
    WeldSymbolsTest::TearDown();
  }
  // In a queued event the control's id goes into the sixth field and the button's into the
  // seventh; Menu fills the same two with the control and the item.
  void Press(int32_t control, int32_t button) {
    host().QueueProcessEvent({Kind::ControlCommand, 0, 0, 0, false, control, button, {}});
  }
  // The value travels as text, as a user would type it, so the command's own parsing is part of
  // what is tested; the button field stays 0.
  void Enter(int32_t control, const std::wstring& value) {
    host().QueueProcessEvent({Kind::ControlValue, 0, 0, 0, false, control, 0, value});
  }
  void Menu(int32_t control, int32_t item) {
    host().QueueProcessEvent({Kind::UserMenuCommand, 0, 0, 0, false, control, item, {}});
  }
  // Escape must be the last event, since it ends the command; anything the run should see has to
  // be queued before this call. A test may call it repeatedly, and each call starts command 200
  // afresh with what was queued since the previous one.
  void RunToEnd() {
    host().QueueProcessEvent({Kind::ButtonClick, 0, 0, 0, false, vtapi::vtSpecButtonEscape, 0, {}});
    Run(200);
  }
  // The whole line has to match, including the two leading spaces of a panel line.
  bool InTranscript(const std::string& line) {
    return std::ranges::find(host().Transcript(), line) != host().Transcript().end();
  }
  // Serves as the failure message of expectations, to show what the panel did during the run.
  std::string PanelLines() {
    std::string lines;
    for (const std::string& line : host().Transcript())
      if (line.starts_with("  [panel]")) lines += line + "\n";
    return lines;
  }
  // A designation of the kind with its number and count in the drawing.
  vtapi::IMacroObjectPtr AddNumbered(int32_t kind, int number, int count) {
    // The number is stored for kinds 0, 1 and 2 only; for another kind just the count reaches the
    // record. The macro goes into the active view of drawing_, so a test that changes documents
    // must reassign that member first.
    return AddNumberedDesignation(drawing_, kind, number, count);
  }
  // A leader of the drawing as the command's phantom, its shelf pointing that way.
  static void GiveLeader(CWeldSymbols& c, const vtapi::IMacroObjectPtr& macro, vtapi::vtShelfDirectionEnum shelf) {
    // The command gets the macro's own leader, not a new one. What the command does to its phantom
    // can therefore be read back through LeaderOf(macro), even after the run.
    vtapi::ILeaderPtr leader = LeaderOf(macro);
    leader->SetShelfDirection(shelf);
    c.SetPhantomLeader(vtapi::IBaseLeaderPtr(leader));
  }

  vtapi::IVeltraDocumentPtr drawing_;
};

// ---------------------------------------------------------------- controls

TEST_F(WeldSymbolsHandlersTest, SideButtonsTurnTheArrowUnlessTheSettingsKeepItApart) {
  // With bit 4 of lParCom clear, a side button sets both flags; with it set, only the side
  // changes. In row {true, 30198, true, false} both flags start false, the press makes
  // bOboznUpDown true and bStrelka stays false.
  struct Case {
    bool apart;
    int32_t button;
    bool up;
    bool arrow;
  };
  for (const Case c : {Case{false, 30198, true, true}, Case{false, 30196, false, false}, Case{true, 30198, true, false},
                       Case{true, 30196, false, true}}) {
    // Written to the settings file before the run, because the command reads its settings again
    // when it starts.
    SetBits(&ParamLibCommand::lParCom, 1 << 4, c.apart);
    At([&](CWeldSymbols& w) {
      // Both flags start on the side opposite to the button's, so the press has something to
      // change and an arrow that stays put is told from one that follows.
      w.GetTabPar()->bOboznUpDown = !c.up;
      w.GetTabPar()->bStrelka = !c.up;
    });
    Press(30195, c.button);
    // The results start as the opposite of what is expected, so a callback that never runs fails
    // the test instead of passing by accident.
    bool up = !c.up, arrow = !c.arrow;
    At([&](CWeldSymbols& w) {
      up = w.GetTabPar()->bOboznUpDown;
      arrow = w.GetTabPar()->bStrelka;
    });
    RunToEnd();
    EXPECT_EQ(up, c.up) << c.apart << " " << c.button;
    EXPECT_EQ(arrow, c.arrow) << c.apart << " " << c.button;
  }
}

// Button 30932 is pressed over each of the four shelf directions. Up and down both end as right,
// left and right stay as they are, and lIndexTypePolka becomes 5 in every case.
TEST_F(WeldSymbolsHandlersTest, AutomaticShelfTurnsAnUpOrDownShelfRightAndKeepsItsSide) {
  struct Case {
    vtapi::vtShelfDirectionEnum before, after;
  };
  for (const Case c : {Case{vtapi::vtLSUp, vtapi::vtLSRight}, Case{vtapi::vtLSDown, vtapi::vtLSRight},
                       Case{vtapi::vtLSLeft, vtapi::vtLSLeft}, Case{vtapi::vtLSRight, vtapi::vtLSRight}}) {
    vtapi::IMacroObjectPtr macro = AddNumbered(0, 0, 0);
    // The direction is set from inside the run because the phantom leader belongs to the running
    // command, which does not exist before RunToEnd.
    At([&](CWeldSymbols& w) { GiveLeader(w, macro, c.before); });
    Press(30187, 30932);
    int32_t index = -1;
    At([&](CWeldSymbols& w) { index = w.GetTabPar()->lIndexTypePolka; });
    RunToEnd();
    EXPECT_EQ(LeaderOf(macro)->GetShelfDirection(), c.after) << c.before;
    EXPECT_EQ(index, 5);
  }
}

// The command starts with number 7 and count 3. With 1 to 4 in the drawing, the identical kind
// takes 4 and keeps the count 3; with 1 to 6, button 31137 gives kind 1 the number 6 + 1 = 7 and
// the count drops to 0.
TEST_F(WeldSymbolsHandlersTest, ChangingTheKindTakesTheNextFreeNumber) {
  struct Case {
    std::vector<int> numbers;  // of the drawing's designations
    int32_t button;
    int number, count;
  };
  SetBits(&ParamLibCommand::lParCom, 1 << 17, true);
  // The new number is the document's highest: an identical seam takes it when it is below its own,
  // another kind takes the one after it.
  for (const Case& c : {Case{{1, 2, 3, 4}, 31139, 4, 3}, Case{{1, 2, 3, 4, 5, 6}, 31137, 7, 0}}) {
    // A new drawing for each case, otherwise the numbers of the case before would still count
    // towards the highest one.
    drawing_ = host().CreateDocument(vtapi::vtDocumentDrawing);
    for (const int n : c.numbers) AddNumbered(0, n, 0);
    At([](CWeldSymbols& w) {
      w.GetTabPar()->lIndexTypeObozn = 0;
      w.SetNumHov(7);
      w.SetSummHov(3);
    });
    Press(31133, c.button);
    int number = 0, count = -1, kind = -1;
    At([&](CWeldSymbols& w) {
      number = w.GetNumHov();
      count = w.GetSummHov();
      kind = w.GetTabPar()->lIndexTypeObozn;
    });
    RunToEnd();
    EXPECT_EQ(number, c.number) << c.button;
    EXPECT_EQ(count, c.count) << c.button;
    EXPECT_EQ(kind, c.button == 31139 ? 2 : 1);
    // The panel must show the new number too, not just the command's data hold it.
    EXPECT_NE(host().ControlText(30203).find("value=" + std::to_string(c.number)), std::string::npos)
        << host().ControlText(30203);
  }
}

// The entry is saved while the count is 0 and the count is then raised to 4, so reading 0 after
// the choice shows that the 4 did not survive it.
TEST_F(WeldSymbolsHandlersTest, ALastDesignationResetsTheCountBeforeItIsLoaded) {
  SetBits(&ParamLibCommand::lParCom1, 1 << 11, true);
  At([](CWeldSymbols& w) {
    w.SetSummHov(0);
    // The entry has to be saved and the list's data updated before the select event below is
    // played, because that event picks entry 0.
    w.SaveDataParamCreateWeld(0);
    w.GetCtrlWeldLast().UpdateDataParamCreateWeld();
    w.SetSummHov(4);
  });
  host().QueueProcessEvent({Kind::SelectItem, 0, 0, 0, false, 30929, 0, {}});
  int count = -1;
  At([&](CWeldSymbols& w) { count = w.GetSummHov(); });
  RunToEnd();
  EXPECT_EQ(count, 0);
}

// The question about the typed density is answered with its second button, which refuses the
// value. Both the physical data and the edit must then be back at the earlier density.
TEST_F(WeldSymbolsHandlersTest, RefusedDensityShowsThePreviousValueAgain) {
  SetBits(&ParamLibCommand::lParCom2, 1 << 9, false);
  double before = 0, after = 0;
  At([&](CWeldSymbols& w) {
    w.GetTextSt().m_sStandart = L"ГОСТ 5264-80";
    w.GetTabPar()->bDensityBookMaterial = false;  // the density is typed, not taken from the material
    w.GetCtrlMassLength().CheckedButtonBookMaterial();
    // Read only after the standard and the density mode are set, so that it is the density in
    // force just before the edit.
    before = w.GetDataPhysical().dSeamDensity;
  });
  Press(30688, 30788);  // the calculation shows the mass options
  // The answer is queued ahead of the edit because the dialog opens while the edit is being
  // handled, and no test code runs in between.
  AnswerQuestion(false);
  Enter(30820, L"0.5");
  At([&](CWeldSymbols& w) { after = w.GetDataPhysical().dSeamDensity; });
  RunToEnd();
  EXPECT_EQ(QuestionsShown(), 1u) << PanelLines();
  EXPECT_EQ(after, before);
  const std::string edit = host().ControlText(30820);
  EXPECT_EQ(edit.find("0.5"), std::string::npos) << edit;
}

TEST_F(WeldSymbolsHandlersTest, TheHostsMaterialChoiceGivesTheDensityInGramsPerCubicMillimetre) {
  host().Dialogs().QueueMaterialChoice({true, L"Сталь 20", 7.8});
  Press(30688, 30788);
  Press(30820, 30867);
  double density = 0;
  At([&](CWeldSymbols& w) { density = w.GetDataPhysical().dSeamDensity; });
  RunToEnd();
  EXPECT_DOUBLE_EQ(density, 0.0078);
  const std::vector<veltra::UtilityCall>& calls = host().Dialogs().UtilityCalls();
  // An assertion rather than an expectation, since calling back() on an empty vector is undefined.
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back().kind, "material");
  EXPECT_TRUE(calls.back().parentIsMainWindow);
}

TEST_F(WeldSymbolsHandlersTest, MassPerMetreNeedsTheStandardsDatabaseAndTheFormulaPageIsShipped) {
  At([](CWeldSymbols& w) {
    w.GetTabPar()->lIndexTypeObozn = 0;
    w.GetTextSt().m_sStandart = L"ГОСТ 23518-79";  // a standard that ships no mass-per-metre tables
  });
  Press(30688, 30788);
  Press(30816, 30992);
  Enter(30813, L"2");
  Press(30823, 30888);
  RunToEnd();
  // Comparing the whole list also proves that no other message appeared during the run.
  EXPECT_EQ(MessageTexts(), (std::vector<std::wstring>{Text(30913) + L"ГОСТ 23518-79"}));
  ASSERT_EQ(host().UrlsOpened().size(), 1u);
  const std::wstring url = host().UrlsOpened().front();
  EXPECT_NE(url.find(L"InfoVar/FormulCalcSectionMat.mht"), std::wstring::npos) << url;
  // The address alone would not show that the page can be opened, so the file is looked up on disk
  // as well.
  EXPECT_TRUE(std::filesystem::exists(GetSysPathSeamline(L"InfoVar/FormulCalcSectionMat.mht", true)));
}

// The designation's type С2 is listed by the standard, so the dialog opens on it with type and
// standard locked and its button disabled. Only after thickness 3,0 is chosen is the button
// clicked, and the mass 0.0837 goes to both the data and the panel.
TEST_F(WeldSymbolsHandlersTest, MassPerMetreComesFromTheStandardsTableOfTheDesignationsTypeAndThickness) {
  At([](CWeldSymbols& w) {
    w.GetTabPar()->lIndexTypeObozn = 0;
    w.GetTextSt().m_sStandart = L"ГОСТ 5264-80";
    w.GetTextSt().m_sTip = L"С2";
    w.GetTextSt().m_sSposob = L"РД";
  });
  Press(30688, 30788);
  Press(30816, 30992);
  Enter(30813, L"2");
  std::vector<std::string> shown;
  // Opening the choice takes the thread's own processor time: a loaded machine does not count.
  const auto threadTime = [] {
    // This clock counts the processor time of the calling thread only, so both readings have to be
    // taken on the same thread: one in the callback before the press, one while the dialog is
    // open.
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
  };
  std::chrono::nanoseconds clicked{}, opening{};
  host().Dialogs().Expect("QDialogMassMaterial");
  // The dialog's state is recorded here, before the script chooses a thickness, because that
  // choice is what enables the button.
  host().Dialogs().Call([&](QWidget& dialog) {
    opening = threadTime() - clicked;
    const auto* types = dialog.findChild<QListWidget*>("lw_type");
    shown.push_back(types->currentItem() ? types->currentItem()->text().toStdString() : "");
    shown.push_back(types->isEnabled() ? "types open" : "types locked");
    shown.push_back(dialog.findChild<QComboBox*>("cb_gost")->isEnabled() ? "standards open" : "standards locked");
    shown.push_back(dialog.findChild<QPushButton*>("pb_edit")->isEnabled() ? "ok" : "no ok");
  });
  host().Dialogs().Choose("lw_thickness", L"3,0");
  host().Dialogs().Click("pb_edit");
  // Queued directly before the press, so the measured span covers the handling of the button up to
  // the open dialog and not the earlier events.
  At([&](CWeldSymbols&) { clicked = threadTime(); });
  Press(30823, 30888);
  double mass = 0;
  At([&](CWeldSymbols& w) { mass = w.GetDataPhysical().dMassPerMeterOfSeam; });
  RunToEnd();
#ifndef SEAMLINE_SANITIZED
  // The limit of 100 milliseconds is left out where SEAMLINE_SANITIZED is defined; the other
  // expectations still apply there.
  EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(opening).count(), 100);
#endif
  EXPECT_EQ(shown, (std::vector<std::string>{"С2", "types locked", "standards locked", "no ok"}));
  EXPECT_DOUBLE_EQ(mass, 0.0837);
  EXPECT_NE(host().ControlText(30823).find("value=0.0837"), std::string::npos) << host().ControlText(30823);
}

// A designation type the standard does not list: the type list stays open on its first row
// (which ships no table), the standard stays locked, and Cancel keeps the mass as it was.
TEST_F(WeldSymbolsHandlersTest, MassPerMetreOfAnUnlistedTypeOpensTheTypesOnTheFirstRow) {
  At([](CWeldSymbols& w) {
    w.GetTabPar()->lIndexTypeObozn = 0;
    w.GetTextSt().m_sStandart = L"ГОСТ 5264-80";
    w.GetTextSt().m_sTip = L"С99";
    // A mass that is neither zero nor a table value, so that a cancelled dialog which still wrote
    // something would be noticed.
    w.GetDataPhysical().dMassPerMeterOfSeam = 0.5;
  });
  Press(30688, 30788);
  Press(30816, 30992);
  Enter(30813, L"2");
  std::vector<std::string> shown;
  host().Dialogs().Expect("QDialogMassMaterial");
  host().Dialogs().Call([&](QWidget& dialog) {
    const auto* types = dialog.findChild<QListWidget*>("lw_type");
    // A list without a current row gives a null item; an empty string is recorded then and the
    // comparison below reports it.
    shown.push_back(types->currentItem() ? types->currentItem()->text().toStdString() : "");
    shown.push_back(types->isEnabled() ? "types open" : "types locked");
    shown.push_back(dialog.findChild<QComboBox*>("cb_gost")->isEnabled() ? "standards open" : "standards locked");
  });
  host().Dialogs().Reject();
  Press(30823, 30888);
  double mass = 0;
  At([&](CWeldSymbols& w) { mass = w.GetDataPhysical().dMassPerMeterOfSeam; });
  RunToEnd();
  EXPECT_EQ(shown, (std::vector<std::string>{"С1", "types open", "standards locked"}));
  EXPECT_DOUBLE_EQ(mass, 0.5);
  // The message names the standard and the type of the row joined by two colons, which shows that
  // the table was looked up for С1 and not for the designation's С99.
  EXPECT_EQ(MessageTexts(), (std::vector<std::wstring>{Text(30913) + L"ГОСТ 5264-80::С1"}));
}

TEST_F(WeldSymbolsHandlersTest, TheSizeGridAndTheLastDesignationsListReachTheirControls) {
  // A part thickness typed into the 3D size grid of a part goes into the seam's physical data.
  host().CreateDocument(vtapi::vtDocumentPart);
  // The last part of the value is the thickness with a decimal comma: 3,5 has to arrive as 3.5.
  Enter(30738, L"1 1 3,5");
  double thickness = 0;
  At([&](CWeldSymbols& w) { thickness = w.GetDataPhysical().dPartThickness; });
  RunToEnd();
  EXPECT_DOUBLE_EQ(thickness, 3.5);
  // The list's delete action removes the chosen entry of the last designations.
  host().CreateDocument(vtapi::vtDocumentDrawing);
  SetBits(&ParamLibCommand::lParCom1, 1 << 11, true);
  At([](CWeldSymbols& w) {
    w.SaveDataParamCreateWeld(0);
    w.GetCtrlWeldLast().UpdateDataParamCreateWeld();
  });
  // The entry must be chosen before the delete action is pressed, since the action works on the
  // current choice.
  host().QueueProcessEvent({Kind::SelectItem, 0, 0, 0, false, 30929, 0, {}});
  Press(30929, 2);
  RunToEnd();
  // The entry is stored as a file of its own, so deleting it from the list has to remove that file
  // from the disk.
  EXPECT_FALSE(std::filesystem::exists(GetPathLibConfigFile(CWeldSymbols::LastDesignationFileName(0, 0).c_str())));
}

// ---------------------------------------------------------------- menus

TEST_F(WeldSymbolsHandlersTest, MenuItemStatesFollowTheModeKindAndCursor) {
  // Rows that differ in one field show what an item depends on: 42152 is enabled for kind 0
  // without the intelligent mode's bit and disabled with it, and 42253 is enabled for kind 0 but
  // not for kind 4.
  struct Case {
    int32_t item;
    bool intellect;
    int32_t kind;
    bool enabled, checked;
  };
  const Case cases[] = {
      {42051, false, 0, true, true},  {42152, false, 0, true, false}, {42152, true, 0, false, false},
      {42204, true, 0, false, false}, {42252, false, 1, false, false}, {42253, false, 4, false, false},
      {42253, false, 0, true, false}, {42257, false, 0, true, true},  {42999, false, 0, true, false},
  };
  for (const Case& c : cases) {
    bool enabled = !c.enabled, checked = !c.checked;
    At([&](CWeldSymbols& w) {
      // The word is changed in memory during the run, not through the settings file, because the
      // item's state is asked for in the same callback. The assignment replaces the whole word, so
      // no other bit of it is left set.
      g_CSeamline->GetParLib().lParCom1 = c.intellect ? (1 << 31) : 0;
      w.GetTabPar()->lIndexTypeObozn = c.kind;
      w.GetTabPar()->bShowWndIAMessage = true;
      w.GetTabPar()->bTextObShowDoc = true;
      w.GetTextSt().m_sTip = L"С2";
      w.OnMenuCommandUpdate(nullptr, c.item, enabled, checked);
    });
    RunToEnd();
    EXPECT_EQ(enabled, c.enabled) << c.item << " " << c.intellect << " " << c.kind;
    EXPECT_EQ(checked, c.checked) << c.item;
  }
  // The host asks before it plays an item: no analysis from an ISO designation's menu.
  At([](CWeldSymbols& w) { w.GetTabPar()->lIndexTypeObozn = 4; });
  // Here the item goes through the host, while the table above calls the update handler directly;
  // the refusal therefore shows up in the transcript.
  Menu(30206, 42253);
  RunToEnd();
  EXPECT_TRUE(InTranscript("  [panel] menu item 42253 of control 30206 is not available")) << PanelLines();
}

// From 1234.56 item 42301 makes a whole number, 1235, and item 42302 keeps one decimal, 1234,6.
// Both round rather than cut off, and the text uses a comma.
TEST_F(WeldSymbolsHandlersTest, SeamLengthFromTheObjectLengthWithADecimalComma) {
  struct Case {
    int32_t item;
    std::wstring length;
  };
  for (const Case& c : {Case{42301, L"1235"}, Case{42302, L"1234,6"}}) {
    std::wstring length;
    At([](CWeldSymbols& w) {
      w.GetTabPar()->lIndexTypeObozn = 0;
      w.GetTabPar()->bCalculLenMassSvHov = true;  // the items serve the calculated length only
      w.GetDataPhysical().dLwObj = 1234.56;
      w.GetStrLenMassaWeld(false, true);
    });
    Menu(30688, c.item);
    At([&](CWeldSymbols& w) { length = w.GetTextSt().m_sLhov; });
    RunToEnd();
    EXPECT_EQ(length, c.length) << c.item;
  }
}

TEST_F(WeldSymbolsHandlersTest, CountAndSumItemsWarnOrDoNothing) {
  // ISO: no record to count; method 3 without mass: nothing to sum.
  int count = -1;
  At([](CWeldSymbols& w) {
    w.GetTabPar()->lIndexTypeObozn = 4;
    w.SetSummHov(3);
  });
  Menu(30200, 42152);
  // This callback sits between the two menu events: it reads the count left by the first item and
  // only then sets up kind 1 and method 3 for the second.
  At([&](CWeldSymbols& w) {
    count = w.GetSummHov();
    w.GetTabPar()->lIndexTypeObozn = 1;
    w.GetTabPar()->bCalculLenMassSvHov = true;
    w.GetDataPhysical().iMassMethod = 3;
    w.GetDataPhysical().dSeamMass = 0;
    w.GetStrLenMassaWeld(false, true);
  });
  Menu(30688, 42304);
  RunToEnd();
  EXPECT_EQ(count, 3);
  EXPECT_EQ(MessageTexts(), (std::vector<std::wstring>{Text(31584)}));
}

TEST_F(WeldSymbolsHandlersTest, AnItemOutsideTheMenusLeavesTheTextsAlone) {
  vtapi::IMacroObjectPtr macro = AddNumbered(0, 0, 0);
  // Fetches the text from the leader on every call, so the same helper serves both inside the run
  // and after it.
  const auto shelfText = [&] { return LeaderOf(macro)->GetText(vtapi::vtLeaderTextOnShelf)->GetStr(); };
  At([&](CWeldSymbols& w) {
    GiveLeader(w, macro, vtapi::vtLSRight);
    LeaderOf(macro)->GetText(vtapi::vtLeaderTextOnShelf)->SetStr(L"mark");
  });
  Menu(30206, 42399);
  std::wstring after;
  // Read between the two items: 42399 must leave the text as it was, while 42260 must replace it.
  // The second shows that the mark can be overwritten at all.
  At([&](CWeldSymbols&) { after = shelfText(); });
  Menu(30206, 42260);
  RunToEnd();
  EXPECT_EQ(after, L"mark");
  EXPECT_NE(shelfText(), L"mark");
}

// One menu item opens all three dialogs, each from a button of the one before, so their scripts
// are queued in the order of opening. A hidden setButton is what tells the list form of the
// numbering from the other.
TEST_F(WeldSymbolsHandlersTest, CountEditorAndNumberingDialogHandOverToEachOther) {
  std::vector<std::string> shown;
  // The counts editor's button opens the numbering as a list, whose button opens the editor again.
  host().Dialogs().Expect("QDialogEditCount");
  host().Dialogs().Call([&](QWidget&) { shown.push_back("count"); });
  host().Dialogs().Click("pb_edit");
  host().Dialogs().Expect("QDialogNumSvHov");
  host().Dialogs().Call([&](QWidget& numbering) {
    shown.push_back(numbering.findChild<QWidget*>("setButton")->isVisible() ? "numbering" : "numbering list");
  });
  host().Dialogs().Click("editCountButton");
  host().Dialogs().Expect("QDialogEditCount");
  host().Dialogs().Call([&](QWidget&) { shown.push_back("count"); });
  host().Dialogs().Click("pb_close");
  Menu(30200, 42153);
  RunToEnd();
  EXPECT_EQ(shown, (std::vector<std::string>{"count", "numbering list", "count"}));
}

// Clearing the designation text (42251) shows the cleared section again in its edit, with the
// density and mass per metre of the designation.
TEST_F(WeldSymbolsHandlersTest, ClearingTheTextShowsTheClearedSectionInItsEdit) {
  Press(30688, 30788);  // the calculation shows the mass options
  AnswerQuestion(false);
  Enter(30816, L"8");
  // Neither start value can come from the edit or the clearing, so a callback that did not run is
  // not mistaken for 8 or 0.
  double typed = -1, cleared = -1;
  At([&](CWeldSymbols& w) { typed = w.GetDataPhysical().dSection; });
  Menu(30206, 42251);
  At([&](CWeldSymbols& w) { cleared = w.GetDataPhysical().dSection; });
  RunToEnd();
  EXPECT_EQ(typed, 8);
  EXPECT_EQ(cleared, 0);
  const std::string edit = host().ControlText(30816);
  EXPECT_NE(edit.find("value=0"), std::string::npos) << edit;
  EXPECT_EQ(edit.find("value=8"), std::string::npos) << edit;
}

// ---------------------------------------------------------------- wheel and context panel

TEST_F(WeldSymbolsHandlersTest, TheWheelTurnsTheShelfOnlyWithCtrl) {
  vtapi::IMacroObjectPtr macro = AddNumbered(0, 0, 0);
  At([&](CWeldSymbols& w) {
    GiveLeader(w, macro, vtapi::vtLSRight);
    w.SetTypeEditCursor(1);  // the shelf turns while the leader's points are edited
    w.SetTypeRunCursor(2);
  });
  // The two wheel events differ only in the seventh field, 0 here and 2 below for Ctrl. The
  // direction is read between them, so a turn made without Ctrl would be seen.
  host().QueueProcessEvent({Kind::Wheel, 0, 0, 0, false, 120, 0, {}});
  vtapi::vtShelfDirectionEnum unturned = vtapi::vtLSNone;
  At([&](CWeldSymbols&) { unturned = LeaderOf(macro)->GetShelfDirection(); });
  host().QueueProcessEvent({Kind::Wheel, 0, 0, 0, false, 120, 2, {}});
  RunToEnd();
  EXPECT_EQ(unturned, vtapi::vtLSRight);
  // The expected direction comes from the library's own rotation function, so the test checks that
  // one step is made and leaves the order of directions to that function.
  EXPECT_EQ(LeaderOf(macro)->GetShelfDirection(), CSeamline::GetRotateShelfDirection(vtapi::vtLSRight, true));
}

TEST_F(WeldSymbolsHandlersTest, TheContextPanelHoldsTheKindsControlsInOrder) {
  // The settings are fixed first, so that the expected list does not depend on what the settings
  // file held before.
  SetBits(&ParamLibCommand::lParCom, 1 << 4, false);
  Settings([](ParamLibCommand& p) { p.lIndexTip = 0; });
  host().QueueProcessEvent({Kind::ContextMenu, 10, 10, 0, false, 0, 0, {}});
  RunToEnd();
  const auto& transcript = host().Transcript();
  const auto found = std::ranges::find_if(transcript, [](const std::string& line) {
    return line.starts_with("  [panel] context panel");
  });
  ASSERT_NE(found, transcript.end());
  std::vector<std::string> ids;
  std::istringstream lines(*found);
  std::string line;
  // The panel is a single transcript entry of several lines; the first is its heading and is
  // dropped here.
  std::getline(lines, line);
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string kind, id;
    words >> kind >> id;
    // A separator has no id, so its own word stands in for it. This keeps its place in the list,
    // and the comparison covers the grouping as well as the order.
    ids.push_back(kind == "separator" ? kind : id);
  }
  EXPECT_EQ(ids, (std::vector<std::string>{"30209", "separator", "30195", "30169", "30688", "separator", "30187"}))
      << *found;
}

// The side buttons turn the half arrow of the model's leader as of a drawing's.
TEST_F(WeldSymbolsHandlersTest, TheSideButtonsTurnTheModelLeadersArrow) {
  // Bit 4 is cleared because, when set, it keeps the arrow apart from the side buttons and the
  // presses would not turn it.
  SetBits(&ParamLibCommand::lParCom, 1 << 4, false);
  host().CreateDocument(vtapi::vtDocumentPart);
  std::vector<vtapi::vtArrowTypeEnum> arrows;
  const auto read = [&](CWeldSymbols& w) {
    // Without a model leader the enumeration's zero value is recorded, so the test ends in a
    // readable mismatch and not in a null access.
    arrows.push_back(w.GetBaseLeader3D() ? w.GetBaseLeader3D()->GetArrowType() : vtapi::vtArrowTypeEnum{});
  };
  Press(30195, 30198);
  At(read);
  Press(30195, 30196);
  At(read);
  RunToEnd();
  EXPECT_EQ(arrows, (std::vector<vtapi::vtArrowTypeEnum>{vtapi::vtDownHalfArrow, vtapi::vtUpHalfArrow}))
      << PanelLines();
}

// The mode's switch on the panel starts the intelligent mode and ends it.
TEST_F(WeldSymbolsHandlersTest, TheIntelligentModeSwitchStartsAndEndsTheMode) {
  // This is bit 31 of lParCom1, without which the mode is not created. The constant does not fit a
  // signed 32-bit integer, hence the cast.
  SetBits(&ParamLibCommand::lParCom1, static_cast<int32_t>(0x80000000u), true);
  // Both flags start opposite to the expected result, and the mode is looked at after each switch
  // within one run, so the second value shows that it ended before the command did.
  bool started = false, ended = true;
  Enter(31049, L"1");
  At([&](CWeldSymbols& w) { started = w.GetIntellect() != nullptr; });
  Enter(31049, L"0");
  At([&](CWeldSymbols& w) { ended = w.GetIntellect() == nullptr; });
  RunToEnd();
  EXPECT_TRUE(started) << PanelLines();
  EXPECT_TRUE(ended);
}

}  // namespace
}  // namespace seamline::test

