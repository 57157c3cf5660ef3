// The welded-joint panel on the tee of two plates as the host shows it: the six tabs with every
// control by id (kind, range, glyphs, initial settings), what the updates write into them, the
// rules that show and hide them, and the context menu.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <regex>
#include <sstream>

#include "Frame/LibraryHelpers.h"
#include "ModelLookup.h"
#include "WeldedJointProcessFixture.h"
#include "hlp22/VeltraApplModel.h"
#include "kernel/MathConstants.h"
#include "molvane/ModelStorage.h"
#include "res/ResourceIds.h"
#include "veltra/Scenario.h"
#include "vtapi/VtText.h"

namespace bondara::test {
namespace {

class WeldedJointPanelTest : public WeldedJointProcessFixture {
 protected:
  void SetUp() override {
    WeldedJointProcessFixture::SetUp();
    CopySectionArchives();
  }
  vtapi::IPropertyControlPtr Control(int32_t id) { return process_->getProcessTool().getPropertyControl(id); }
  bool Visible(int32_t id) {
    const vtapi::IPropertyControlPtr control = Control(id);
    return control && control->IsVisible();
  }
  std::string Text(int32_t id) { return host().ControlText(id); }
  CompObjParam& Param() { return const_cast<CompObjParam&>(process_->dataMng().getActiveCompObjParam()); }
};

TEST_F(WeldedJointPanelTest, TheSixTabsHoldEveryControlInOrderWithItsKindRangeAndGlyphs) {
  ASSERT_TRUE(Start(IDB_CREATE_TEE_WELD));
  const std::string panel = host().PanelText();
  // The tabs in order.
  std::vector<std::string> tabs;
  const std::regex tab(R"(\n *tab "([^"]*)\")");
  for (auto it = std::sregex_iterator(panel.begin(), panel.end(), tab); it != std::sregex_iterator(); ++it)
    tabs.push_back((*it)[1]);
  const std::vector<std::string> expectedTabs = {vtapi::WideToUtf8(LoadString(IDS_WELDING_TAB_NAME)),
                                                 vtapi::WideToUtf8(LoadString(IDT_TRAJECTORIES_TAB_NAME)),
                                                 vtapi::WideToUtf8(LoadString(IDT_SECTION_TAB_NAME)),
                                                 vtapi::WideToUtf8(LoadString(IDT_ADDITIONAL_TAB_NAME)),
                                                 vtapi::WideToUtf8(LoadString(IDT_LEADER_LINE_TAB_NAME)),
                                                 vtapi::WideToUtf8(LoadString(IDT_PROPERTY_TAB))};
  ASSERT_GE(tabs.size(), expectedTabs.size()) << panel.substr(0, 3000);
  EXPECT_EQ(std::vector<std::string>(tabs.end() - static_cast<std::ptrdiff_t>(expectedTabs.size()), tabs.end()), expectedTabs);

  struct Expected {
    int32_t id;
    vtapi::ControlTypeEnum kind;
    std::vector<std::string> shown;  // parts of the control's text as the host shows it
  };
  const std::string largest = "-1.7976931348623157e+308..1.7976931348623157e+308";
  const Expected controls[] = {
      {IDC_WELDED_PARTS_LIST, vtapi::vtControlEditList, {"tool-bar: 2("}},
      {IDS_WELDING_METHOD_BTNS, vtapi::vtControlMultiButton,
       {"type=2", "10267(glyph 57380", "10268(glyph 57381", "10269(glyph 57382", "10270(glyph 57383"}},
      {IDC_WELD_OBJS_1_LIST, vtapi::vtControlEditList,
       {"10271(glyph 57778", "10274(glyph 57777", "tip \"" + vtapi::WideToUtf8(LoadString(IDS_DELETE_FROM_LIST)) + "\""}},
      {IDC_WELD_SET_1_LIST, vtapi::vtControlEditList, {}},
      {IDC_WELD_SET_2_LIST, vtapi::vtControlEditList, {}},
      {IDC_ACTIVE_SURFACE_EDGE_EDIT, vtapi::vtControlEditCheckBox,
       {"check-part=\"" + vtapi::WideToUtf8(LoadString(IDS_EXTENSION_ALL_EDGES)) + "\""}},
      {IDC_SURFACE_EXTENSION, vtapi::vtControlEditLength, {"range=0..2e+100"}},
      {IDC_SIMILAR_CHECK, vtapi::vtControlCheckBox, {" checked"}},
      {IDC_PATHS_RESULT_LIST, vtapi::vtControlEditList, {}},
      {IDC_BYPASSING_CORNERS_CHECK, vtapi::vtControlCheckBox, {" unchecked"}},
      {IDC_BYPASSING_CORNERS_EDIT, vtapi::vtControlEditLength, {"range=1e-07..2e+100"}},
      {IDC_SECTION_WAY, vtapi::vtControlMultiButton,
       {"10233(glyph 57365", "10236(glyph 57366",
        "tip \"" + vtapi::WideToUtf8(LoadString(IDB_REALISTIC_SECTION_BTN_TIPS)) + "\""}},
      {IDC_WELD_RADIUS_EDIT, vtapi::vtControlEditReal, {"range=1e-07..2e+100", "predefined="}},
      {IDC_REALISTIC_SECTION_TYPES_LIST, vtapi::vtControlListStr, {"read-only", "side 10253(glyph 59145"}},
      {IDC_SECTION_VARIABLES_GRID, vtapi::vtControlGrid, {"widths=[50, 50, 300]"}},
      {IDC_INTERMITTENT_TYPE_LIST, vtapi::vtControlListStr, {"read-only"}},
      {IDC_INTERMITTENT_LENGTH_EDIT, vtapi::vtControlEditReal, {}},
      {IDC_INTERMITTENT_STEP_EDIT, vtapi::vtControlEditReal, {}},
      {IDC_INTERMITTENT_EVENLY_CHECK, vtapi::vtControlCheckBox, {}},
      {IDC_CALCULATED_STEP_EDIT, vtapi::vtControlEditReal, {}},
      {IDC_SHOW_SEAMS_CHECK, vtapi::vtControlCheckBox, {" unchecked"}},
      {IDC_SEAMS_LIST, vtapi::vtControlListStr, {}},
      {IDC_EDIT_BEGIN_DEPTH, vtapi::vtControlEditLength, {"range=" + largest}},
      {IDC_EDIT_END_DEPTH, vtapi::vtControlEditLength, {"range=" + largest}},
      {IDB_SWITCH_VALUES_BTN, vtapi::vtControlMultiButton, {"10246(glyph 63010"}},
      {IDC_ROTATE_ANGLE, vtapi::vtControlEditAngle, {"range=-360..360"}},
      {IDS_WELDING_NAME_EDIT, vtapi::vtControlEditStr, {"value=\"" + vtapi::WideToUtf8(LoadString(IDS_TEE_PROCESS_CAPTION)) + ":1\""}},
      {IDC_MATERIAL_EDIT, vtapi::vtControlEditCheckBox,
       {"check-part=\"" + vtapi::WideToUtf8(LoadString(IDS_UNDEFINED_MATERIAL)) + "\"", "side 10434(glyph 60202"}},
      {IDP_OPTION_COLOR, vtapi::vtControlColor, {}},
      {IDC_SEAM_CURVE_STYLE_LIST, vtapi::vtControlLineStyle, {"offers="}},
      {IDB_MASS_METHOD_SWITCHER, vtapi::vtControlListStr, {"read-only", "side 10539(glyph 58731"}},
      {IDC_DENSITY_EDIT, vtapi::vtControlEditReal, {"range=0..25", "side 10071(glyph 60341/60341"}},
      {IDC_CROSS_SECTIONAL_AREA_EDIT, vtapi::vtControlEditReal, {"range=0..1.7976931348623157e+308", "side 10082(glyph 63177"}},
      {IDC_MASS_PER_METER_OF_SEAM_EDIT, vtapi::vtControlEditReal, {"range=0..100"}},
      {IDC_MASS_RATE_EDIT, vtapi::vtControlEditReal, {"range=0..1"}},
      {IDC_PROPERTIES_GRID, vtapi::vtControlGrid, {"widths=[150, 150]"}},
  };
  for (const Expected& expected : controls) {
    const vtapi::IPropertyControlPtr control = Control(expected.id);
    ASSERT_TRUE(control) << expected.id;
    EXPECT_EQ(control->GetControlType(), expected.kind) << expected.id;
    const std::string text = Text(expected.id);
    for (const std::string& part : expected.shown) EXPECT_NE(text.find(part), std::string::npos) << expected.id << ": " << part << "\n" << text;
  }
  // The set lists' tool bars with sets of curves: the path tools and the move buttons, these
  // disabled until a line is chosen.
  Command(IDS_WELDING_METHOD_BTNS, IDS_WELDING_METHOD_3_BTN);
  const std::string objects = Text(IDC_WELD_SET_1_LIST);
  EXPECT_NE(objects.find("10271(glyph 57778"), std::string::npos) << objects;
  EXPECT_NE(objects.find("3(glyph 0 tip \"" + vtapi::WideToUtf8(LoadString(IDS_CURVE_MOVE_UP_TIPS)) + "\" disabled)"),
            std::string::npos) << objects;
  EXPECT_NE(objects.find("4(glyph 0 tip \"" + vtapi::WideToUtf8(LoadString(IDS_CURVE_MOVE_DOWN_TIPS)) + "\" disabled)"),
            std::string::npos) << objects;
  // Four seam-type buttons when creating.
  for (int32_t button : {IDB_CREATE_TEE_WELD, IDB_CREATE_ANGLE_WELD, IDB_CREATE_BUTT_WELD, IDB_CREATE_OVERLAPPING_WELD})
    EXPECT_NE(panel.find("special " + std::to_string(button) + " glyph"), std::string::npos) << button;
}

TEST_F(WeldedJointPanelTest, TheVisibilityRulesFollowTheJoint) {
  ASSERT_TRUE(Start(IDB_CREATE_TEE_WELD));
  struct Case {
    const char* what;
    std::function<void(CompObjParam&)> change;
    std::vector<int32_t> shown, hidden;
  };
  const Case cases[] = {
      {"trajectories", [](CompObjParam& p) { p.setPathMode(WeldingModeType::trajectories); },
       {IDC_WELD_OBJS_1_LIST}, {IDC_WELD_SET_1_LIST, IDC_WELD_SET_2_LIST, IDC_PATHS_RESULT_LIST, IDC_ACTIVE_SURFACE_EDGE_EDIT}},
      {"sets of curves", [](CompObjParam& p) { p.setPathMode(WeldingModeType::sets_of_curves); },
       {IDC_WELD_SET_1_LIST, IDC_WELD_SET_2_LIST}, {IDC_WELD_OBJS_1_LIST, IDC_PATHS_RESULT_LIST}},
      {"surfaces", [](CompObjParam& p) { p.setPathMode(WeldingModeType::surfaces); },
       {IDC_WELD_OBJS_1_LIST, IDC_PATHS_RESULT_LIST}, {IDC_WELD_SET_1_LIST, IDC_SURFACE_EXTENSION}},
      {"sets of surfaces", [](CompObjParam& p) { p.setPathMode(WeldingModeType::sets_of_surfaces); },
       {IDC_WELD_SET_2_LIST, IDC_PATHS_RESULT_LIST}, {IDC_WELD_OBJS_1_LIST}},
      {"conventional", [](CompObjParam& p) { p.setSectionWay(SectionWay::conventionally); },
       {IDC_WELD_RADIUS_EDIT}, {IDC_REALISTIC_SECTION_TYPES_LIST, IDC_SECTION_VARIABLES_GRID}},
      {"realistic", [](CompObjParam& p) { p.setSectionWay(SectionWay::realistic); },
       {IDC_REALISTIC_SECTION_TYPES_LIST, IDC_SECTION_VARIABLES_GRID}, {IDC_WELD_RADIUS_EDIT}},
      {"continuous", [](CompObjParam& p) { p.m_intermittentType = IntermittentType::continuous; }, {},
       {IDC_INTERMITTENT_LENGTH_EDIT, IDC_INTERMITTENT_STEP_EDIT, IDC_INTERMITTENT_EVENLY_CHECK, IDC_CALCULATED_STEP_EDIT}},
      {"intermittent", [](CompObjParam& p) { p.m_intermittentType = IntermittentType::intermittent; },
       {IDC_INTERMITTENT_LENGTH_EDIT, IDC_INTERMITTENT_STEP_EDIT, IDC_INTERMITTENT_EVENLY_CHECK}, {IDC_CALCULATED_STEP_EDIT}},
      {"intermittent evenly", [](CompObjParam& p) { p.m_intermittentEvenly = true; }, {IDC_CALCULATED_STEP_EDIT}, {}},
      {"mass by density", [](CompObjParam& p) { p.massParam().m_calcMethod = mcm_ByDensityAndCrossSectionalArea; },
       {IDC_DENSITY_EDIT, IDC_CROSS_SECTIONAL_AREA_EDIT, IDC_MASS_RATE_EDIT}, {IDC_MASS_PER_METER_OF_SEAM_EDIT}},
      {"mass per metre", [](CompObjParam& p) { p.massParam().m_calcMethod = mcm_ByWeightPerMeterOfSeam; },
       {IDC_MASS_PER_METER_OF_SEAM_EDIT}, {IDC_DENSITY_EDIT, IDC_CROSS_SECTIONAL_AREA_EDIT, IDC_MASS_RATE_EDIT}},
  };
  for (const Case& c : cases) {
    c.change(Param());
    process_->updateControls();
    for (int32_t id : c.shown) EXPECT_TRUE(Visible(id)) << c.what << ": " << id;
    for (int32_t id : c.hidden) EXPECT_FALSE(Visible(id)) << c.what << ": " << id;
  }
  // The show-seams box shows the seam list; create-2D the plane, designation type and preview;
  // the bypassing box the radius; the curve style follows the argument alone.
  struct Switch {
    int32_t box;
    std::vector<int32_t> follows;
  };
  const Switch switches[] = {{IDC_SHOW_SEAMS_CHECK, {IDC_SEAMS_LIST}},
                             {IDC_CREATE_OBJ2D_CHECK_BOX, {IDS_PLANE_OBJECT_EDIT, IDC_DESIGNATION_TYPE, IDC_WELD_SYMBOL_EDIT}},
                             {IDC_BYPASSING_CORNERS_CHECK, {IDC_BYPASSING_CORNERS_EDIT}}};
  for (const Switch& s : switches)
    for (const int on : {1, 0}) {
      Run("value " + std::to_string(s.box) + " " + std::to_string(on) + "\n");
      process_->setVisibleControls(true);
      for (int32_t id : s.follows) EXPECT_EQ(Visible(id), on == 1) << s.box << " " << on << ": " << id;
    }
  process_->setVisibleControls(false);
  EXPECT_FALSE(Visible(IDC_SEAM_CURVE_STYLE_LIST));
  process_->setVisibleControls(true);
  EXPECT_TRUE(Visible(IDC_SEAM_CURVE_STYLE_LIST));
}

TEST_F(WeldedJointPanelTest, TheUpdatesShowTheSectionTheIntermittentTypesAndTheProperties) {
  ASSERT_TRUE(Start(IDB_CREATE_TEE_WELD));
  const vtapi::IPropertyListPtr types(Control(IDC_INTERMITTENT_TYPE_LIST));
  ASSERT_TRUE(types);
  // A stored staggered seam shows as intermittent while the section is conventional.
  Param().m_intermittentType = IntermittentType::chessIntermittent;
  process_->updateControls();
  EXPECT_EQ(types->GetItemCount(), 2);
  EXPECT_EQ(types->GetCurrentIndex(), 1);
  EXPECT_EQ(Param().m_intermittentType, IntermittentType::chessIntermittent);
  // A realistic section of one contour offers two types, of two contours three.
  Command(IDC_SECTION_WAY, IDB_REALISTIC_SECTION_BTN);
  Run("value 10250 Т1\n");
  EXPECT_EQ(types->GetItemCount(), 2);
  Run("value 10250 Т3\n");
  EXPECT_EQ(types->GetItemCount(), 3);
  EXPECT_EQ(types->GetCurrentIndex(), 2);
  // The variables grid: one row a variable, six significant digits, only the values editable.
  const vtapi::IPropertyGridPtr grid(Control(IDC_SECTION_VARIABLES_GRID));
  ASSERT_TRUE(grid);
  EXPECT_EQ(grid->GetRowCount(), 6);  // s, s1, b, k, k1 under the header
  EXPECT_EQ(grid->GetCellText(4, 0), L"k");
  EXPECT_TRUE(grid->IsCellReadOnly(4, 0));
  EXPECT_FALSE(grid->IsCellReadOnly(4, 1));
  Run("value 10255 4 1 2.123456789\n");
  EXPECT_EQ(grid->GetCellText(4, 1), L"2.12346");
  // A text that is no number keeps the value.
  Run("value 10255 4 1 пять\n");
  EXPECT_EQ(grid->GetCellText(4, 1), L"2.12346");

  // The step bounds the weld length.
  const vtapi::IPropertyEditPtr length(Control(IDC_INTERMITTENT_LENGTH_EDIT));
  ASSERT_TRUE(length);
  Param().m_intermittentStep = 0;
  process_->updateControls();
  EXPECT_NE(Text(IDC_INTERMITTENT_LENGTH_EDIT).find("range=0..2e+100"), std::string::npos) << Text(IDC_INTERMITTENT_LENGTH_EDIT);
  Param().m_intermittentStep = 5;
  process_->updateControls();
  EXPECT_NE(Text(IDC_INTERMITTENT_LENGTH_EDIT).find("range=0..5"), std::string::npos) << Text(IDC_INTERMITTENT_LENGTH_EDIT);

  // No seam: an empty seam list at line 0; the properties grid keeps its four rows.
  const vtapi::IPropertyListPtr seams(Control(IDC_SEAMS_LIST));
  ASSERT_TRUE(seams);
  EXPECT_EQ(seams->GetItemCount(), 0);
  const vtapi::IPropertyGridPtr properties(Control(IDC_PROPERTIES_GRID));
  ASSERT_TRUE(properties);
  EXPECT_EQ(properties->GetRowCount(), 5);
  EXPECT_EQ(properties->GetCellText(3, 1), L"0.00");
  Run("pick 100 45 10 0 0 -1\npick 100 55 10 0 0 -1\n");
  EXPECT_EQ(seams->GetItemCount(), 2);
  EXPECT_EQ(seams->GetItemText(1), LoadString(IDS_SEAM_NAME) + L" 2");
  EXPECT_EQ(properties->GetCellText(3, 1), L"400.00");
}

TEST_F(WeldedJointPanelTest, TheHandlersStoreWhatTheUserChangesAndKeepWhatTheyMust) {
  ASSERT_TRUE(Start(IDB_CREATE_TEE_WELD));
  // Without a seam the section's placement is not changed and the handler says so.
  const vtapi::IPropertyEditPtr angle(Control(IDC_ROTATE_ANGLE));
  ASSERT_TRUE(angle);
  angle->SetValue(30);
  EXPECT_FALSE(process_->OnChangeControlValue(angle));
  EXPECT_DOUBLE_EQ(process_->dataMng().getRotateAngle(), 0);

  Run("pick 100 45 10 0 0 -1\npick 100 55 10 0 0 -1\n");
  ASSERT_EQ(process_->dataMng().getActiveObjs().size(), 2u);
  const std::string firstItem = vtapi::WideToUtf8(LoadString(IDB_MASS_METHOD_SWITCHER_STATE1));
  const std::string secondItem = vtapi::WideToUtf8(LoadString(IDB_MASS_METHOD_SWITCHER_STATE2));
  const vtapi::IPropertyListPtr types(Control(IDC_INTERMITTENT_TYPE_LIST));
  ASSERT_TRUE(types && types->GetItemCount() == 2);
  const std::string intermittent = vtapi::WideToUtf8(types->GetItemText(1));
  struct Case {
    std::string steps;
    std::function<bool()> holds;
  };
  const Case cases[] = {
      {"value 10047 Шов ребра\n", [&] { return Param().getName() == L"Шов ребра"; }},
      // An empty name keeps the old one, and the edit shows it again.
      {"value 10047 \n", [&] { return Param().getName() == L"Шов ребра" && Text(IDS_WELDING_NAME_EDIT).find("Шов ребра") != std::string::npos; }},
      {"value 10050 #00FF80\n",
       [&] {
         bool seams = true;
         for (const auto& [id, seam] : process_->dataMng().getActiveObjs()) seams = seams && seam.m_objParam.m_color == 0x80FF00;
         return Param().getObjectColor() == 0x80FF00 && seams;  // #00FF80 as 0x00BBGGRR
       }},
      {"value 10066 " + secondItem + "\n", [&] { return Param().massParam().m_calcMethod == mcm_ByWeightPerMeterOfSeam; }},
      {"value 10066 " + firstItem + "\n", [&] { return Param().massParam().m_calcMethod == mcm_ByDensityAndCrossSectionalArea; }},
      // Checking the bypassing box keeps the radius, unchecking stores 0.
      {"value 10296 1\nvalue 10299 3\n", [&] { return Param().getBypassingCorners() == 3; }},
      {"value 10296 1\n", [&] { return Param().getBypassingCorners() == 3; }},
      {"value 10296 0\n", [&] { return Param().getBypassingCorners() == 0; }},
      {"value 10362 " + intermittent + "\nvalue 10368 1\n",
       [&] { return Param().m_intermittentType == IntermittentType::intermittent && Param().m_intermittentEvenly; }},
      {"value 10216 45\n", [&] { return process_->dataMng().getRotateAngle() == 45; }},
  };
  for (const Case& c : cases) {
    Run(c.steps);
    EXPECT_TRUE(c.holds()) << c.steps;
  }

  // A curve style of the table gives its style number; one outside the table changes nothing.
  const vtapi::IPropertyLineStyleListPtr styles(Control(IDC_SEAM_CURVE_STYLE_LIST));
  ASSERT_TRUE(styles);
  const auto table = const_cast<WeldingVisualProcessDataManager&>(process_->dataMng()).getCurveStyles();
  ASSERT_FALSE(table.empty());
  const auto& [key, style] = *table.rbegin();
  Run("value 10170 " + std::to_string(key) + "\n");
  int number = 0;
  std::wstring library;
  process_->dataMng().getSeamCurveStyleData(number, library);
  EXPECT_EQ(number, style.m_styleNumber);
  EXPECT_EQ(library, L"Bondara.vls");
  styles->SetCurveStyle(static_cast<int32_t>(key + 1000));
  process_->OnChangeControlValue(styles);
  int after = 0;
  process_->dataMng().getSeamCurveStyleData(after, library);
  EXPECT_EQ(after, number);

  // The second set's list in the trajectories mode: the state only.
  const uint64_t active0 = process_->pathsMaker().getActiveObj(0), active1 = process_->pathsMaker().getActiveObj(1);
  EXPECT_TRUE(process_->OnSelectItem(Control(IDC_WELD_SET_2_LIST), 0, true));
  EXPECT_EQ(process_->getProcessState(), wps_RefObjs2);
  EXPECT_EQ(process_->pathsMaker().getActiveObj(0), active0);
  EXPECT_EQ(process_->pathsMaker().getActiveObj(1), active1);
}

TEST_F(WeldedJointPanelTest, TheContextMenuFollowsTheSeamTypeAndThePathMode) {
  ASSERT_TRUE(Start(IDB_CREATE_TEE_WELD));
  const std::string menu = host().ContextMenuText();
  for (const char* line : {"\n  5 \"Тавровое соединение\" checked", "\n  6 \"Угловое соединение\"\n", "\n  103 ", "\n  105 ",
                           "\n  106 ", "\n  107 \"Одинаковые грани\" disabled", "\n  108 ", "\n  109 "})
    EXPECT_NE(menu.find(line), std::string::npos) << line << "\n" << menu;
  Command(IDS_WELDING_METHOD_BTNS, IDS_WELDING_METHOD_2_BTN);
  const std::string surfaces = host().ContextMenuText();
  EXPECT_NE(surfaces.find("\n  103 \"Гладко сопряжённые рёбра\" disabled"), std::string::npos) << surfaces;
  EXPECT_NE(surfaces.find("\n  106 \"Одинаковые рёбра\" disabled"), std::string::npos) << surfaces;
  EXPECT_EQ(surfaces.find("\n  107 \"Одинаковые грани\" disabled"), std::string::npos) << surfaces;
}

// The switches of the menu (smooth edges, same edges, same faces) answer "done, no refresh": the
// user's click is done, the step says so, and the item shows checked, then unchecked again.
TEST_F(WeldedJointPanelTest, TheMenuSwitchesAreDoneWithoutARefresh) {
  ASSERT_TRUE(Start(IDB_CREATE_TEE_WELD));
  const auto itemLine = [&](int32_t item) {
    const std::string menu = host().ContextMenuText() + "\n";
    const size_t at = menu.find("\n  " + std::to_string(item) + " ");
    return at == std::string::npos ? std::string() : menu.substr(at + 1, menu.find('\n', at + 1) - at - 1);
  };
  const struct {
    int32_t pathMode;
    int32_t item;
  } cases[] = {{IDS_WELDING_METHOD_1_BTN, 103}, {IDS_WELDING_METHOD_1_BTN, 106}, {IDS_WELDING_METHOD_2_BTN, 107}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    Command(IDS_WELDING_METHOD_BTNS, c.pathMode);
    for (const bool checked : {true, false}) {
      std::ostringstream out;
      veltra::Scenario scenario(host(), out);
      EXPECT_TRUE(scenario.RunText("menu-click " + std::to_string(c.item) + "\n")) << out.str();
      EXPECT_NE(out.str().find("[process] menu item " + std::to_string(c.item) + " done, no refresh"), std::string::npos)
          << out.str();
      EXPECT_EQ(out.str().find("step failed"), std::string::npos) << out.str();
      EXPECT_EQ(itemLine(c.item).find(" checked") != std::string::npos, checked) << itemLine(c.item);
    }
  }
}

TEST_F(WeldedJointPanelTest, EditingShowsNoSeamTypeButtons) {
  ASSERT_TRUE(Start(IDB_CREATE_TEE_WELD));
  Run("pick 100 45 10 0 0 -1\n");
  ASSERT_TRUE(host().Process3DPanelStep(Button(hlp22::pbEnter)));
  host().EndProcess3D();
  process_.reset();
  std::vector<vtapi::IModelObjectPtr> joints;
  const vtapi::IPart3DPtr top(vtapi::IVeltraDocument3DPtr(document_)->GetTopPart());
  const vtapi::IModelObjectCollectionPtr all = top->GetObjects(vtapi::vt3d_UserDesignationCompObj);
  ASSERT_TRUE(all && all->GetCount() == 1);
  host().SetEditObject(document_, vtapi::IVeltraAPIObjectPtr(all->GetItem(0)));
  ASSERT_TRUE(Start(0));
  EXPECT_TRUE(process_->isEdit());
  EXPECT_EQ(host().Process3DText().find("special 10261"), std::string::npos);
}

// The depth hot points and the section manipulator driven through the host: a drag gives the
// joint's depth to every seam, or with the show-seams box to the active seam alone, and the
// additional tab shows it at once; the value edit returns the picking to the first objects;
// the manipulator turns and moves the section.
TEST_F(WeldedJointPanelTest, HotPointsAndTheManipulatorChangeTheSeamsAsTheShowSeamsBoxSays) {
  ASSERT_TRUE(Start(IDB_CREATE_TEE_WELD));
  // No seam: no hot point to drag, no value edit.
  EXPECT_FALSE(host().DragHotPoint(2, {MbCartPoint3D(180, 45, 10)}));
  for (const hlp22::HotPointPtr& hotPoint : process_->hotPoints()) EXPECT_FALSE(hotPoint->isVisible()) << hotPoint->getId();
  Run("pick 100 45 10 0 0 -1\npick 100 55 10 0 0 -1\n");
  ASSERT_EQ(process_->dataMng().getActiveObjs().size(), 2u);
  for (const hlp22::HotPointPtr& hotPoint : process_->hotPoints()) EXPECT_TRUE(hotPoint->isVisible()) << hotPoint->getId();
  const auto seamDepths = [&](int32_t hotPoint) {
    std::vector<double> depths;
    for (const auto& [id, seam] : process_->dataMng().getActiveObjs()) depths.push_back(seam.m_maker->getValueForHotPoint(hotPoint));
    return depths;
  };
  const auto depthEdit = [&](int32_t id) { return vtapi::IPropertyEditPtr(Control(id))->GetValue(); };

  // The drag itself, before the button is let go, shows the new depth in the additional tab.
  const hlp22::HotPointPtr endPoint = process_->hotPoints().back();
  hlp22::ProcPickData pick;
  pick.valid = true;
  pick.point = endPoint->getPoint();
  pick.direction = MbVector3D(0, 0, -1);
  pick.value = 1;
  ASSERT_TRUE(process_->beginMouseMove(pick));
  ASSERT_EQ(process_->getActiveHotPoint(), endPoint);
  pick.point = pick.point + MbVector3D(-4, 0, 0);
  ASSERT_TRUE(process_->receiveMouseDrag(pick));
  EXPECT_NE(Param().getEndDepth(), 0);
  EXPECT_DOUBLE_EQ(depthEdit(IDC_EDIT_END_DEPTH), std::abs(Param().getEndDepth()));
  process_->receiveMouseUp(pick.point, pick.direction, 1, true);

  ASSERT_TRUE(host().DragHotPoint(2, {MbCartPoint3D(190, 45, 10), MbCartPoint3D(180, 45, 10)}));
  const double end = Param().getEndDepth();
  EXPECT_NE(end, 0);
  for (double depth : seamDepths(2)) EXPECT_DOUBLE_EQ(depth, end);
  EXPECT_DOUBLE_EQ(depthEdit(IDC_EDIT_END_DEPTH), std::abs(end));

  // A value typed into the edit of the hot points: the depth of all, and the picking is back
  // on the first objects.
  Run("control 10014 0\n");
  ASSERT_EQ(process_->getProcessState(), wps_Plane);
  ASSERT_TRUE(host().DragHotPoint(1, {MbCartPoint3D(5, 45, 10)}));
  ASSERT_TRUE(host().TypeHotPointValue(12));
  EXPECT_EQ(process_->getProcessState(), wps_RefObjs1);
  EXPECT_DOUBLE_EQ(Param().getBeginDepth(), 12);
  for (double depth : seamDepths(1)) EXPECT_DOUBLE_EQ(depth, 12);
  EXPECT_DOUBLE_EQ(depthEdit(IDC_EDIT_BEGIN_DEPTH), 12);

  // With the box checked a drag changes the active seam alone; the joint keeps its depth.
  Run("value 10322 1\n");
  ASSERT_TRUE(host().DragHotPoint(2, {MbCartPoint3D(170, 45, 10)}));
  EXPECT_DOUBLE_EQ(Param().getEndDepth(), end);
  const std::vector<double> ends = seamDepths(2);
  EXPECT_EQ(std::count(ends.begin(), ends.end(), end), 1) << ends[0] << " " << ends[1];
  const double active = process_->dataMng().getActiveVisualData()->second.m_maker->getValueForHotPoint(2);
  EXPECT_NE(active, end);
  EXPECT_DOUBLE_EQ(depthEdit(IDC_EDIT_END_DEPTH), std::abs(active));
  // A negative depth typed into the panel shows and goes in as its size.
  Run("value 10243 -5\n");
  EXPECT_DOUBLE_EQ(depthEdit(IDC_EDIT_END_DEPTH), 5);
  EXPECT_DOUBLE_EQ(process_->dataMng().getActiveVisualData()->second.m_maker->getValueForHotPoint(2), 5);

  // The manipulator turns the section and moves it across the seam.
  const WeldingVisualEditor& seam = *process_->dataMng().getActiveVisualData()->second.m_maker;
  const double angle = seam.getRotateAngle(), x = seam.getOffsetX(), y = seam.getOffsetY();
  ASSERT_TRUE(host().DragManipulator(vtapi::vtMPRotateZ, {10, 30}));
  EXPECT_NEAR(std::remainder(seam.getRotateAngle() - angle - 30, 360), 0, 1e-9);
  EXPECT_DOUBLE_EQ(vtapi::IPropertyEditPtr(Control(IDC_ROTATE_ANGLE))->GetValue(), seam.getRotateAngle());
  ASSERT_TRUE(host().DragManipulator(vtapi::vtMPMoveX, {2}));
  EXPECT_NEAR(std::hypot(seam.getOffsetX() - x, seam.getOffsetY() - y), 2, 1e-9);
  EXPECT_DOUBLE_EQ(vtapi::IPropertyEditPtr(Control(IDC_EDIT_OFFSET_X))->GetValue(), seam.getOffsetX());
  // The joint's own placement is left as it was: only the active seam was placed.
  EXPECT_DOUBLE_EQ(process_->dataMng().getOffsetX(), 0);
}

// A depth hot point dragged inwards deepens its end of the seam by the distance from the curve's
// end, wherever the drag started, and the seam is built that much shorter.
TEST_F(WeldedJointPanelTest, DraggingADepthHotPointInwardsShortensTheSeamFromThatEnd) {
  ASSERT_TRUE(Start(IDB_CREATE_TEE_WELD));
  Run("pick 100 45 10 0 0 -1\n");
  ASSERT_EQ(process_->dataMng().getActiveObjs().size(), 1u);
  const WeldingVisualEditor& seam = *process_->dataMng().getActiveVisualData()->second.m_maker;
  const struct {
    int32_t hotPoint;
    double x;
    double beginDepth, endDepth;
  } drags[] = {
      {2, 180, 0, 20},
      {1, 15, 15, 20},
      {2, 170, 15, 30},  // measured from the end again, not from where the point stood
      {1, 5, 5, 30},     // back towards the start
  };
  for (const auto& drag : drags) {
    ASSERT_TRUE(host().DragHotPoint(drag.hotPoint, {MbCartPoint3D(drag.x, 45, 10)})) << drag.hotPoint << " " << drag.x;
    EXPECT_NEAR(seam.getValueForHotPoint(1), drag.beginDepth, 1e-9) << drag.x;
    EXPECT_NEAR(seam.getValueForHotPoint(2), drag.endDepth, 1e-9) << drag.x;
    EXPECT_NEAR(Param().getEndDepth(), drag.endDepth, 1e-9) << drag.x;
    double length = 0, byWeldingSeam = 0;
    process_->dataMng().getLength(length, byWeldingSeam);
    EXPECT_NEAR(length, 200 - drag.beginDepth - drag.endDepth, 1e-6) << drag.x;
    EXPECT_NEAR(byWeldingSeam, 200, 1e-6) << "the curve keeps its length";
    // The point stands where it was let go.
    EXPECT_NEAR(process_->hotPoints()[drag.hotPoint - 1]->getPoint().x, drag.x, 1e-9) << drag.x;
  }
}

// Unchecking the show-seams box after a seam was placed on its own puts every seam back: no
// turn, no depths, no offsets, not mirrored; the reset of the context menu zeroes the depths
// of the joint and every seam and the panel shows them.
TEST_F(WeldedJointPanelTest, TheShowSeamsBoxAndTheResetOfTheMenuPutTheSeamsBack) {
  ASSERT_TRUE(Start(IDB_CREATE_TEE_WELD));
  Run("pick 100 45 10 0 0 -1\npick 100 55 10 0 0 -1\n");
  Run("value 10322 1\nvalue 10216 45\nvalue 10219 2\nvalue 10222 1.5\nvalue 10353 1\nvalue 10240 7\nvalue 10243 9\n");
  const WeldingVisualEditor& active = *process_->dataMng().getActiveVisualData()->second.m_maker;
  ASSERT_DOUBLE_EQ(active.getRotateAngle(), 45);
  ASSERT_DOUBLE_EQ(active.getOffsetX(), 2);
  ASSERT_DOUBLE_EQ(active.getOffsetY(), 1.5);
  ASSERT_TRUE(active.isMirrorSection());
  ASSERT_DOUBLE_EQ(active.getValueForHotPoint(2), 9);
  Run("value 10322 0\n");
  for (const auto& [id, seam] : process_->dataMng().getActiveObjs()) {
    EXPECT_DOUBLE_EQ(seam.m_maker->getRotateAngle(), 0) << id;
    EXPECT_DOUBLE_EQ(seam.m_maker->getOffsetX(), 0) << id;
    EXPECT_DOUBLE_EQ(seam.m_maker->getOffsetY(), 0) << id;
    EXPECT_FALSE(seam.m_maker->isMirrorSection()) << id;
    EXPECT_DOUBLE_EQ(seam.m_maker->getValueForHotPoint(1), 0) << id;
    EXPECT_DOUBLE_EQ(seam.m_maker->getValueForHotPoint(2), 0) << id;
  }
  // Checking it again resets nothing.
  Run("value 10240 4\nvalue 10322 1\n");
  EXPECT_DOUBLE_EQ(Param().getBeginDepth(), 4);

  Run("value 10322 0\nvalue 10240 6\nvalue 10243 8\n");
  ASSERT_DOUBLE_EQ(Param().getEndDepth(), 8);
  ASSERT_TRUE(host().ContextMenuClick(105));
  EXPECT_DOUBLE_EQ(Param().getBeginDepth(), 0);
  EXPECT_DOUBLE_EQ(Param().getEndDepth(), 0);
  for (const auto& [id, seam] : process_->dataMng().getActiveObjs()) {
    EXPECT_DOUBLE_EQ(seam.m_maker->getValueForHotPoint(1), 0) << id;
    EXPECT_DOUBLE_EQ(seam.m_maker->getValueForHotPoint(2), 0) << id;
  }
  EXPECT_DOUBLE_EQ(vtapi::IPropertyEditPtr(Control(IDC_EDIT_BEGIN_DEPTH))->GetValue(), 0);
  EXPECT_DOUBLE_EQ(vtapi::IPropertyEditPtr(Control(IDC_EDIT_END_DEPTH))->GetValue(), 0);
}

// The grid of a realistic section while the current fragment is outside the list reaches no
// variable: the panel is only refreshed.
TEST_F(WeldedJointPanelTest, AGridEditWithTheFragmentOutsideTheListOnlyRefreshes) {
  ASSERT_TRUE(Start(IDB_CREATE_TEE_WELD));
  Run("pick 100 45 10 0 0 -1\n");
  Command(IDC_SECTION_WAY, IDB_REALISTIC_SECTION_BTN);
  Run("value 10250 Т1\n");
  const RealisticSectionParam before = Param().realisticSectionParam();
  ASSERT_FALSE(process_->sectionsFragments().empty());
  process_->setCurrentSectionIndex(static_cast<int32_t>(process_->sectionsFragments().size()));
  const vtapi::IPropertyGridPtr grid(Control(IDC_SECTION_VARIABLES_GRID));
  ASSERT_TRUE(grid);
  grid->SetCellText(4, 1, L"9");
  grid->SetCurrentRow(4);
  grid->SetCurrentColumn(1);
  EXPECT_TRUE(process_->OnChangeControlValue(grid));
  EXPECT_EQ(Param().realisticSectionParam(), before);
  EXPECT_EQ(process_->dataMng().getActiveObjs().size(), 1u);
}

// The controls of the mass group show their own hints and tips: the method switcher's stand
// before its id (the strings after it are its second item and another control's caption), the
// edits' follow theirs, and the mass rate has none.
TEST_F(WeldedJointPanelTest, TheMassControlsShowTheirOwnHintsAndTips) {
  ASSERT_TRUE(Start(IDB_CREATE_TEE_WELD));
  const auto quoted = [](int32_t id) { return "\"" + vtapi::WideToUtf8(LoadString(id)) + "\""; };
  struct Texts {
    int32_t control, hint, tips;
  };
  const Texts cases[] = {
      {IDB_MASS_METHOD_SWITCHER, IDS_MASS_METHOD_SWITCHER_HINT, IDS_MASS_METHOD_SWITCHER_TIPS},
      {IDC_DENSITY_EDIT, IDC_DENSITY_EDIT + 1, IDC_DENSITY_EDIT + 2},
      {IDC_CROSS_SECTIONAL_AREA_EDIT, IDC_CROSS_SECTIONAL_AREA_EDIT + 1, IDC_CROSS_SECTIONAL_AREA_EDIT + 2},
      {IDC_MASS_PER_METER_OF_SEAM_EDIT, IDC_MASS_PER_METER_OF_SEAM_EDIT + 1, IDC_MASS_PER_METER_OF_SEAM_EDIT + 2},
  };
  for (const Texts& c : cases) {
    const std::string text = Text(c.control);
    for (int32_t id : {c.hint, c.tips}) EXPECT_NE(LoadString(id).find_first_not_of(L' '), std::wstring::npos) << id;
    EXPECT_NE(text.find(" hint=" + quoted(c.hint) + " tips=" + quoted(c.tips) + " "), std::string::npos)
        << c.control << ": " << text;
  }
  const std::string switcher = Text(IDB_MASS_METHOD_SWITCHER);
  EXPECT_EQ(switcher.find("hint=" + quoted(IDB_MASS_METHOD_SWITCHER_STATE2)), std::string::npos) << switcher;
}

// The mass rate of the cross-section is a value of its own: typed beside the mass per metre it
// keeps both, weighs the seam by density, area and rate, and survives saving and reopening.
TEST_F(WeldedJointPanelTest, TheMassRateIsKeptBesideTheMassPerMetreThroughSavingAndReopening) {
  ASSERT_TRUE(Start(IDB_CREATE_TEE_WELD));
  EXPECT_EQ(Text(IDC_MASS_RATE_EDIT).find("hint="), std::string::npos)
      << "the strings after its id belong to other controls: " << Text(IDC_MASS_RATE_EDIT);
  const std::string byArea = vtapi::WideToUtf8(LoadString(IDB_MASS_METHOD_SWITCHER_STATE1));
  const std::string byMetre = vtapi::WideToUtf8(LoadString(IDB_MASS_METHOD_SWITCHER_STATE2));
  // The mass per metre first, while its edit is shown; then the density by hand, the area and the rate.
  Run("pick 100 45 10 0 0 -1\nvalue 10066 " + byMetre + "\nvalue 10086 2\nvalue 10066 " + byArea +
      "\ncontrol 10076 10071\nvalue 10076 7.85\nvalue 10083 12.5\nvalue 10585 0.5\n");
  const auto shown = [&](int32_t id) { return vtapi::IPropertyEditPtr(Control(id))->GetValue(); };
  EXPECT_DOUBLE_EQ(shown(IDC_MASS_RATE_EDIT), 0.5);
  EXPECT_DOUBLE_EQ(shown(IDC_MASS_PER_METER_OF_SEAM_EDIT), 2);
  // 7.85 g/cm³ over half of 12.5 mm² along 200 mm.
  const double byAreaMass = 7.85e-6 * 12.5 * 0.5 * 200;
  const vtapi::IPropertyGridPtr properties(Control(IDC_PROPERTIES_GRID));
  ASSERT_TRUE(properties);
  EXPECT_EQ(properties->GetCellText(4, 1), L"0.009813");
  EXPECT_NEAR(process_->dataMng().getMass(), byAreaMass, 1e-12);
  ASSERT_TRUE(host().Process3DPanelStep(Button(hlp22::pbEnter)));
  host().EndProcess3D();

  std::wstring error;
  const auto file = root_ / "mass-rate.model";
  ASSERT_TRUE(host().SaveModel(document_, file, error)) << vtapi::WideToUtf8(error);
  document_ = host().OpenModel(file, error);
  ASSERT_TRUE(document_) << vtapi::WideToUtf8(error);
  const auto joints = seamline::test::ModelItems(
      vtapi::IPart3DPtr(vtapi::IVeltraDocument3DPtr(document_)->GetTopPart())->GetObjects(vtapi::vt3d_UserDesignationCompObj));
  ASSERT_EQ(joints.size(), 1u);
  std::vector<vtapi::IModelObjectPtr> seams;
  VeltraAppl::FillOperationsByFeatureTree(joints[0], vtapi::vt3d_UserDesignationObject3D, seams, false, 0xFFFFFFFF, true, false);
  ASSERT_EQ(seams.size(), 1u);
  WeldingModel seam;
  ASSERT_TRUE(readModel(CompTrObject(vtapi::IVeltraAPIObjectPtr(seams[0])), seam));
  EXPECT_EQ(seam.massParam().m_massRate, (MassCalcParam{0.5, csa_ManualInput}));

  // Editing the reopened joint shows both values and the same mass; by the metre it weighs 2 kg/m.
  host().SetEditObject(document_, vtapi::IVeltraAPIObjectPtr(seams[0]));
  ASSERT_TRUE(Start(0));
  EXPECT_DOUBLE_EQ(shown(IDC_MASS_RATE_EDIT), 0.5);
  EXPECT_DOUBLE_EQ(shown(IDC_MASS_PER_METER_OF_SEAM_EDIT), 2);
  EXPECT_NEAR(process_->dataMng().getMass(), byAreaMass, 1e-12);
  Run("value 10066 " + byMetre + "\n");
  EXPECT_NEAR(process_->dataMng().getMass(), 2 * 0.2, 1e-12);
}

// The hint: the next objects or Enter once a seam is built, else the parts or the objects by
// the state; the host shows it as the process's prompt.
TEST_F(WeldedJointPanelTest, TheHintFollowsTheStateAndTheBuiltSeams) {
  ASSERT_TRUE(Start(IDB_CREATE_TEE_WELD));
  const auto prompt = [&] { return host().Process3DText(); };
  const struct {
    const char* steps;
    int hint;
  } cases[] = {
      {"", IDS_WELDING_PROCESS_OBJECTS_HINT},
      {"control 10184 0\n", IDS_WELDING_PROCESS_PARTS_HINT},
      {"control 10014 0\n", IDS_WELDING_PROCESS_OBJECTS_HINT},
      {"control 10030 0\npick 100 45 10 0 0 -1\n", IDS_WELDING_PROCESS_HINT_1},
      {"control 10184 0\n", IDS_WELDING_PROCESS_HINT_1},
  };
  for (const auto& c : cases) {
    if (*c.steps) Run(c.steps);
    EXPECT_EQ(process_->getHintId(), c.hint) << c.steps;
    EXPECT_NE(prompt().find(vtapi::WideToUtf8(LoadString(c.hint))), std::string::npos) << c.steps << prompt();
  }
}

}  // namespace
}  // namespace bondara::test
