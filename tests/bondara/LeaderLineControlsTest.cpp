// The leader-line tab of the joints' panels: its variants from one table, read back as the host
// shows the panel, and the processes that build it.
#include <functional>

#include "Frame/Command.h"
#include "Frame/LibraryHelpers.h"
#include "Frame/StubProcess.h"
#include "WeldData/LeaderLineControlsHelper.h"
#include "WeldingFixture.h"
#include "res/ResourceIds.h"
#include "vtapi/VtText.h"

namespace bondara::test {
namespace {

// A process whose panel is the tab as the case builds it.
class LeaderLineProcess final : public StubProcess {
 public:
  // The builder is kept, not called, here: the panel is filled only when runProcess is reached. It
  // must not be empty, since calling an empty std::function throws.
  LeaderLineProcess(WeldingMngPtr appMng, std::function<void(LeaderLineControlsHelper&)> build)
      : StubProcess(std::move(appMng), IDS_WELDING_PROCESS_CAPTION, IDS_WELDING_PROCESS_PARTS_HINT),
        m_build(std::move(build)) {}
  bool runProcess() override {
    // The helper lives only for this call and adds its controls to the process's tool. The base
    // class's step comes last, so it finds the tab already built.
    LeaderLineControlsHelper helper(getProcessTool());
    m_build(helper);
    return StubProcess::runProcess();
  }

 private:
  std::function<void(LeaderLineControlsHelper&)> m_build;
};

std::string Utf8(int id) { return vtapi::WideToUtf8(LoadString(id)); }
// The quotes are part of the expectation: they make a search match the whole caption, not a longer
// one that merely contains it.
std::string Quoted(int id) { return "\"" + Utf8(id) + "\""; }
// The library's icon font as the host prints it after a glyph (nothing for none).
std::string Icons() {
  // The name is empty as long as the host cannot name a font. The expected text then leaves the
  // font part out, so the same table fits both situations.
  const std::wstring font = GetLibraryIconFont();
  return font.empty() ? "" : " font \"" + vtapi::WideToUtf8(font) + "\"";
}

struct ControlExpectation {
  int32_t id;
  // Searched for one by one, so their order within the line is not checked.
  std::vector<std::string> parts;  // each found in the control's line
};

struct TabCase {
  const char* name;
  std::function<void(LeaderLineControlsHelper&)> build;
  // True expects the tab's line to end right after "current"; false expects " display-flag off"
  // behind it.
  bool displayFlag;
  std::vector<ControlExpectation> controls;  // in panel order
  std::vector<int32_t> absent;
  std::vector<std::pair<int32_t, std::string>> notIn;  // a part a control's line must not hold
};

// The part of the tab shared by the welding and spot-weld rows, up to the parameters group. It is
// built at each call, so the resource strings and the icon font are looked up while the test runs,
// not during static initialisation.
std::vector<ControlExpectation> PlacingOfWelding() {
  return {
      {IDC_CREATE_OBJ2D_CHECK_BOX, {"check-box", "unchecked", "style=1", "hint=" + Quoted(10054), "tips=" + Quoted(10055)}},
      {ID_LEADER_PLACING_GROUP, {"group"}},
      {IDS_PLANE_OBJECT_EDIT,
       {"edit-check", "control-option", "edit-option", "check-part=" + Quoted(IDS_OBJECT_AUTO_DETECT),
        "side 10143(glyph 57893 tip " + Quoted(IDS_CREATE_PLANE_BTN_TIPS) + ")"}},
      {IDC_DESIGNATION_TYPE,
       {"multi-button", "type=2", "caption-shown", "button 10332(glyph 57384" + Icons() + " tip " + Quoted(10334) + ")",
        "button 10335(glyph 57385" + Icons() + " tip " + Quoted(10337) + ")",
        "button 10338(glyph 57386" + Icons() + " tip " + Quoted(10340) + ")",
        "button 10341(glyph 57387" + Icons() + " tip " + Quoted(10343) + ")"}},
      {ID_LEADER_PARAMS_GROUP, {"group"}},
  };
}

std::vector<TabCase> Cases() {
  const ControlExpectation preview{
      IDC_WELD_SYMBOL_EDIT, {"preview", "control-option", "side 10137(glyph 63177 tip " + Quoted(10024) + ")"}};
  std::vector<ControlExpectation> welding = PlacingOfWelding();
  // Goes last because the order of the vector is the order demanded of the panel: the preview must
  // follow the parameters group.
  welding.push_back(preview);
  return {
      {"welding", [](auto& helper) { helper.createLeaderLineControlsTab(pt_Welding, false); }, false, welding,
       {IDS_LEADER_OBJECT_EDIT, IDC_GLUED_NUMBER_EDIT, IDC_GLUED_LEADER_BY_CONTOUR}, {}},
      {"spot welds", [](auto& helper) { helper.createLeaderLineControlsTab(pt_Welding, true); }, true, welding,
       {IDS_LEADER_OBJECT_EDIT, IDC_GLUED_NUMBER_EDIT, IDC_GLUED_LEADER_BY_CONTOUR}, {}},
      {"glue",
       [](auto& helper) {
         helper.setHasLeaderObject(true);
         // Shows up as " checked" in the expectation below. The leading space matters: "unchecked"
         // also contains "checked", but " unchecked" does not contain " checked".
         helper.setObj2DefaultValue(true);
         helper.setHasDesignationType(false);
         helper.setHasTextSetupBtn(false);
         helper.setHasEditNumberText(true);
         helper.setHasContourCheckBox(true);
         // The setters have to come before this call, which builds the controls from the flags
         // they leave in the helper.
         helper.createLeaderLineControlsTab(pt_Glue, false);
       },
       false,
       {{IDC_CREATE_OBJ2D_CHECK_BOX, {"check-box", " checked"}},
        {IDS_LEADER_OBJECT_EDIT, {"edit-check", "edit-option"}},
        {IDS_PLANE_OBJECT_EDIT, {"edit-check", "side 10143"}},
        {IDC_WELD_SYMBOL_EDIT, {"edit-text"}},
        {IDC_GLUED_NUMBER_EDIT, {"edit-int", "range=0..2147483647"}},
        {IDC_GLUED_LEADER_BY_CONTOUR, {"check-box", "unchecked", "style=0"}}},
       {IDC_DESIGNATION_TYPE},
       {{IDC_WELD_SYMBOL_EDIT, "side"}, {IDS_LEADER_OBJECT_EDIT, "control-option"}}},
      {"welding without text setup",
       [](auto& helper) {
         // Compared with the first welding row, switching this off must take away both the side
         // button and the "control-option" mark of the preview, while the preview itself stays.
         helper.setHasTextSetupBtn(false);
         helper.createLeaderLineControlsTab(pt_Welding, false);
       },
       false,
       {{IDC_WELD_SYMBOL_EDIT, {"preview"}}},
       {},
       {{IDC_WELD_SYMBOL_EDIT, "side"}, {IDC_WELD_SYMBOL_EDIT, "control-option"}}},
      {"another type",
       [](auto& helper) { helper.createLeaderLineControlsTab(static_cast<ProcessControlType>(7), false); },
       false,
       {{ID_LEADER_PARAMS_GROUP, {"group"}}},
       {IDC_WELD_SYMBOL_EDIT},
       {}},
  };
}

class LeaderLineControlsTest : public WeldingCodeTest {};

TEST_F(LeaderLineControlsTest, EachVariantBuildsItsControlsInOrder) {
  for (const TabCase& item : Cases()) {
    SCOPED_TRACE(item.name);
    // Each row gets its own tee, manager and process, so no control or flag carries over from the
    // row before.
    auto process = std::make_shared<LeaderLineProcess>(std::make_shared<WeldingMng>(MakeTee()), item.build);
    ASSERT_TRUE(process->init());
    ASSERT_TRUE(process->runProcess());
    const std::string panel = host().PanelText();
    const std::string tab = "tab " + Quoted(IDT_LEADER_LINE_TAB_NAME) + " current";
    // The newline is needed in the first form: "current" is also the beginning of "current
    // display-flag off", so without it a tab with the flag off would pass as one with it on.
    const size_t tabAt = panel.find(tab + (item.displayFlag ? "\n" : " display-flag off\n"));
    ASSERT_NE(tabAt, std::string::npos) << panel;
    size_t at = tabAt;
    for (const ControlExpectation& control : item.controls) {
      const std::string line = host().ControlText(control.id);
      // Searching from the last hit enforces the order of the controls: one that stands before its
      // predecessor is not found. The spaces around the number keep an id from matching inside a
      // longer one, as 1014 would in 10143.
      const size_t found = panel.find(" " + std::to_string(control.id) + " ", at);
      ASSERT_NE(found, std::string::npos) << control.id << "\n" << panel;
      at = found;
      for (const std::string& part : control.parts) EXPECT_NE(line.find(part), std::string::npos) << part << "\n" << line;
    }
    // The host answers with an empty text for a control that is not on the panel.
    for (int32_t id : item.absent) EXPECT_EQ(host().ControlText(id), "") << id;
    // An absent control would pass this check as well. The ids used here therefore also stand in
    // the row's list of controls, where their presence is asserted.
    for (const auto& [id, part] : item.notIn) EXPECT_EQ(host().ControlText(id).find(part), std::string::npos) << id;
    // Ends this row's process so that the next one starts with none running.
    host().EndProcess3D();
  }
}

TEST_F(LeaderLineControlsTest, TheJointProcessesBuildTheTabOfTheirKind) {
  struct Wiring {
    uint32_t command;
    bool displayFlag;
    bool glue;
  };
  // Six commands expect the plain welding tab, 19 and 989 the same tab with the display flag on,
  // and 18 and 993 the glue tab. A new joint command needs a row here to have its tab checked.
  const Wiring wirings[] = {{5, false, false},  {6, false, false},   {7, false, false},  {8, false, false},
                            {998, false, false}, {999, false, false}, {19, true, false},  {989, true, false},
                            {18, false, true},  {993, false, true}};
  for (const Wiring& wiring : wirings) {
    SCOPED_TRACE(wiring.command);
    MakeTee();
    ASSERT_TRUE(Command::runCommand(wiring.command));
    const std::string panel = host().PanelText();
    const std::string tab = "tab " + Quoted(IDT_LEADER_LINE_TAB_NAME) + " current";
    EXPECT_NE(panel.find(tab + (wiring.displayFlag ? "\n" : " display-flag off\n")), std::string::npos) << panel;
    // Both sides are booleans. For command 18 the designation type must be missing (true equals
    // true) and the number edit present (false equals not true); for command 5 it is the other way
    // round.
    EXPECT_EQ(host().ControlText(IDC_DESIGNATION_TYPE).empty(), wiring.glue);
    EXPECT_EQ(host().ControlText(IDC_GLUED_NUMBER_EDIT).empty(), !wiring.glue);
    EXPECT_NE(host().ControlText(IDC_WELD_SYMBOL_EDIT).find(wiring.glue ? "edit-text" : "preview"), std::string::npos);
    // Esc must really end the process, or the next command would start while this one is still
    // running.
    host().Process3DPanelStep(Button(hlp22::pbEsc));
    EXPECT_FALSE(host().IsProcess3DRunning());
  }
}

}  // namespace
}  // namespace bondara::test
