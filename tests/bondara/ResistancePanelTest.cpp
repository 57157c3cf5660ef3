// The spot-weld process's panel on a lap joint (a strip lying along a sheet), driven as the
// host's panel drives it: the six tabs and their controls, the visibility rules, and what each
// command and changed value does to the joint.
#include <charconv>
#include <functional>
#include <regex>
#include <sstream>

#include "Frame/SeamlineModule.h"
#include "Resistance/vp_resistance_joint.h"
#include "WeldingFixture.h"
#include "hlp22/VeltraApplModel.h"
#include "kernel/MathConstants.h"
#include "res/ResourceIds.h"
#include "veltra/Scenario.h"

namespace bondara::test {
namespace {

// Without a precision argument, to_chars writes the fewest digits that read back as the same
// double, and it does so whatever the locale. It adds no terminating zero, so the string must end
// at result.ptr. A 32-byte buffer is enough for the shortest form of a double.
std::string Shortest(double value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// Each test calls Start itself, then works on one running process in two ways: text steps go
// through the host as a user's actions, while calls on Editor() change the joint behind the panel.
// After the second kind the panel has to be brought up to date with updateControls before its
// controls are read.
class ResistancePanelTest : public WeldingCodeTest {
 protected:
  void SetUp() override {
    WeldingCodeTest::SetUp();
    document_ = host().CreateDocument(vtapi::vtDocumentAssembly, L"Нахлёстка");
    host().AddPlate(document_, L"Лист", MbPlacement3D(), 200, 60, 2);
    // The strip stands on the sheet's top face: the sheet is 2 thick, so the strip fills z from 2
    // to 4, and y from 30 to 60. The part of the sheet with y below 30 stays uncovered and can be
    // picked from above.
    host().AddPlate(document_, L"Накладка", MbPlacement3D({0, 30, 2}, {0, 0, 1}, {1, 0, 0}), 200, 30, 2);
  }
  void TearDown() override {
    // The host ends the process while process_ still holds it; only then is the pointer dropped,
    // and the base fixture is torn down last.
    host().EndProcess3D();
    process_.reset();
    WeldingCodeTest::TearDown();
  }
  void Start() {
    process_ = std::make_shared<ResistanceJointVisualProcess>(std::make_shared<WeldingMng>(document_));
    // ASSERT_TRUE may only stand in a function returning void, so Start reports a failure through
    // the test and not through a result. runProcess is called only when init succeeded.
    ASSERT_TRUE(process_->init() && process_->runProcess());
  }
  // What the steps printed; the icon font of the buttons, which depends on the installation, left out.
  std::string Run(const std::string& steps) {
    std::ostringstream out;
    veltra::Scenario scenario(host(), out);
    // A failing step is reported together with everything printed up to it; the method still
    // returns that text, since EXPECT does not leave the function.
    EXPECT_TRUE(scenario.RunText(steps)) << out.str();
    // Compiled once and kept for later calls. The leading space belongs to the match, so a button
    // printed as 'glyph 57393 font "X" tip' becomes 'glyph 57393 tip', the form the expected texts
    // have.
    static const std::regex font(" font \"[^\"]*\"");
    return std::regex_replace(out.str(), font, "");
  }
  // The printed line of the control, empty when the panel does not show it.
  std::string Line(int32_t id) {
    std::istringstream lines(Run("print\n"));
    // The space before and the quote after keep the number from matching inside a longer one or as
    // a button number, which is followed by a bracket: 10560 matches in 'edit-real 10560 "Шаг
    // точек"', while 'button 10546(glyph' is never taken for a control.
    const std::string key = " " + std::to_string(id) + " \"";
    for (std::string line; std::getline(lines, line);)
      if (line.find(key) != std::string::npos) return line;
    // An empty result makes a later find return npos, so a hidden control fails a check that
    // expects text in its line.
    return {};
  }
  vtapi::IPropertyControlPtr Control(int32_t id) { return process_->getProcessTool().getPropertyControl(id); }
  // A control that does not exist counts as hidden as well. That every control of the panel exists
  // is settled by the first test, which asserts each pointer.
  bool Visible(int32_t id) {
    const vtapi::IPropertyControlPtr control = Control(id);
    return control && control->IsVisible();
  }
  void Check(int32_t id, bool checked) { vtapi::IPropertyCheckBoxPtr(Control(id))->SetChecked(checked); }
  ResistanceCompObjVisualEditor& Editor() { return process_->getCompObjEditor(); }
  size_t Singles() { return Editor().getActiveObjs().size(); }
  ResistanceSingleObjModel& Model(size_t position) {
    return *std::next(Editor().getActiveObjs().begin(), static_cast<std::ptrdiff_t>(position))->second.m_maker->getPrimaryModel();
  }
  // A mark the panel's refresh overwrites: the name field shows the joint's name again.
  void MarkPanel() { vtapi::IPropertyEditPtr(Control(IDS_WELDING_NAME_EDIT))->SetStrValue(L"(not refreshed)"); }
  bool Refreshed() { return vtapi::IPropertyEditPtr(Control(IDS_WELDING_NAME_EDIT))->GetStrValue() != L"(not refreshed)"; }

  // A point and a viewing direction: (100, 45, 4) lies on the strip's top face, as 45 is between
  // 30 and 60 and the top is at 2 + 2 = 4, and the ray looks straight down.
  const std::string kPickStrip = "pick 100 45 4 0 0 -1\n";
  // At y = 10 the ray passes beside the strip, whose edge is at 30, and meets the sheet's top face
  // at z = 2.
  const std::string kPickSheet = "pick 100 10 2 0 0 -1\n";
  vtapi::IVeltraDocumentPtr document_;
  std::shared_ptr<ResistanceJointVisualProcess> process_;
};

TEST_F(ResistancePanelTest, TheSixTabsInOrderCarryEveryControlWithItsKindRangeAndFirstSetting) {
  Start();
  const std::string panel = Run("print\n");
  size_t at = 0;
  for (int32_t tab : {IDS_WELDING_TAB_NAME, IDT_TRAJECTORIES_TAB_NAME, IDT_SECTION_TAB_NAME, IDT_ADDITIONAL_TAB_NAME,
                      IDT_LEADER_LINE_TAB_NAME, IDT_PROPERTY_TAB}) {
    const std::string caption = "tab \"" + vtapi::WideToUtf8(process_->getProcessTool().text(tab)) + "\"";
    // The search starts behind the previous caption, so a tab that is present but printed too
    // early is not found. This is what checks the order as well as the presence.
    const size_t found = panel.find(caption, at);
    ASSERT_NE(found, std::string::npos) << caption << " after position " << at << "\n" << panel;
    at = found + caption.size();
  }
  EXPECT_NE(panel.find("panel \"" + vtapi::WideToUtf8(LoadString(IDS_RESISTANCE_PROCESS_CAPTION)) + "\""), std::string::npos);

  struct Row {
    int32_t id;
    vtapi::ControlTypeEnum kind;
    std::string shown;  // printed with the control while it is shown; empty: hidden at first
  };
  // The limits are composed from the kernel's own constants, so the expected text follows them; 5
  // is the diameter the panel starts with.
  const std::string diameterRange = "value=5 range=" + Shortest(Math::minRadius) + ".." + Shortest(Math::maxRadius);
  // The texts are fragments looked up in the control's printed line, so each row fixes only the
  // part that matters. An empty text also sets the expected visibility to hidden.
  const Row rows[] = {
      {IDC_WELDED_PARTS_LIST, vtapi::vtControlEditList, "deletion tool-bar: 2("},
      {IDS_WELDING_METHOD_BTNS, vtapi::vtControlMultiButton,
       "type=2 button 10543(glyph 57393 tip \"По поверхностям\" checked) button 10544(glyph 57396"},
      {IDC_WELD_OBJS_1_LIST, vtapi::vtControlEditList, "deletion tool-bar: 2("},
      {IDS_RESISTANCE_CONTACT_PLANE, vtapi::vtControlEditCheckBox,
       "value=\"\" check-part=\"\" unchecked side 10569(glyph 63245 tip \"Изменить направление нормали\")"},
      {IDC_SECTION_WAY, vtapi::vtControlMultiButton,
       "button 10546(glyph 57394 tip \"Точечная сварка\" checked) button 10549(glyph 57395"},
      {IDS_RESISTANCE_SPOT_DIAMETER_EDIT, vtapi::vtControlEditInt, diameterRange + " predefined="},
      {IDC_RESISTANCE_TRANSFER_TO_CONTACT_SURFACE, vtapi::vtControlCheckBox, "unchecked style=0"},
      {IDB_ARRANGE_METHOD_SWITCHER, vtapi::vtControlListStr, "items=[*\"Равномерно\"]"},
      {IDC_SHOW_SEAMS_CHECK, vtapi::vtControlCheckBox, "unchecked style=1"},
      {IDC_SEAMS_LIST, vtapi::vtControlListStr, ""},
      {IDS_RESISTANCE_PLACEMENT_BTNS, vtapi::vtControlMultiButton, "button 10562(glyph 57399 tip \"По количеству\" checked)"},
      {IDS_RESISTANCE_POINT_COUNT_EDIT, vtapi::vtControlEditInt, "value=10 range=0..2147483647"},
      {IDS_RESISTANCE_STEP_LENGTH_EDIT, vtapi::vtControlEditReal, ""},
      {IDC_RESISTANCE_AUTO_DEPTH_CHECK_BOX, vtapi::vtControlCheckBox, "checked style=1"},
      {IDC_EDIT_BEGIN_DEPTH, vtapi::vtControlEditLength, ""},
      {IDC_EDIT_END_DEPTH, vtapi::vtControlEditLength, ""},
      {IDB_SWITCH_VALUES_BTN, vtapi::vtControlMultiButton, "type=0 button 10246(glyph 63010"},
      {IDC_CREATE_OBJ2D_CHECK_BOX, vtapi::vtControlCheckBox, "unchecked"},
      {IDS_PLANE_OBJECT_EDIT, vtapi::vtControlEditCheckBox, ""},
      {IDC_DESIGNATION_TYPE, vtapi::vtControlMultiButton, ""},
      {IDC_WELD_SYMBOL_EDIT, vtapi::vtControlPreviewText, ""},
      {IDS_WELDING_NAME_EDIT, vtapi::vtControlEditStr, "value=\"Контактная сварка:1\""},
      {IDP_OPTION_COLOR, vtapi::vtControlColor, "colour=#000000"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.id);
    const vtapi::IPropertyControlPtr control = Control(row.id);
    // Hidden controls have to exist too: they are created with the panel and only switched
    // invisible. The assertion also protects the calls on the pointer below.
    ASSERT_TRUE(control);
    EXPECT_EQ(control->GetControlType(), row.kind);
    EXPECT_EQ(control->IsVisible(), !row.shown.empty());
    if (!row.shown.empty()) {
      EXPECT_NE(Line(row.id).find(row.shown), std::string::npos) << Line(row.id);
    }
  }
  // The glyphs of the U and V buttons wait in the reference list's tool bar; the step takes
  // values from 0.01 once placement by step shows it.
  Run(kPickStrip + "select 10030 0\n");
  // Depends on the entry selected by the step just before; without a selected entry the two
  // buttons are not printed.
  EXPECT_NE(Line(IDC_WELD_OBJS_1_LIST).find("10581(glyph 59240 tip \"Точки вдоль направления U\" checked) 10582(glyph 59241"),
            std::string::npos)
      << Line(IDC_WELD_OBJS_1_LIST);
  Run("control 10561 10563\n");
  // The step field was hidden under placement by count, and Line finds it only because button
  // 10563 has just switched the placement.
  EXPECT_NE(Line(IDS_RESISTANCE_STEP_LENGTH_EDIT).find("range=0.01..2147483647"), std::string::npos);
  Run("value 10053 1\n");
  EXPECT_NE(Line(IDC_WELD_SYMBOL_EDIT).find("preview 10022"), std::string::npos) << "shown with the 2D designation";
}

TEST_F(ResistancePanelTest, TheVisibilityRulesFollowMethodSectionPlacementSingleSeamAndDesignation) {
  Start();
  Run(kPickStrip);
  // A case names controls by id in shown and hidden, and looks for the texts of printed and
  // notPrinted in the whole panel. The texts cover what visibility cannot tell, such as a tab, a
  // disabled state or a button inside a control.
  struct Case {
    const char* name;
    std::function<void()> set;
    std::vector<int32_t> shown, hidden;
    std::vector<std::string> printed, notPrinted;
  };
  const Case cases[] = {
      {"spots at points: no additional tab, the seam button disabled",
       [&] { Editor().setMethodType(rmt_ByPointes); },
       {},
       {},
       {"10549(glyph 57395 tip \"Шовная сварка\" disabled)"},
       {"tab \"Дополнительно\""}},
      {"a resistance seam: no placement, count, step or automatic depth, both depths",
       [&] { Editor().setSectionWay(rsw_Seam); },
       {IDC_EDIT_BEGIN_DEPTH, IDC_EDIT_END_DEPTH},
       {IDS_RESISTANCE_PLACEMENT_BTNS, IDS_RESISTANCE_POINT_COUNT_EDIT, IDS_RESISTANCE_STEP_LENGTH_EDIT,
        IDC_RESISTANCE_AUTO_DEPTH_CHECK_BOX},
       {"tab \"Дополнительно\"", "10549(glyph 57395 tip \"Шовная сварка\" checked)"},
       {}},
      {"spots by count: the count, no step, automatic depths hide both",
       [] {},
       {IDS_RESISTANCE_POINT_COUNT_EDIT, IDC_RESISTANCE_AUTO_DEPTH_CHECK_BOX},
       {IDS_RESISTANCE_STEP_LENGTH_EDIT, IDC_SEAMS_LIST, IDC_EDIT_BEGIN_DEPTH, IDC_EDIT_END_DEPTH},
       {},
       {}},
      {"single-seam editing by count shows the step disabled and the spot list",
       [&] {
         // Single-seam editing brings up the step and the spot list; switching automatic depth off
         // is a separate change, needed because automatic depths hide the begin depth.
         Editor().setEditSingleSeam(true);
         Editor().setAutoDepth(false);
       },
       {IDS_RESISTANCE_STEP_LENGTH_EDIT, IDC_SEAMS_LIST, IDC_EDIT_BEGIN_DEPTH},
       {},
       {"edit-real 10560 \"Шаг точек\" disabled"},
       {}},
      {"spots by step: the step enabled, no count",
       [&] { Editor().setPlacementType(rpt_ByStep); },
       {IDS_RESISTANCE_STEP_LENGTH_EDIT},
       {IDS_RESISTANCE_POINT_COUNT_EDIT},
       {},
       {"edit-real 10560 \"Шаг точек\" disabled"}},
      {"no 2D object: no designation plane, type buttons or preview",
       [] {},
       {},
       {IDS_PLANE_OBJECT_EDIT, IDC_DESIGNATION_TYPE, IDC_WELD_SYMBOL_EDIT},
       {},
       {"10581(", "10582("}},
      {"a 2D object shows them",
       [&] { Editor().setCreateObj2D(true); },
       {IDS_PLANE_OBJECT_EDIT, IDC_DESIGNATION_TYPE, IDC_WELD_SYMBOL_EDIT},
       {},
       {},
       {}},
      {"U and V with an entry selected on faces",
       [&] { process_->setSelectedWeldObj(0); },
       {},
       {},
       {"10581(glyph 59240", "10582(glyph 59241"},
       {}},
      {"no U and V along curves",
       [&] {
         // The selection is the same as in the case before, so only the method accounts for the
         // missing buttons.
         process_->setSelectedWeldObj(0);
         Editor().setMethodType(rmt_ByCurves);
       },
       {},
       {},
       {},
       {"10581(", "10582("}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one process, so each setting that a case changes is first put back: faces,
    // spots, common editing, automatic depth, placement by count, no 2D object, no selected entry.
    // A case with an empty set function checks exactly this state. A new case that touches another
    // setting needs its reset here, or it would affect the cases after it.
    Editor().setMethodType(rmt_BySurfaces);
    Editor().setSectionWay(rsw_Spot);
    Editor().setEditSingleSeam(false);
    Editor().setAutoDepth(true);
    Editor().setPlacementType(rpt_ByPoint);
    Editor().setCreateObj2D(false);
    process_->setSelectedWeldObj(-1);
    c.set();
    // One refresh after both the reset and the case's own change; the checks below read the panel
    // as it stands after this call.
    process_->updateControls();
    for (int32_t id : c.shown) EXPECT_TRUE(Visible(id)) << id;
    for (int32_t id : c.hidden) EXPECT_FALSE(Visible(id)) << id;
    const std::string panel = Run("print\n");
    for (const std::string& text : c.printed) EXPECT_NE(panel.find(text), std::string::npos) << text << "\n" << panel;
    for (const std::string& text : c.notPrinted) EXPECT_EQ(panel.find(text), std::string::npos) << text;
  }
  // After the last reference object is removed no entry stays selected.
  Editor().setMethodType(rmt_BySurfaces);
  Run("select 10030 0\n");
  // Picking the face that is already in the list takes it out again, which empties the list while
  // its entry 0 is selected. The selection has to fall back to -1.
  Run(kPickStrip);
  EXPECT_EQ(process_->getSelectedWeldObj(), -1);
  EXPECT_EQ(Line(IDC_WELD_OBJS_1_LIST).find("10581("), std::string::npos);
}

TEST_F(ResistancePanelTest, TheContactPlaneFieldTellsAPlaneGivenFromOneNotFound) {
  Start();
  Run(kPickStrip);
  // None given: no name, no check and Enter stays off.
  EXPECT_NE(Line(IDS_RESISTANCE_CONTACT_PLANE).find("value=\"\" check-part=\"\" unchecked"), std::string::npos);
  EXPECT_FALSE(process_->isContactPlane());
  // A plane built for it, then deleted from the model.
  Run("control 10553 0\n");
  // Pressing the field's button puts the process into picking the contact plane; a single pick on
  // the sheet then returns it to collecting reference objects.
  EXPECT_TRUE(process_->checkProcessState(rps_ContactPlane));
  EXPECT_NE(Line(IDS_RESISTANCE_CONTACT_PLANE).find("picking"), std::string::npos);
  Run(kPickSheet);
  EXPECT_TRUE(process_->checkProcessState(rps_RefObjs1));
  EXPECT_TRUE(process_->isContactPlane());
  EXPECT_NE(Line(IDS_RESISTANCE_CONTACT_PLANE).find("value=\"Лист: Грань\" check-part=\"\" unchecked"), std::string::npos);
  EXPECT_TRUE(process_->isEnterEnable());
  Run("value 10053 1\ncontrol 10014 10143\ntake-plane 20 Плоскость XY\n");
  bool specified = false;
  // The plane taken for the 2D designation serves as a model object that the test can give as
  // contact plane and then delete. It must be fetched before the deletion.
  const vtapi::IModelObjectPtr plane = Editor().getPlane(specified);
  ASSERT_TRUE(plane);
  Editor().setContactPlane(plane);
  ASSERT_TRUE(plane->Delete());
  // The plane was deleted in the model, not through the panel, so the field is compared only after
  // this refresh.
  process_->updateControls();
  // The name is empty in both situations; the check mark makes the difference: unchecked when no
  // plane was given, checked when one was given and is gone.
  EXPECT_NE(Line(IDS_RESISTANCE_CONTACT_PLANE).find("value=\"\" check-part=\"\" checked"), std::string::npos);
  EXPECT_FALSE(process_->isContactPlane());
  // The strip is still a reference object, so it is the lost plane alone that turns Enter off
  // again.
  EXPECT_FALSE(process_->isEnterEnable());
}

}  // namespace
}  // namespace bondara::test
