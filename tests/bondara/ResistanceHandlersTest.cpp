// The spot-weld panel's commands and values on a lap joint, played as the host plays the
// user's clicks: what each one changes in the joint, the picking state it leaves and whether
// the display is refreshed.
#include <functional>
#include <sstream>

#include "Frame/SeamlineModule.h"
#include "Resistance/vp_resistance_joint.h"
#include "WeldingFixture.h"
#include "res/ResourceIds.h"
#include "veltra/Scenario.h"

namespace bondara::test {
namespace {

// Tests act on the joint in two ways: Run plays scenario steps through the host, while Command
// calls the process's handler directly to get its return value. Both end in the same editor, whose
// models are then read.
class ResistanceHandlersTest : public WeldingCodeTest {
 protected:
  void SetUp() override {
    WeldingCodeTest::SetUp();
    document_ = host().CreateDocument(vtapi::vtDocumentAssembly, L"Нахлёстка");
    host().AddPlate(document_, L"Лист", MbPlacement3D(), 200, 60, 2);
    // The strip lies on the sheet from y = 30 to 60, with its top at z = 4, so the sheet's own top
    // at z = 2 stays open below y = 30. The two pick steps rely on this.
    host().AddPlate(document_, L"Накладка", MbPlacement3D({0, 30, 2}, {0, 0, 1}, {1, 0, 0}), 200, 30, 2);
    process_ = std::make_shared<ResistanceJointVisualProcess>(std::make_shared<WeldingMng>(document_));
    ASSERT_TRUE(process_->init() && process_->runProcess());
  }
  // The host's process is ended while the process object still exists; the object is released
  // next, and the base fixture is torn down last.
  void TearDown() override {
    host().EndProcess3D();
    process_.reset();
    WeldingCodeTest::TearDown();
  }
  vtapi::IPropertyControlPtr Control(int32_t id) { return process_->getProcessTool().getPropertyControl(id); }
  ResistanceCompObjVisualEditor& Editor() { return process_->getCompObjEditor(); }
  size_t Singles() { return Editor().getActiveObjs().size(); }
  // Takes the position in key order, not the key, and needs it to be below Singles(). The
  // reference is to the live model, so it must not be kept across a step that removes spot
  // objects.
  ResistanceSingleObjModel& Model(size_t position) {
    return *std::next(Editor().getActiveObjs().begin(), static_cast<std::ptrdiff_t>(position))->second.m_maker->getPrimaryModel();
  }
  // A mark the panel's refresh overwrites: the name field shows the joint's name again.
  void MarkPanel() { vtapi::IPropertyEditPtr(Control(IDS_WELDING_NAME_EDIT))->SetStrValue(L"(not refreshed)"); }
  // The panel counts as refreshed once the mark is gone, so MarkPanel has to run before the
  // command under test.
  bool Refreshed() { return vtapi::IPropertyEditPtr(Control(IDS_WELDING_NAME_EDIT))->GetStrValue() != L"(not refreshed)"; }
  // False has two sources: the handler's own answer, or a panel that has no control with this id.
  bool Command(int32_t id, int32_t command) {
    const vtapi::IPropertyControlPtr control = Control(id);
    return control && process_->OnControlCommand(control, command);
  }

  // Both steps look straight down, at y = 45 onto the strip and at y = 10 onto the open part of
  // the sheet. Each ends with a line break so that steps can be joined.
  const std::string kPickStrip = "pick 100 45 4 0 0 -1\n";
  const std::string kPickSheet = "pick 100 10 2 0 0 -1\n";
  vtapi::IVeltraDocumentPtr document_;
  std::shared_ptr<ResistanceJointVisualProcess> process_;
};

// The cases run in order on one joint that is not reset between them, so what a case changes is
// still there for those after it. Only the picking state and the panel mark are set anew each
// time.
TEST_F(ResistanceHandlersTest, CommandsChangeTheJointLeaveTheirStateAndAnswerAsTheirTableSays) {
  struct Case {
    const char* name;
    int32_t id, command;
    ResistanceProcessState state;
    bool result, refreshed;
    // Called after the command, so it reads the joint as the command left it.
    std::function<bool()> effect;
  };
  const Case cases[] = {
      {"a click into the reference list", IDC_WELD_OBJS_1_LIST, 0, rps_RefObjs1, true, true, [] { return true; }},
      {"an unknown command of the reference list", IDC_WELD_OBJS_1_LIST, 77, rps_RefObjs1, true, false, [] { return true; }},
      {"U with no entry selected", IDC_WELD_OBJS_1_LIST, IDB_RESISTANCE_U_BTN, rps_RefObjs1, true, false,
       [&] { return Model(0).m_seamDirection == rsdt_ByU; }},
      {"V with no entry selected", IDC_WELD_OBJS_1_LIST, IDB_RESISTANCE_V_BTN, rps_RefObjs1, true, false,
       [&] { return Model(0).m_seamDirection == rsdt_ByU; }},
      {"the contact plane's field clicked", IDS_RESISTANCE_CONTACT_PLANE, 0, rps_ContactPlane, true, true, [] { return true; }},
      {"the normal turned", IDS_RESISTANCE_CONTACT_PLANE, IDB_RESISTANCE_CHANGE_DIR_BTN, rps_RefObjs1, true, true,
       [&] { return Editor().isInvertNormal() && Model(0).m_sectionParameters.m_invertedNorm; }},
      {"the contact plane cleared waits for a new one", IDS_RESISTANCE_CONTACT_PLANE, 2, rps_ContactPlane, true, true,
       [&] {
         // Starts as true so that the check passes only if the call itself writes false.
         bool specified = true;
         Editor().getContactPlane(specified);
         return !specified;
       }},
      {"the designation plane's field clicked", IDS_PLANE_OBJECT_EDIT, 0, rps_Plane, true, true, [] { return true; }},
      {"the designation plane cleared goes back to reference objects", IDS_PLANE_OBJECT_EDIT, 2, rps_RefObjs1, true, true,
       [&] {
         bool specified = true;
         Editor().getPlane(specified);
         return !specified;
       }},
      {"a resistance seam", IDC_SECTION_WAY, IDB_SECTION_SEAM_BTN, rps_RefObjs1, true, true,
       [&] { return Editor().getSectionWay() == rsw_Seam && Model(0).m_sectionWay == rsw_Seam; }},
      {"placement by step", IDS_RESISTANCE_PLACEMENT_BTNS, IDS_RESISTANCE_PLACEMENT_TYPE_2_BTN, rps_RefObjs1, true, true,
       [&] { return Editor().getPlacementType() == rpt_ByStep && Model(0).m_placementType == rpt_ByStep; }},
      {"a simplified designation", IDC_DESIGNATION_TYPE, IDB_SIMPLIFIED_TYPE_BTN, rps_RefObjs1, false, true,
       [&] { return Editor().getDesignationType() == dt_Simplified && Model(0).m_designationType == dt_Simplified; }},
      {"the welded parts' list clicked", IDC_WELDED_PARTS_LIST, 0, rps_WeldedParts, false, true, [] { return true; }},
      {"an unknown command of the welded parts", IDC_WELDED_PARTS_LIST, 77, rps_RefObjs1, false, false, [] { return true; }},
      {"a control the panel does not handle", IDB_ARRANGE_METHOD_SWITCHER, 0, rps_RefObjs1, false, false, [] { return true; }},
  };
  // One spot object has to exist before the loop, since the effects read Model(0).
  Run(kPickStrip);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    process_->setProcessState(rps_RefObjs1);
    MarkPanel();
    EXPECT_EQ(Command(c.id, c.command), c.result);
    EXPECT_TRUE(process_->checkProcessState(c.state));
    EXPECT_EQ(Refreshed(), c.refreshed);
    EXPECT_TRUE(c.effect());
  }
}

TEST_F(ResistanceHandlersTest, AMethodChangeDropsEverySpotObjectAndPointsForceSpots) {
  struct Case {
    int32_t button;
    ResistanceMethodType method;
    ResistanceSectionWay way;
  };
  // The seam way set before each change survives for curves and surfaces, but points turn it into
  // spots.
  const Case cases[] = {{IDS_RESISTANCE_TRAJECTORY_METHOD_2_BTN, rmt_ByCurves, rsw_Seam},
                        {IDS_RESISTANCE_TRAJECTORY_METHOD_3_BTN, rmt_ByPointes, rsw_Spot},
                        {IDS_RESISTANCE_TRAJECTORY_METHOD_1_BTN, rmt_BySurfaces, rsw_Seam}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    // Back to the surfaces method first, so that the two face picks give two spot objects in each
    // round. In the last row the button therefore chooses the method already in use, and the
    // objects are dropped all the same.
    Command(IDS_WELDING_METHOD_BTNS, IDS_RESISTANCE_TRAJECTORY_METHOD_1_BTN);
    Run(kPickStrip + kPickSheet);
    ASSERT_EQ(Singles(), 2u);
    Editor().setSectionWay(rsw_Seam);
    EXPECT_TRUE(Command(IDS_WELDING_METHOD_BTNS, c.button));
    EXPECT_EQ(Singles(), 0u);
    EXPECT_EQ(Editor().getMethodType(), c.method);
    EXPECT_EQ(Editor().getSectionWay(), c.way);
  }
  // The dropped objects must not leave their picked faces highlighted.
  EXPECT_EQ(host().HighlightedCount(document_), 0);
}

TEST_F(ResistanceHandlersTest, DeletingSelectedEntriesRemovesTheirSpotObjectsAndHandsOnThe2DDesignation) {
  struct Case {
    const char* name;
    std::string select;
    size_t left;
    bool firstMakes2D;
  };
  // Entries are selected by position from 0, and select-add extends the selection, so the first
  // case removes both with one command.
  const Case cases[] = {{"both entries in one command", "select 10030 0\nselect-add 10030 1\n", 0, false},
                        {"the first entry: the new first object takes the 2D designation", "select 10030 0\n", 1, true},
                        {"the second entry: the first keeps it", "select 10030 1\n", 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Leftovers of the previous case would shift the positions, so each case starts from an empty
    // joint.
    Editor().clearSingleObjs();
    Run(kPickStrip + kPickSheet);
    ASSERT_EQ(Singles(), 2u);
    Editor().setCreateObj2D(true);
    // The joint's 2D designation is carried by its first spot object alone. When that one is
    // deleted, the flag has to move to the object that takes its place.
    ASSERT_TRUE(Model(0).m_createObj2D);
    ASSERT_FALSE(Model(1).m_createObj2D);
    Run(c.select + "control 10030 2\n");
    EXPECT_EQ(Singles(), c.left);
    EXPECT_EQ(process_->getSelectedWeldObj(), -1);
    std::vector<vtapi::IModelObjectPtr> parts;
    Editor().getWeldedParts(parts);
    // Each pick was on a different part, so one welded part remains for each spot object left.
    EXPECT_EQ(parts.size(), c.left);
    // With no spot object left, Model(0) would dereference the end of the map.
    if (c.left) {
      EXPECT_EQ(Model(0).m_createObj2D, c.firstMakes2D);
    }
  }
}

TEST_F(ResistanceHandlersTest, UAndVTurnTheSelectedEntriesAndTheSwapExchangesTheDepths) {
  Run(kPickStrip + kPickSheet + "select 10030 1\n");
  EXPECT_EQ(process_->getSelectedWeldObj(), 1);
  Run("control 10030 10582\n");
  // The turn applies to the selected entry 1, the sheet; the unselected strip keeps U.
  EXPECT_EQ(Model(0).m_seamDirection, rsdt_ByU);
  EXPECT_EQ(Model(1).m_seamDirection, rsdt_ByV);
  EXPECT_EQ(Editor().getSeamDirection(1), rsdt_ByV);
  // The sheet's face runs 200 along U and 60 along V.
  EXPECT_NEAR(Editor().getActiveObjs().rbegin()->second.m_maker->getSpotCurveLength(), 60, 1e-6);
  // The strip was not turned and still runs its full 200 along U.
  EXPECT_NEAR(Editor().getActiveObjs().begin()->second.m_maker->getSpotCurveLength(), 200, 1e-6);

  Editor().setAutoDepth(false);
  // The two depths differ so that the exchange shows: 1 and 3 become 3 and 1, in the editor and in
  // the models of both spot objects.
  Editor().setDepth(wpt_BeginDepth, 1);
  Editor().setDepth(wpt_EndDepth, 3);
  Run("control 10246 10246\n");
  EXPECT_EQ(Editor().getDepth(wpt_BeginDepth), 3);
  EXPECT_EQ(Editor().getDepth(wpt_EndDepth), 1);
  EXPECT_EQ(Model(0).m_sectionParameters.m_beginDepth, 3);
  EXPECT_EQ(Model(1).m_sectionParameters.m_endDepth, 1);
}

TEST_F(ResistanceHandlersTest, ValuesOfTheFieldsReachTheJointAndItsSpotObjects) {
  Run(kPickStrip);
  struct Case {
    const char* name;
    std::string step;
    std::function<bool()> effect;
  };
  // The steps build on one another in one joint. Automatic depth is switched off before the depths
  // are entered, and the checks after the loop use the final values: count 4, diameter 6, depths 7
  // and 8.
  const Case cases[] = {
      {"spot diameter", "value 10552 6\n", [&] { return Editor().getSpotDiameter() == 6 && Model(0).m_sectionParameters.m_spotDiameter == 6; }},
      {"point count", "value 10559 4\n", [&] { return Model(0).m_sectionParameters.m_pointCount == 4; }},
      {"transfer to the contact surface", "value 10554 1\n", [&] { return Model(0).m_transferToSurface; }},
      {"automatic depth off", "value 10564 0\n", [&] { return !Model(0).m_sectionParameters.m_autoDepth; }},
      {"begin depth", "value 10240 7\n", [&] { return Model(0).m_sectionParameters.m_beginDepth == 7; }},
      {"end depth", "value 10243 8\n", [&] { return Model(0).m_sectionParameters.m_endDepth == 8; }},
      {"the 2D designation", "value 10053 1\n", [&] { return Model(0).m_createObj2D; }},
      {"a new name", "value 10047 Точки\n", [&] { return Editor().getActiveCompObjParam().m_name == L"Точки"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Run(c.step);
    EXPECT_TRUE(c.effect());
  }
  // An empty name keeps the old one, which the panel shows again.
  vtapi::IPropertyEditPtr(Control(IDS_WELDING_NAME_EDIT))->SetStrValue(L"");
  // The handler answers true although the name is refused; the refusal shows in the kept name and
  // in the field, which is filled with it again.
  EXPECT_TRUE(process_->OnChangeControlValue(Control(IDS_WELDING_NAME_EDIT)));
  EXPECT_EQ(Editor().getActiveCompObjParam().m_name, L"Точки");
  EXPECT_EQ(vtapi::IPropertyEditPtr(Control(IDS_WELDING_NAME_EDIT))->GetStrValue(), L"Точки");
  EXPECT_EQ(Model(0).m_sectionParameters.m_pointCount, 4u);
  // 4 spots of diameter 6 between depths 7 and 8 stand on the strip.
  EXPECT_EQ(Editor().getActiveObjs().begin()->second.m_maker->getSpotCount(), 4u);
}

TEST_F(ResistanceHandlersTest, SwitchingSingleSeamEditingOffResetsEverySpotObject) {
  Run(kPickStrip + kPickSheet);
  Run("value 10322 1\n");
  EXPECT_TRUE(Editor().getEditSingleSeam());
  Run("value 10325 Шов 2\n");
  // The seam is chosen by its name in the panel, and the index counts from 0, so the second seam
  // is 1. The list selection follows it.
  EXPECT_EQ(Editor().getActiveSpotIndex(), 1);
  EXPECT_EQ(process_->getSelectedWeldObj(), 1);
  // While single seam editing is on, these values go to the active spot object alone; the first
  // one keeps its count of 10.
  Run("value 10564 0\nvalue 10240 4\nvalue 10559 3\n");
  EXPECT_FALSE(Model(1).m_sectionParameters.m_autoDepth);
  EXPECT_EQ(Model(1).m_sectionParameters.m_beginDepth, 4);
  EXPECT_EQ(Model(1).m_sectionParameters.m_pointCount, 3u);
  EXPECT_EQ(Model(0).m_sectionParameters.m_pointCount, 10u) << "only the active spot object";
  // Written straight into the model, so that the reset below has a placement type to undo.
  Model(1).m_placementType = rpt_ByStep;

  Run("value 10322 0\n");
  EXPECT_FALSE(Editor().getEditSingleSeam());
  for (size_t position : {0u, 1u}) {
    SCOPED_TRACE(position);
    const ResistanceSingleObjModel& model = Model(position);
    EXPECT_EQ(model.m_placementType, rpt_ByPoint);
    EXPECT_EQ(model.m_sectionParameters.m_beginDepth, 0);
    EXPECT_EQ(model.m_sectionParameters.m_endDepth, 0);
    EXPECT_TRUE(model.m_sectionParameters.m_autoDepth);
    // The counts are 10 and 3 when editing is switched off; the smaller, 3, is given to both,
    // while the depths and the placement type return to their initial values.
    EXPECT_EQ(model.m_sectionParameters.m_pointCount, 3u) << "the smallest count of the spot objects";
  }
}

TEST_F(ResistanceHandlersTest, TheCreatePlaneButtonBuildsTheNextDesignationPlane) {
  Run(kPickStrip + "value 10053 1\n");
  // The button builds nothing yet: it leaves the process waiting for a base plane, which the next
  // step supplies together with a number.
  EXPECT_TRUE(Command(IDS_PLANE_OBJECT_EDIT, IDB_CREATE_PLANE_BTN));
  EXPECT_TRUE(process_->checkProcessState(rps_Plane));
  Run("take-plane 20 Плоскость XY\n");
  bool specified = false;
  const vtapi::IModelObjectPtr plane = Editor().getPlane(specified);
  ASSERT_TRUE(plane);
  // A search from the end limited to position 0 matches at the very start only, so this tests the
  // prefix and allows any suffix after it.
  EXPECT_EQ(plane->GetName().rfind(L"Смещённая плоскость", 0), 0u);
  EXPECT_TRUE(process_->checkProcessState(rps_RefObjs1));
  // Both sides are converted to the API object first, because the model and the editor may hold
  // different interfaces of one plane.
  EXPECT_TRUE(vtapi::IsSameObject(vtapi::IAPIObjectPtr(Model(0).m_plane.object()), vtapi::IAPIObjectPtr(plane)));
}

TEST_F(ResistanceHandlersTest, TheDesignationPreviewOpensTheDrawingLibrarysDialogOnTheJointsBlockAndSpreadsIt) {
  // The library has to be installed before the module connects to it.
  InstallAsSeamline(BONDARA_TEST_FULL_EXPORTS);
  connectSeamlineModule();
  Run(kPickStrip + kPickSheet + "value 10053 1\n");
  // The stand-in's designation command writes what it ran into the block, the texts' refresh
  // what each spot object's own block became.
  EXPECT_FALSE(Command(IDC_WELD_SYMBOL_EDIT, IDB_WELD_SYMBOL_SETUP_BTN));
  EXPECT_EQ(Editor().getActiveCompObjParam().m_commonDesignation.Get3DParams(), L"<run command=\"3\"/>");
  for (const auto& [key, data] : Editor().getActiveObjs()) {
    SCOPED_TRACE(key);
    EXPECT_EQ(data.m_designationParam.Get3DParams(), L"<texts/>");
    // Either outcome is accepted: the redraw is still requested, or it has already been carried
    // out with success.
    EXPECT_TRUE(data.m_visualData->isForcedRedraw() || data.m_visualData->isSuccessUpdate());
  }
}

}  // namespace
}  // namespace bondara::test
