// The panel line and the report of a designation's seam length and mass, the reset and the
// seam count.
#include <QTableWidget>

#include "SLConfigFiles.h"
#include "SqlScript.h"
#include "WeldSymbolsFixture.h"

namespace seamline::test {
namespace {

// Cases call Prepare(200) before they touch Command() or Tab(), then write the tab and physical
// data in place and read back a returned text or the same data. SetUp leaves an empty drawing in
// drawing_, so a case can place designations in it before the command starts.
class WeldSymbolsLengthMassTest : public WeldSymbolsTest {
 protected:
  void SetUp() override {
    WeldSymbolsTest::SetUp();
    drawing_ = host().CreateDocument(vtapi::vtDocumentDrawing);
  }
  // A command prepared in the drawing, with a leader of that many branches.
  CWeldSymbols& WithBranches(int count) {
    // A fatal ASSERT cannot be used here, because it expands to a plain return and this helper
    // returns a reference. A failed Prepare is therefore recorded and the helper goes on.
    EXPECT_TRUE(Prepare(200));
    vtapi::IMacroObjectPtr macro = AddDesignation(drawing_, DesignationRecord(0));
    vtapi::IBranchsPtr branches = LeaderOf(macro);
    // For three branches the ends lie at x = 0, 10 and 20, all at y = -20.
    for (int i = 0; i < count; ++i) branches->AddBranch(10.0 * i, -20);
    // The macro is set only around CreateEditLeader2D, which takes the leader from it. Clearing it
    // afterwards keeps the later counts from running with a designation under edit.
    Command().m_editMacro = macro;
    Command().CreateEditLeader2D();
    Command().m_editMacro = nullptr;
    return Command();
  }
  vtapi::IVeltraDocumentPtr drawing_;
};

TEST_F(WeldSymbolsLengthMassTest, WithoutLengthCalculationTheDrawingShowsTheShortTexts) {
  ASSERT_TRUE(Prepare(200));
  Tab().bCalculLenMassSvHov = false;
  // With the calculation off, the first argument alone chooses between the two fixed texts. No
  // length or mass enters them.
  EXPECT_EQ(Command().GetStrLenMassaWeld(false, true), Text(30910));
  EXPECT_EQ(Command().GetStrLenMassaWeld(true, true), Text(30917));
}

TEST_F(WeldSymbolsLengthMassTest, ManualMassWithoutDesignationLengthShowsLsDash) {
  ASSERT_TRUE(Prepare(200));
  Tab().bCalculLenMassSvHov = true;
  DATA_PHYSICAL_OBJ& p = Command().GetDataPhysical();
  p.iMassMethod = 3;
  p.dSeamMass = 0.25;
  p.dLwSeam = 120;
  // Method 3 uses a pattern with three values: the mass, a length label and the seam length. Since
  // the designation has no length of its own, the label is "Ls(-)" with a dash in place of a
  // number.
  EXPECT_EQ(Command().GetStrLenMassaWeld(false, true), fmt::format(fmt::runtime(Text(31102)), 0.25, L"Ls(-)", 120.0));
  p.iMassMethod = 1;
  // Method 1 uses a pattern without the label, so only 0.25 and 120 are filled in.
  EXPECT_EQ(Command().GetStrLenMassaWeld(false, true), fmt::format(fmt::runtime(Text(30223)), 0.25, 120.0));
  // Same method and numbers as before; only this flag moves the text to pattern 31577.
  Tab().bInputLenMassSvHov = true;
  EXPECT_EQ(Command().GetStrLenMassaWeld(false, true), fmt::format(fmt::runtime(Text(31577)), 0.25, 120.0));
}

TEST_F(WeldSymbolsLengthMassTest, ReportMarksTheMassNotCountedAndNamesTheIdenticalSeamsNumber) {
  // The numbered standard-seam designation the identical seams refer to.
  ParamMacroObozn record = DesignationRecord(0);
  // This 7 is what ties the record to the SetNumHov(7) call below, and it comes back in the report
  // as "№7".
  record.unOb.stParGost.iNumHov = 7;
  Put(record.unOb.stParGost.wsStandart, L"ГОСТ 5264-80");
  Put(record.unOb.stParGost.wsTip, L"С2");
  AddDesignation(drawing_, record);
  ASSERT_TRUE(Prepare(200));
  Tab().bCalculLenMassSvHov = true;
  Tab().lIndexTypeObozn = 2;
  Command().SetNumHov(7);
  DATA_PHYSICAL_OBJ& p = Command().GetDataPhysical();
  p.iMassMethod = 3;  // entered by hand: the report recalculates nothing
  p.dSeamMass = 0.5;
  const std::wstring report = Command().GetStrLenMassaWeld(true, false);
  const std::wstring line = Text(31401) + L"№7 ";
  // Position 0 means that the report begins with the line naming the seam number, not merely that
  // it contains it.
  EXPECT_EQ(report.find(line), 0u) << report;
  std::wstring mass = fmt::format(fmt::runtime(Text(30730)), 0.5);
  // A mass that is not counted is written with U+2260 instead of the equals sign, followed by text
  // 31279. The expected text comes from the same pattern as the counted one, so a change of
  // wording in the resource does not break the check.
  std::replace(mass.begin(), mass.end(), L'=', L'\u2260');
  EXPECT_NE(report.find(mass + Text(31279)), std::wstring::npos) << report;
  // With the second argument true the equals sign stays and the note 31279 is gone.
  const std::wstring counted = Command().GetStrLenMassaWeld(true, true);
  EXPECT_NE(counted.find(fmt::format(fmt::runtime(Text(30730)), 0.5)), std::wstring::npos) << counted;
  EXPECT_EQ(counted.find(Text(31279)), std::wstring::npos);
}

TEST_F(WeldSymbolsLengthMassTest, BranchFollowingTheCursorIsNoSeam) {
  CWeldSymbols& command = WithBranches(3);
  EXPECT_EQ(command.GetCountCreateObozn(true), 3);
  EXPECT_EQ(command.GetCountCreateObozn(false), 3);
  command.SetTypeEditCursor(2);  // adding branches
  // One of the three branches still hangs on the cursor, so the false form gives 3 - 1 = 2. The
  // true form counts the leader's branches as they are.
  EXPECT_EQ(command.GetCountCreateObozn(false), 2);
  EXPECT_EQ(command.GetCountCreateObozn(true), 3);
  command.SetTypeEditCursor(0);
  // The run cursor has the same effect on its own: the edit cursor is back at 0, yet one branch is
  // still left out.
  command.SetTypeRunCursor(3);
  EXPECT_EQ(command.GetCountCreateObozn(false), 2);
  command.ClearBaseLeader();
  EXPECT_EQ(command.GetCountCreateObozn(true), 0);
}

TEST_F(WeldSymbolsLengthMassTest, ResetKeepsTheSectionOfAConstructionElementOnly) {
  struct Case {
    int32_t kind, link;
    bool initEdit;
    double section;
  };
  // The section 4.5 survives only in the rows with kind 0 and link 1, with initEdit either true or
  // false. Kind 0 without the link loses it, and so does kind 1.
  for (const Case& c : {Case{1, 0, true, 0}, Case{0, 1, true, 4.5}, Case{0, 0, true, 0}, Case{0, 1, false, 4.5}}) {
    ASSERT_TRUE(Prepare(200));
    Tab().lIndexTypeObozn = c.kind;
    Command().GetTextSt().m_iTypeSvz = c.link;
    // Taken anew in each pass, after Prepare, so the values below go into the data of the command
    // just prepared.
    DATA_PHYSICAL_OBJ& p = Command().GetDataPhysical();
    p.dSection = 4.5;
    p.dLwSeam = 10;
    p.dSeamMass = 1;
    p.iCountLayers = 3;
    p.dSeamSize3D = 6;
    Command().ResetParamLenAndMassMatSeam(c.initEdit);
    EXPECT_EQ(p.dSection, c.section) << c.kind << c.link << c.initEdit;
    // One sum covers three fields that started as 10, 1 and 6. It proves each of them zero as long
    // as none can turn negative.
    EXPECT_EQ(p.dLwSeam + p.dSeamMass + p.dSeamSize3D, 0.0);
    // The layer count goes back to one, not to zero like the sizes.
    EXPECT_EQ(p.iCountLayers, 1);
  }
}

// A reset keeps the 3D sizes the designation's variables give.
TEST_F(WeldSymbolsLengthMassTest, ResetDerivesTheSizesOfTheVariablesAgain) {
  ASSERT_TRUE(Prepare(200));
  Tab().lIndexTypeObozn = 0;
  ParamTipVariable& variables = Command().GetTextSt().stPTV_;
  // Emptied first, so that the pair "k" = "5" is the only source of a size.
  variables = {};
  Put(variables.parF1[0], L"k");
  Put(variables.parF1[1], L"5");
  DATA_PHYSICAL_OBJ& p = Command().GetDataPhysical();
  // The old 9 shows that the reset really derives the size: a value left alone would stay 9, and a
  // plain clearing would give 0.
  p.dSeamSize3D = 9;
  Command().ResetParamLenAndMassMatSeam(true);
  EXPECT_DOUBLE_EQ(p.dSeamSize3D, 5);
  EXPECT_DOUBLE_EQ(p.dSeamSize3D1, 5) << "a leg without a second value";
}

// The joint button of the panel takes the joint's section, the class's density and mass per
// metre, and starts the count of identical seams afresh. The joint С2 of the data copy carries a
// section variable linked to the designation (12.5 mm² in every row).
TEST_F(WeldSymbolsLengthMassTest, TheJointButtonTakesSectionDensityAndResetsTheCount) {
  // The column default also fills the rows that already exist, so whichever size row the dialog
  // picks yields 12.5. The change is made before Prepare, ahead of any reading by the command.
  ExecuteSql(std::filesystem::path(ToUtf8(GetSysPathSeamline(L"ГОСТ 5264-80/", true))) / "ГОСТ 5264-80.db",
             "INSERT INTO Peremen VALUES ('С2', 'Ss', 'Площадь сечения шва', 2, 9, 0);"
             "ALTER TABLE \"С2\" ADD COLUMN \"Ss_strf\" TEXT DEFAULT '12.5';");
  ASSERT_TRUE(Prepare(200));
  Tab().lIndexTypeObozn = 0;
  Tab().bCalculLenMassSvHov = true;
  Tab().iSvzRazmerObozn = 1;  // the sizes linked to the designation
  CTextOboznSvHov& text = Command().GetTextSt();
  text.m_sStandart = L"ГОСТ 5264-80";
  text.m_sTip = L"С2";
  DATA_PHYSICAL_OBJ& p = Command().GetDataPhysical();
  // The density, the mass per metre and the count of 4 are starting values that the button has to
  // replace; without them an untouched field could pass unnoticed.
  p.dSeamDensity = 0.5;
  p.dMassPerMeterOfSeam = 9;
  Command().SetCountHov(4, false);
  // The dialog's steps are queued in advance, because RunWeldSetParam opens the dialog and returns
  // only after it is closed.
  host().Dialogs().Expect("QDialogPodbor");  // the joint selection comes first
  host().Dialogs().Call([](QWidget& dialog) {  // the first size row of the joint
    QTableWidget* rows = dialog.findChild<QTableWidget*>("tableWidget");
    ASSERT_GT(rows->rowCount(), 0);
    rows->setCurrentCell(0, 0);
    // In Qt, setCurrentCell does not emit cellClicked, which comes from a mouse click, so the
    // signal is sent by hand.
    emit rows->cellClicked(0, 0);
  });
  host().Dialogs().Click("okButton");
  EXPECT_TRUE(Command().RunWeldSetParam(true)) << (host().Messages().empty() ? std::string() : ToUtf8(host().Messages().front().text));
  EXPECT_DOUBLE_EQ(p.dSection, 12.5);
  // The expected values are asked from the command, so the check follows the initial density and
  // mass per metre instead of repeating their numbers.
  EXPECT_DOUBLE_EQ(p.dSeamDensity, Command().GetInitDensityOrMassPerMeter(true));
  EXPECT_DOUBLE_EQ(p.dMassPerMeterOfSeam, Command().GetInitDensityOrMassPerMeter(false));
  EXPECT_EQ(Command().GetSummHov(), 0);
}

// The length menu names the object length and is enabled where it applies.
TEST_F(WeldSymbolsLengthMassTest, TheLengthMenuNamesTheObjectLength) {
  ASSERT_TRUE(Prepare(200));
  Tab().lIndexTypeObozn = 0;
  Tab().bCalculLenMassSvHov = true;
  Command().GetDataPhysical().dLwObj = 123.46;
  // Called for its side effect: building the text also refreshes the menu. That is why the call is
  // repeated after each change of the tab data below.
  Command().GetStrLenMassaWeld(false, true);
  vtapi::IMenuPtr& menu = Command().GetCtrlMassLength().GetPreviewTextMenu();
  ASSERT_TRUE(menu);
  // The same length is offered with two roundings: 123.46 becomes "123" without decimals and
  // "123.5" with one.
  EXPECT_EQ(menu->GetItemCaption(42301), Text(31138) + L"123" + Text(30183));
  EXPECT_EQ(menu->GetItemCaption(42302), Text(31138) + L"123.5" + Text(30183));
  EXPECT_TRUE(menu->IsItemEnabled(42301));
  EXPECT_FALSE(menu->IsItemEnabled(42303)) << "only for a designation made from a 3D one";
  EXPECT_TRUE(menu->IsItemEnabled(42304));
  Tab().lIndexTypeObozn = 2;
  Command().GetStrLenMassaWeld(false, true);
  EXPECT_FALSE(menu->IsItemEnabled(42304));
  Tab().lIndexTypeObozn = 0;
  Tab().bCalculLenMassSvHov = false;
  Command().GetStrLenMassaWeld(false, true);
  EXPECT_FALSE(menu->IsItemEnabled(42301));
}

// The report of an ISO seam of n elements: the element length, the distance in millimetres
// (inches converted) and the count.
TEST_F(WeldSymbolsLengthMassTest, TheReportOfAnIsoSeamNamesLengthDistanceAndCount) {
  ASSERT_TRUE(Prepare(200));
  Tab().lIndexTypeObozn = 5;
  Tab().bCalculLenMassSvHov = true;
  CTextOboznSvHovISO& iso = Command().GetTextISO();
  iso.m_CParamHov1Up.m_iOsnZnak = 2;
  iso.m_CParamHov1Up.m_sDlinaHov = L"2";
  iso.m_CParamHov1Up.m_sHagElemHov = L"4";
  iso.m_CParamHov1Up.m_sNElemHov = L"3";
  iso.m_bDuim = true;
  const std::wstring report = Command().GetStrLenMassaWeld(true, true);
  const std::wstring unit = L" " + Text(30183) + L"\n";
  // Inches are converted with 25.4: 2 x 25.4 = 50.8 for the element and 4 x 25.4 = 101.6 for the
  // distance. The count 3 is not a length and stays as entered.
  EXPECT_NE(report.find(Text(31402) + L"50.8" + unit), std::wstring::npos) << report;
  EXPECT_NE(report.find(Text(31403) + L"101.6" + unit), std::wstring::npos) << report;
  EXPECT_NE(report.find(Text(31404) + L"3\n"), std::wstring::npos) << report;
}

TEST_F(WeldSymbolsLengthMassTest, IntermittentSeamLengthAndTheMassFloor) {
  ASSERT_TRUE(Prepare(200));
  Tab().bCalculLenMassSvHov = true;
  Command().GetTextSt().m_sLhov = L"50";
  Command().GetTextSt().m_sHag = L"100";
  Command().GetArrLenObj().push_back({nullptr, 420});
  DATA_PHYSICAL_OBJ& p = Command().GetDataPhysical();
  p.iMassMethod = 2;
  p.dMassPerMeterOfSeam = 0.00025;
  Command().CalculateLengthAndMassMaterialSeam(false);
  EXPECT_EQ(p.dLwObj, 420);
  // The 420 mm object holds four full steps of 100 with 50 of seam each, and the remaining 20 is
  // shorter than a seam and counts whole: 4 x 50 + 20 = 220.
  EXPECT_EQ(p.dLwSeam, 220);
  EXPECT_EQ(p.dSeamMass, 1e-4);  // 0.000055 kg is raised to 0.0001
  // 0.22 m x 0.00002 = 0.0000044 kg. A mass this small is not raised to 0.0001, unlike the
  // 0.000055 above, so the floor does not reach down to the smallest values.
  p.dMassPerMeterOfSeam = 0.00002;
  Command().CalculateLengthAndMassMaterialSeam(false);
  EXPECT_NEAR(p.dSeamMass, 0.0000044, 1e-12);
}

}  // namespace
}  // namespace seamline::test
