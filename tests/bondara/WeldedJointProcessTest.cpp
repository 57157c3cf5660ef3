// The welded-joint process on the tee of two plates, started as the weld commands start it and
// driven as the designer does: picks, panel commands, Enter and Esc; the committed joint read
// back from the model and its STEP file.
#include <QImage>
#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <sstream>

#include "Frame/LibraryHelpers.h"
#include "ModelLookup.h"
#include "WeldedJointProcessFixture.h"
#include "hlp22/VeltraApplModel.h"
#include "kernel/MbStepExchange.h"
#include "molvane/ModelStorage.h"
#include "molvane/WeldingTypes.h"
#include "res/ResourceIds.h"
#include "veltra/Scenario.h"
#include "vtapi/VtText.h"

namespace bondara::test {
namespace {

// The temporary fragment files of this test program.
std::vector<std::filesystem::path> TemporaryFragments() {
  std::vector<std::filesystem::path> files;
  const std::string prefix = "veltra-" + std::to_string(getpid()) + "-";
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::temp_directory_path()))
    if (entry.path().filename().string().rfind(prefix, 0) == 0 && entry.path().extension() == ".vfg")
      files.push_back(entry.path());
  return files;
}

class WeldedJointProcessTest : public WeldedJointProcessFixture {
 protected:
  bool Enter() { return host().Process3DPanelStep(Button(hlp22::pbEnter)); }
  void Escape() { host().Process3DPanelStep(Button(hlp22::pbEsc)); }
  void SelectLine(int32_t control, int32_t line) {
    vtapi::IPropertyEditListPtr list(process_->getProcessTool().getPropertyControl(control));
    ASSERT_TRUE(list);
    list->SetItemSelected(line, true);
  }
  std::vector<vtapi::IModelObjectPtr> TopObjects(vtapi::VeltraAPIObjectTypeEnum type) {
    return seamline::test::ModelItems(vtapi::IPart3DPtr(vtapi::IVeltraDocument3DPtr(document_)->GetTopPart())->GetObjects(type));
  }
  std::vector<vtapi::IModelObjectPtr> WeldedParts() const {
    std::vector<vtapi::IModelObjectPtr> parts;
    process_->dataMng().getActiveEditor().getWeldedParts(parts);
    return parts;
  }
  size_t Seams() const { return process_->dataMng().getActiveObjs().size(); }
  size_t Objects() const {
    WeldingPathsMaker::Objects objects;
    process_->pathsMaker().getObjs(objects);
    return objects.size();
  }
  int UndoCount() { return vtapi::IUndo3DPtr(document_)->GetUndoCount(); }
  // Whether the transcript since the mark holds the line.
  bool Transcribed(const std::string& line) {
    const auto& transcript = host().Transcript();
    return std::find(transcript.begin() + static_cast<std::ptrdiff_t>(std::min(mark_, transcript.size())),
                     transcript.end(), line) != transcript.end();
  }
  void MarkTranscript() { mark_ = host().Transcript().size(); }
  // Commits the tee joint of the rib's two feet.
  void CommitTeeJoint() {
    ASSERT_TRUE(Start(IDB_CREATE_TEE_WELD));
    Run(kPickFront + kPickBack);
    ASSERT_TRUE(Enter());
    host().EndProcess3D();
  }

  const std::string kPickFront = "pick 100 45 10 0 0 -1\n";
  const std::string kPickBack = "pick 100 55 10 0 0 -1\n";
  size_t mark_ = 0;
};

TEST_F(WeldedJointProcessTest, TwoPickedFeetMakeTwoSeamsThatEnterCommitsAsOneStep) {
  const size_t fragmentsBefore = TemporaryFragments().size();
  ASSERT_TRUE(Start(IDB_CREATE_TEE_WELD));
  EXPECT_EQ(TemporaryFragments().size(), fragmentsBefore + 2);
  EXPECT_EQ(process_->getProcessName(), LoadString(IDS_TEE_PROCESS_CAPTION));
  EXPECT_FALSE(host().IsSpecialButtonEnabled(hlp22::pbEnter));

  Run(kPickFront);
  // Only the first pick takes the designation plane from what was picked.
  bool specified = false;
  const vtapi::IModelObjectPtr plane = process_->dataMng().getActiveEditor().getPlane(specified);
  Run(kPickBack);
  EXPECT_EQ(process_->dataMng().getActiveEditor().getPlane(specified).get(), plane.get());
  EXPECT_EQ(Seams(), 2u);
  EXPECT_TRUE(process_->isEnterEnabled());
  EXPECT_EQ(WeldedParts().size(), 2u);  // the base and the rib
  EXPECT_EQ(Run("highlights\n"), "> highlights\n  set 0 edge 57 \"Ребро\"\n  set 0 edge 59 \"Ребро\"\n");

  const int undoBefore = UndoCount();
  ASSERT_TRUE(Enter());
  EXPECT_EQ(TemporaryFragments().size(), fragmentsBefore);
  EXPECT_EQ(host().HighlightedCount(document_), 0);

  const auto joints = TopObjects(vtapi::vt3d_UserDesignationCompObj);
  ASSERT_EQ(joints.size(), 1u);
  EXPECT_EQ(joints[0]->GetName(), LoadString(IDS_TEE_PROCESS_CAPTION) + L":1");
  std::vector<vtapi::IModelObjectPtr> seams;
  VeltraAppl::FillOperationsByFeatureTree(joints[0], vtapi::vt3d_UserDesignationObject3D, seams, false, 0xFFFFFFFF, true, false);
  EXPECT_EQ(seams.size(), 2u);
  EXPECT_FALSE(StoredConfiguration(document_).empty());
  // The whole run is one undo step, closed when the process goes.
  process_.reset();
  EXPECT_EQ(UndoCount(), undoBefore + 1);

  // The STEP file holds both seams as bodies along the joint lines, 200 long.
  const auto file = root_ / "welded-joint.step";
  std::wstring error;
  ASSERT_TRUE(host().ExportStep(document_, file, error)) << vtapi::WideToUtf8(error);
  MbStepAssembly assembly;
  ASSERT_TRUE(ReadStepFile(file, assembly, error)) << vtapi::WideToUtf8(error);
  std::vector<double> seamYs;
  for (const MbStepComponent& component : assembly.components) {
    if (component.name == L"Основание" || component.name == L"Ребро") continue;
    const MbSolid solid = component.solid.Transformed(component.placement);
    MbCartPoint3D min, max;
    solid.GetBox(min, max);
    EXPECT_NEAR(max.x - min.x, 200, 1e-6) << vtapi::WideToUtf8(component.name);
    EXPECT_NEAR((min.z + max.z) / 2, 10, 1e-6);
    seamYs.push_back((min.y + max.y) / 2);
  }
  std::sort(seamYs.begin(), seamYs.end());
  ASSERT_EQ(seamYs.size(), 2u);
  EXPECT_NEAR(seamYs[0], 45, 1e-6);
  EXPECT_NEAR(seamYs[1], 55, 1e-6);
}

TEST_F(WeldedJointProcessTest, PreselectedFeetAreTakenAtOnceAndLeaveNothingHighlighted) {
  Run("select 100 45 10\nselect 100 55 10\n");
  ASSERT_TRUE(Start(IDB_CREATE_TEE_WELD));
  EXPECT_EQ(Seams(), 2u);
  EXPECT_TRUE(process_->isEnterEnabled());
  EXPECT_TRUE(host().IsSpecialButtonEnabled(hlp22::pbEnter));
  EXPECT_EQ(host().HighlightedCount(document_), 0);
}

TEST_F(WeldedJointProcessTest, PicksFollowTheStateAndThePathMode) {
  ASSERT_TRUE(Start(IDB_CREATE_TEE_WELD));
  struct Case {
    const char* name;
    std::string steps;
    size_t objects;
    size_t seams;
    WeldingProcessState state;
  };
  const Case cases[] = {
      {"an edge", kPickFront, 1, 1, wps_RefObjs1},
      {"the same edge again removes it", kPickFront, 0, 0, wps_RefObjs1},
      {"the plane field waits for a plane", kPickFront + "control 10014 0\n", 1, 1, wps_Plane},
      {"an edge is no plane", kPickBack, 1, 1, wps_Plane},
      {"a new plane is taken, then edges again", "control 10014 10143\ntake-plane 20 Плоскость XY\n", 1, 1, wps_RefObjs1},
      {"the welded-parts list picks parts", "control 10184 0\n", 1, 1, wps_WeldedParts},
      {"a part toggles out", "pick 100 50 90 0 0 -1\n", 1, 1, wps_WeldedParts},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Run(c.steps);
    EXPECT_EQ(Objects(), c.objects);
    EXPECT_EQ(Seams(), c.seams);
    EXPECT_EQ(process_->getProcessState(), c.state);
  }
  bool specified = false;
  const vtapi::IModelObjectPtr plane = process_->dataMng().getActiveEditor().getPlane(specified);
  ASSERT_TRUE(plane);
  EXPECT_EQ(plane->GetName().rfind(L"Смещённая плоскость", 0), 0u);
  EXPECT_EQ(WeldedParts().size(), 1u);  // the rib went out; the base stays
  EXPECT_EQ(process_->getHintId(), IDS_WELDING_PROCESS_HINT_1);
}

TEST_F(WeldedJointProcessTest, TheSetsModeTakesCurvesIntoTheActiveSetAndClearsTheActiveObjects) {
  ASSERT_TRUE(Start(IDB_CREATE_TEE_WELD));
  Command(IDS_WELDING_METHOD_BTNS, IDS_WELDING_METHOD_3_BTN);
  EXPECT_EQ(process_->pathsMaker().getPathMode(), WeldingModeType::sets_of_curves);
  Run(kPickFront);
  Command(IDC_WELD_SET_2_LIST, 0);
  Run(kPickBack);
  WeldingPathsMaker::Objects first, second;
  process_->pathsMaker().getObjs(0, first);
  process_->pathsMaker().getObjs(1, second);
  EXPECT_EQ(first.size(), 1u);
  EXPECT_EQ(second.size(), 1u);
  EXPECT_EQ(process_->pathsMaker().getActiveObj(0), NoIndex);
  EXPECT_EQ(process_->pathsMaker().getActiveObj(1), NoIndex);
  // The components both sets' curves touch are the welded parts.
  EXPECT_EQ(WeldedParts().size(), 2u);
}

TEST_F(WeldedJointProcessTest, CommandsChangeTheSeamTypeThePathsAndTheParts) {
  ASSERT_TRUE(Start(IDB_CREATE_TEE_WELD));
  // The butt button checks only itself and gives the butt caption.
  EXPECT_TRUE(host().Process3DPanelStep(Button(IDB_CREATE_BUTT_WELD)));
  for (int32_t button : {IDB_CREATE_TEE_WELD, IDB_CREATE_ANGLE_WELD, IDB_CREATE_BUTT_WELD, IDB_CREATE_OVERLAPPING_WELD}) {
    bool enable = false;
    int check = -1;
    EXPECT_TRUE(process_->OnButtonUpdate(button, enable, check));
    EXPECT_TRUE(enable);
    EXPECT_EQ(check, button == IDB_CREATE_BUTT_WELD ? 1 : 0) << button;
  }
  EXPECT_EQ(process_->getProcessName(), LoadString(IDS_BUTT_PROCESS_CAPTION));
  EXPECT_NE(host().Process3DText().find(vtapi::WideToUtf8(LoadString(IDS_BUTT_PROCESS_CAPTION))), std::string::npos);

  // Deleting the last of two trajectory objects rebuilds the seams and the welded parts.
  Run(kPickFront + kPickBack);
  ASSERT_EQ(Seams(), 2u);
  SelectLine(IDC_WELD_OBJS_1_LIST, 1);
  Command(IDC_WELD_OBJS_1_LIST, 2);
  EXPECT_EQ(Objects(), 1u);
  EXPECT_EQ(Seams(), 1u);
  EXPECT_EQ(WeldedParts().size(), 2u);

  // The welded-parts delete takes the selected part out.
  SelectLine(IDC_WELDED_PARTS_LIST, 0);
  Command(IDC_WELDED_PARTS_LIST, 2);
  EXPECT_EQ(WeldedParts().size(), 1u);

  // A path-mode button empties the paths and the seams.
  Command(IDS_WELDING_METHOD_BTNS, IDS_WELDING_METHOD_2_BTN);
  EXPECT_EQ(process_->pathsMaker().getPathMode(), WeldingModeType::surfaces);
  EXPECT_EQ(process_->dataMng().getActiveCompObjParam().getPathMode(), WeldingModeType::surfaces);
  EXPECT_EQ(Objects(), 0u);
  EXPECT_EQ(Seams(), 0u);
  EXPECT_FALSE(host().IsSpecialButtonEnabled(hlp22::pbEnter));

  // The material button without a location asks at the catalogue of welding materials.
  Run("material 7.85 Сталь 20\n");
  Command(IDC_MATERIAL_EDIT, IDB_MATERIAL_BTN);
  EXPECT_EQ(process_->dataMng().getActiveCompObjParam().getMaterialName(), L"Сталь 20");
  EXPECT_EQ(process_->dataMng().getActiveCompObjParam().getMaterialLocation(), w3d::weldingLocation);
  Command(IDC_MATERIAL_EDIT, 2);
  EXPECT_EQ(process_->dataMng().getActiveCompObjParam().getMaterialName(), L"");

  // The same-seams designation button sets the designation type.
  Command(IDC_DESIGNATION_TYPE, IDB_SAME_TYPE_BTN);
  EXPECT_EQ(process_->dataMng().getActiveCompObjParam().getDesignationType(), dt_Same_Seams);
}

TEST_F(WeldedJointProcessTest, MoveDownKeepsNeighbouringSelectedLinesInOrder) {
  ASSERT_TRUE(Start(IDB_CREATE_TEE_WELD));
  Command(IDS_WELDING_METHOD_BTNS, IDS_WELDING_METHOD_2_BTN);
  // Three faces: the rib's front and back and the base's top.
  Run("pick 100 45 50 0 1 0\npick 100 55 50 0 -1 0\npick 100 20 10 0 0 -1\n");
  const auto surfaces = [&] {
    WeldingPathsMaker::Inputs inputs;
    process_->pathsMaker().getSurfaces(0, inputs);
    std::vector<const void*> faces;
    for (const auto& input : inputs) faces.push_back(input.m_surfaceObj.get());
    return faces;
  };
  const std::vector<const void*> before = surfaces();
  ASSERT_EQ(before.size(), 3u);
  SelectLine(IDC_WELD_OBJS_1_LIST, 0);
  SelectLine(IDC_WELD_OBJS_1_LIST, 1);
  Command(IDC_WELD_OBJS_1_LIST, 4);
  EXPECT_EQ(surfaces(), (std::vector<const void*>{before[2], before[0], before[1]}));
}

TEST_F(WeldedJointProcessTest, EditingRestoresThePathsAndEnterDoesNotRestart) {
  CommitTeeJoint();
  const auto joints = TopObjects(vtapi::vt3d_UserDesignationCompObj);
  ASSERT_EQ(joints.size(), 1u);
  std::vector<vtapi::IModelObjectPtr> seams;
  VeltraAppl::FillOperationsByFeatureTree(joints[0], vtapi::vt3d_UserDesignationObject3D, seams, false, 0xFFFFFFFF, true, false);
  ASSERT_FALSE(seams.empty());
  MarkTranscript();

  // One of its seams as the edited object edits the whole joint.
  host().SetEditObject(document_, vtapi::IVeltraAPIObjectPtr(seams[0]));
  ASSERT_TRUE(Start(0));
  EXPECT_TRUE(process_->isEdit());
  EXPECT_EQ(process_->pathsMaker().getPathMode(), WeldingModeType::trajectories);
  EXPECT_EQ(Objects(), 2u);
  EXPECT_EQ(Seams(), 2u);
  EXPECT_EQ(process_->dataMng().getActiveCompObjParam().getName(), joints[0]->GetName());
  ASSERT_TRUE(Enter());
  Escape();  // Esc after Enter keeps Enter
  EXPECT_EQ(process_->getProcessResult(), wpr_Enter);
  EXPECT_FALSE(host().IsProcess3DRunning());
  EXPECT_EQ(TopObjects(vtapi::vt3d_UserDesignationCompObj).size(), 1u);
}

TEST_F(WeldedJointProcessTest, TheHostsEndAndTheBrushCommitNothing) {
  const size_t fragmentsBefore = TemporaryFragments().size();
  ASSERT_TRUE(Start(IDB_CREATE_TEE_WELD));
  Run(kPickFront);
  host().EndProcess3D();  // the host ends it as cancelled (-4)
  EXPECT_EQ(process_->getProcessResult(), wpr_Esc);
  EXPECT_TRUE(TopObjects(vtapi::vt3d_UserDesignationCompObj).empty());
  EXPECT_EQ(StoredConfiguration(document_), L"");

  ASSERT_TRUE(Start(IDB_CREATE_TEE_WELD));
  Run(kPickFront);
  MarkTranscript();
  host().Process3DPanelStep(Button(hlp22::pbCopyProps));
  EXPECT_EQ(process_->getProcessResult(), wpr_Brush);
  EXPECT_FALSE(host().IsProcess3DRunning());
  EXPECT_TRUE(Transcribed("  [copy-properties] button 9 argument 1"));
  EXPECT_TRUE(TopObjects(vtapi::vt3d_UserDesignationCompObj).empty());
  EXPECT_EQ(TemporaryFragments().size(), fragmentsBefore);
  EXPECT_EQ(host().HighlightedCount(document_), 0);
}

TEST_F(WeldedJointProcessTest, HotPointsSetTheDepthsOfTheActiveSeamOrOfAll) {
  ASSERT_TRUE(Start(IDB_CREATE_TEE_WELD));
  Run(kPickFront + kPickBack);
  // Unchecked, a depth goes to the composite and every seam, whose phantoms are rebuilt.
  EXPECT_TRUE(process_->applyValueFromHotPoint(2, 20));
  EXPECT_DOUBLE_EQ(process_->dataMng().getActiveCompObjParam().getEndDepth(), 20);
  for (const auto& [id, seam] : process_->dataMng().getActiveObjs()) {
    EXPECT_DOUBLE_EQ(seam.m_maker->getValueForHotPoint(2), 20);
    EXPECT_TRUE(seam.m_visualData->isForcedRedraw());
  }
  EXPECT_DOUBLE_EQ(process_->getValueForHotPoint(2), 20);
  // A depth longer than the seams is refused: the seams and the joint keep theirs.
  EXPECT_FALSE(process_->applyValueFromHotPoint(2, 250));
  EXPECT_DOUBLE_EQ(process_->dataMng().getActiveCompObjParam().getEndDepth(), 20);
  for (const auto& [id, seam] : process_->dataMng().getActiveObjs())
    EXPECT_DOUBLE_EQ(seam.m_maker->getValueForHotPoint(2), 20);
  // The last seam, with a long begin depth of its own, refuses an end depth the first one took:
  // the first gets its old depth back.
  hlp22::ProcessTool& tool = process_->getProcessTool();
  ASSERT_EQ(process_->dataMng().getActiveWeld(), process_->dataMng().getActiveObjs().rbegin()->first);
  vtapi::IPropertyCheckBoxPtr(tool.getPropertyControl(IDC_SHOW_SEAMS_CHECK))->SetChecked(true);
  EXPECT_TRUE(process_->applyValueFromHotPoint(1, 150));
  vtapi::IPropertyCheckBoxPtr(tool.getPropertyControl(IDC_SHOW_SEAMS_CHECK))->SetChecked(false);
  EXPECT_FALSE(process_->applyValueFromHotPoint(2, 100));
  EXPECT_DOUBLE_EQ(process_->dataMng().getActiveCompObjParam().getEndDepth(), 20);
  for (const auto& [id, seam] : process_->dataMng().getActiveObjs())
    EXPECT_DOUBLE_EQ(seam.m_maker->getValueForHotPoint(2), 20);
  process_->dataMng().getActiveObjs().rbegin()->second.m_maker->applyValueFromHotPoint(1, 0);
  // Checked, only the active seam takes it.
  vtapi::IPropertyCheckBoxPtr(process_->getProcessTool().getPropertyControl(IDC_SHOW_SEAMS_CHECK))->SetChecked(true);
  EXPECT_TRUE(process_->applyValueFromHotPoint(1, 30));
  EXPECT_DOUBLE_EQ(process_->dataMng().getActiveCompObjParam().getBeginDepth(), 0);
  size_t changed = 0;
  for (const auto& [id, seam] : process_->dataMng().getActiveObjs()) changed += seam.m_maker->getValueForHotPoint(1) == 30;
  EXPECT_EQ(changed, 1u);
  // Swapping the depths and resetting them.
  Command(IDB_SWITCH_VALUES_BTN, 0);
  process_->resetDepths();
  for (const auto& [id, seam] : process_->dataMng().getActiveObjs()) {
    EXPECT_DOUBLE_EQ(seam.m_maker->getValueForHotPoint(1), 0);
    EXPECT_DOUBLE_EQ(seam.m_maker->getValueForHotPoint(2), 0);
  }
}

TEST_F(WeldedJointProcessTest, FiltersFollowTheState) {
  ASSERT_TRUE(Start(IDB_CREATE_TEE_WELD));
  const auto edges = VeltraAppl::GetEntityCollection(
      vtapi::IModelObjectPtr(vtapi::IVeltraDocument3DPtr(document_)->GetTopPart()), vtapi::vt3d_edge, false);
  ASSERT_FALSE(edges.empty());
  EXPECT_TRUE(process_->filterEntity(edges[0]));
  EXPECT_EQ(process_->filterProcessObjs(edges[0]), hlp22::fr_VeltraObj);
  EXPECT_TRUE(process_->FilterObject(edges[0]));
  Command(IDS_PLANE_OBJECT_EDIT, 0);
  EXPECT_FALSE(process_->filterEntity(edges[0]));
  // A group selection in the plane state is not processed but answers true.
  EXPECT_TRUE(process_->ProcessingGroupObjects({edges[0]}, 0));
  EXPECT_EQ(Objects(), 0u);
  EXPECT_FALSE(process_->ProcessingGroupObjects({}, 0));
}

TEST_F(WeldedJointProcessTest, TheContextMenuSwitchesFollowThePathMode) {
  ASSERT_TRUE(Start(IDB_CREATE_TEE_WELD));
  struct State {
    bool enable;
    int32_t checked;
  };
  const auto state = [&](int32_t command) {
    State result{false, -1};
    std::wstring reason;
    EXPECT_EQ(process_->contextMenuState(command, result.enable, result.checked, reason), 1);
    return result;
  };
  EXPECT_EQ(state(5).checked, 1);  // the tee
  EXPECT_EQ(state(7).checked, 0);
  EXPECT_TRUE(state(103).enable);
  EXPECT_TRUE(state(106).enable);
  EXPECT_FALSE(state(107).enable);
  // A switch of later picks only flips: not handled, nothing redrawn.
  for (int32_t command : {103, 106}) {
    EXPECT_FALSE(process_->ContextMenuClick(command));
    EXPECT_EQ(state(command).checked, 1) << command;
  }
  EXPECT_TRUE(state(108).checked);
  EXPECT_TRUE(process_->ContextMenuClick(108));
  EXPECT_FALSE(state(108).checked);
  // The auto-extension switch flips and redraws at once.
  const int32_t autoExtend = state(109).checked;
  EXPECT_TRUE(process_->ContextMenuClick(109));
  EXPECT_NE(state(109).checked, autoExtend);

  Command(IDS_WELDING_METHOD_BTNS, IDS_WELDING_METHOD_2_BTN);
  EXPECT_FALSE(state(103).enable);
  EXPECT_FALSE(state(106).enable);
  EXPECT_TRUE(state(107).enable);
  EXPECT_FALSE(process_->ContextMenuClick(999));
}

TEST_F(WeldedJointProcessTest, ResetStateZeroesTheDepthsAndTheValueEditShowsThemCorrected) {
  ASSERT_TRUE(Start(IDB_CREATE_TEE_WELD));
  Run(kPickFront + kPickBack);
  process_->applyValueFromHotPoint(1, 15);
  process_->applyValueFromHotPoint(2, 25);
  EXPECT_TRUE(process_->ContextMenuClick(105));
  EXPECT_DOUBLE_EQ(process_->dataMng().getActiveCompObjParam().getBeginDepth(), 0);
  EXPECT_DOUBLE_EQ(process_->dataMng().getActiveCompObjParam().getEndDepth(), 0);
  for (const auto& [id, seam] : process_->dataMng().getActiveObjs())
    EXPECT_DOUBLE_EQ(seam.m_maker->getValueForHotPoint(2), 0);

  const struct {
    double given, shown;
  } values[] = {{-5, 5}, {5, 5}, {1e-9, 0}, {0, 0}};
  for (const auto& value : values) {
    double shown = value.given;
    process_->correctHPValueToDoubleEdit(1, shown);
    EXPECT_DOUBLE_EQ(shown, value.shown) << value.given;
  }
  double low = -1, high = -1;
  process_->getHPRangeToDoubleEdit(2, low, high);
  EXPECT_DOUBLE_EQ(low, 0);
  EXPECT_DOUBLE_EQ(high, 50000000);
  low = high = -1;
  process_->getHPRangeToDoubleEdit(3, low, high);
  EXPECT_DOUBLE_EQ(low, -1);
}

TEST_F(WeldedJointProcessTest, WhileAHotPointIsActiveNoObjectIsOffered) {
  ASSERT_TRUE(Start(IDB_CREATE_TEE_WELD));
  Run(kPickFront);
  ASSERT_FALSE(process_->hotPoints().empty());
  const hlp22::HotPointPtr first = process_->hotPoints().front();
  ASSERT_TRUE(first->isVisible());
  hlp22::ProcPickData pick;
  pick.point = first->getPoint() + MbVector3D(0, 0, 5);
  pick.direction = MbVector3D(0, 0, -1);
  pick.value = 1;
  EXPECT_TRUE(process_->beginMouseMove(pick));
  ASSERT_TRUE(process_->getActiveHotPoint());
  const auto edges = VeltraAppl::GetEntityCollection(
      vtapi::IModelObjectPtr(vtapi::IVeltraDocument3DPtr(document_)->GetTopPart()), vtapi::vt3d_edge, false);
  EXPECT_EQ(process_->filterProcessObjs(edges[0]), hlp22::fr_HP);
  EXPECT_FALSE(process_->FilterObject(edges[0]));
}


TEST_F(WeldedJointProcessTest, ChangedValuesGoIntoTheJointAndChosenLinesSetTheState) {
  ASSERT_TRUE(Start(IDB_CREATE_TEE_WELD));
  Run(kPickFront + kPickBack);
  // The density and the area show with the mass by density and area; a density typed in is
  // no longer the material's.
  Run("value 10066 По плотности и площади сечения\n");
  Command(IDC_DENSITY_EDIT, IDB_DENSITY_BTN);
  Run("value 10348 4\nvalue 10076 7.85\nvalue 10083 12.5\n");
  const CompObjParam& param = process_->dataMng().getActiveCompObjParam();
  EXPECT_DOUBLE_EQ(process_->dataMng().getWeldRadius(), 4);
  // The edit shows grams per cubic centimetre; the joint keeps kilograms per cubic metre.
  EXPECT_DOUBLE_EQ(param.getDensityValue(), 7850);
  EXPECT_NE(host().ControlText(IDC_DENSITY_EDIT).find("value=7.85 "), std::string::npos) << host().ControlText(IDC_DENSITY_EDIT);
  double area = 0;
  EXPECT_EQ(param.massParam().getCrossSectionalArea(area), csa_ManualInput);
  EXPECT_DOUBLE_EQ(area, 12.5);
  EXPECT_EQ(Seams(), 2u);
  EXPECT_TRUE(process_->isEnterEnabled());

  // Choosing a line of the second set's list makes the second set the one being picked.
  hlp22::ProcessTool& tool = process_->getProcessTool();
  EXPECT_TRUE(process_->OnSelectItem(tool.getPropertyControl(IDC_WELD_SET_2_LIST), 0, true));
  EXPECT_EQ(process_->getProcessState(), wps_RefObjs2);
  EXPECT_TRUE(process_->OnSelectItem(tool.getPropertyControl(IDC_WELD_SET_1_LIST), 0, true));
  EXPECT_EQ(process_->getProcessState(), wps_RefObjs1);

  // Unchecking the active-seam box after a depth given to the active seam only resets every depth.
  Run("value 10322 1\n");
  process_->applyValueFromHotPoint(2, 30);
  bool someDepth = false;
  for (const auto& [id, seam] : process_->dataMng().getActiveObjs())
    someDepth = someDepth || seam.m_maker->getValueForHotPoint(2) == 30;
  EXPECT_TRUE(someDepth);
  Run("value 10322 0\n");
  for (const auto& [id, seam] : process_->dataMng().getActiveObjs())
    EXPECT_DOUBLE_EQ(seam.m_maker->getValueForHotPoint(2), 0);
}

TEST_F(WeldedJointProcessTest, AGroupPickedWhileThePlaneIsAwaitedIsAnsweredButNotTaken) {
  ASSERT_TRUE(Start(IDB_CREATE_TEE_WELD));
  Run(kPickFront + "control 10014 0\n");
  ASSERT_EQ(process_->getProcessState(), wps_Plane);
  const auto edges = VeltraAppl::GetEntityCollection(
      vtapi::IModelObjectPtr(vtapi::IVeltraDocument3DPtr(document_)->GetTopPart()), vtapi::vt3d_edge, false);
  EXPECT_TRUE(process_->ProcessingGroupObjects(edges, 0));
  EXPECT_EQ(Objects(), 1u);
  EXPECT_EQ(Seams(), 1u);
  EXPECT_EQ(process_->getProcessState(), wps_Plane);
}

TEST_F(WeldedJointProcessTest, TheHintFollowsTheState) {
  ASSERT_TRUE(Start(IDB_CREATE_TEE_WELD));
  EXPECT_EQ(process_->getHintId(), IDS_WELDING_PROCESS_OBJECTS_HINT);
  Run("control 10184 0\n");
  EXPECT_EQ(process_->getHintId(), IDS_WELDING_PROCESS_PARTS_HINT);
}

// The built libraries loaded by the host: the commands start the process and start it again.
// The welded-joint process's line of the host's process text, for the loaded library or for a
// scenario that loads it.
template <class Base>
class WeldedJointHostTest : public Base {
 protected:
  std::string Running(int caption) {
    return "process \"" + vtapi::WideToUtf8(this->BondaraText(caption)) + "\" running";
  }
};
using LoadedWeldedJointTest = WeldedJointHostTest<LoadedBondaraTest>;
using WeldedJointScenarioTest = WeldedJointHostTest<ExampleScenarioTest>;

TEST_F(WeldedJointScenarioTest, TheScenarioCommitsTheJointAndTheCommandStartsAgain) {
  std::ostringstream out;
  veltra::Scenario scenario(host(), out);
  ASSERT_TRUE(scenario.RunFile(std::filesystem::path(SEAMLINE_EXAMPLES_DIR) / "welded-joint.scenario")) << out.str();
  const std::string text = out.str();
  const size_t enter = text.find("> enter\n");
  ASSERT_NE(enter, std::string::npos);
  EXPECT_NE(text.find("  [library command] Bondara 5\n", enter), std::string::npos) << text;
  EXPECT_NE(text.find(Running(IDS_TEE_PROCESS_CAPTION), enter), std::string::npos) << text;
  EXPECT_NE(text.find("  welded joint \"" + vtapi::WideToUtf8(BondaraText(IDS_TEE_PROCESS_CAPTION)) + ":1\""),
            std::string::npos);
  // The first joint has its two seams; the fillet joint on the second tee its one.
  const size_t second = text.find("> document assembly");
  const size_t secondTee = text.find("> document assembly", second + 1);
  ASSERT_NE(secondTee, std::string::npos) << text;
  size_t seams = 0, filletSeams = 0;
  for (size_t at = text.find("    Длина шва = 200\n"); at != std::string::npos; at = text.find("    Длина шва = 200\n", at + 1))
    ++(at < secondTee ? seams : filletSeams);
  EXPECT_EQ(seams, 2u);
  EXPECT_EQ(filletSeams, 1u);
  for (const char* file : {"welded-joint.png", "welded-joint.step", "fillet-weld.png", "fillet-weld.step"})
    EXPECT_TRUE(std::filesystem::exists(host().Paths().work / file)) << file;
}

// A joint takes the colour the document keeps for welding objects, stored as 0x00BBGGRR: the
// panel shows it as #RRGGBB, and the model's picture draws the seam in it (the seam's pixels,
// those the joint changes in the front view, have its hue at any lighting).
TEST_F(LoadedWeldedJointTest, TheSeamIsShownAndDrawnInTheColourTheDocumentKeeps) {
  const auto configuration = [](const std::string& color) {
    return vtapi::Utf8ToWide("<Configuration Color=\"" + color +
                             "\" WeldingBuildType=\"2\" CreateObj2D=\"true\" DrawSeam=\"true\" PathMode=\"1\">"
                             "<MassParam/><SeamsInfo MassUnits=\"6\" MassUnits=\"1\" LenghtUnits=\"0\"/>"
                             "</Configuration>");
  };
  const struct {
    std::wstring stored;  // the document's configuration; empty: none, the defaults
    std::string panel;
    QColor seam;
  } cases[] = {{L"", "colour=#FFAD5B", QColor(255, 173, 91)},  // the default, orange
               {configuration("255"), "colour=#FF0000", QColor(255, 0, 0)},
               {configuration("16711680"), "colour=#0000FF", QColor(0, 0, 255)},
               {configuration("3386880"), "colour=#00AE33", QColor(0, 174, 51)}};
  // A colour by its channels over its brightest one.
  const auto shares = [](const QColor& color) {
    const double top = std::max({color.red(), color.green(), color.blue(), 1});
    return std::array<double, 3>{color.red() / top, color.green() / top, color.blue() / top};
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.panel);
    const vtapi::IVeltraDocumentPtr document = MakeTee(host());
    if (!c.stored.empty()) {
      vtapi::StorageValue value(c.stored);
      vtapi::IUserDataStoragePtr storage = StorageOf(document);
      ASSERT_TRUE(VeltraAppl::ReadWritePropStorageValue(L"", L"BondaraConfiguration", storage, true, value));
    }
    const auto picture = [&](const std::string& name) {
      veltra::ModelPictureOptions front;
      front.view = veltra::ModelPictureOptions::View::Front;
      std::wstring error;
      EXPECT_TRUE(host().PictureModel(document, host().Paths().work / name, front, error)) << vtapi::WideToUtf8(error);
      return QImage(QString::fromStdString((host().Paths().work / name).string()));
    };
    const QImage before = picture("colour-before.png");
    Run("command Bondara 5\npick 100 45 10 0 0 -1\n");
    EXPECT_NE(host().ControlText(IDP_OPTION_COLOR).find(c.panel), std::string::npos) << host().ControlText(IDP_OPTION_COLOR);
    Run("enter\nescape\n");
    const QImage after = picture("colour-after.png");
    ASSERT_EQ(before.size(), after.size());
    // The middle of the run of pixels the seam changes in the picture's middle column.
    std::vector<int> changed;
    const int column = after.width() / 2;
    for (int y = 0; y < after.height(); ++y)
      if (before.pixelColor(column, y) != after.pixelColor(column, y)) changed.push_back(y);
    ASSERT_GE(changed.size(), 3u);
    const QColor drawn = after.pixelColor(column, changed[changed.size() / 2]);
    const auto want = shares(c.seam), got = shares(drawn);
    for (size_t channel = 0; channel < 3; ++channel)
      EXPECT_NEAR(got[channel], want[channel], 0.04) << "channel " << channel << " of " << drawn.name().toStdString();
    host().CloseDocument(document);
  }
}

// A density typed on the panel in g/cm³ is one value wherever it is read: the panel shows it
// again, the joint's page in the panel's unit too, the seam weighs by it, the designation record that the
// drawing library makes for the seam holds it in g/mm³, and a solid made of the seam has it.
TEST_F(LoadedWeldedJointTest, ATypedDensityIsOneValueInEveryUnitItIsShownIn) {
  const vtapi::IVeltraDocumentPtr document = MakeTee(host());
  const std::string byArea = vtapi::WideToUtf8(BondaraText(IDB_MASS_METHOD_SWITCHER_STATE1));
  Run("command Bondara 5\nvalue 10066 " + byArea +
      "\ncontrol 10076 10071\nvalue 10076 7.85\nvalue 10083 12.5\npick 100 45 10 0 0 -1\n");
  EXPECT_NE(host().ControlText(IDC_DENSITY_EDIT).find("value=7.85 "), std::string::npos)
      << host().ControlText(IDC_DENSITY_EDIT);
  Run("enter\nescape\n");
  const auto joints = seamline::test::ModelItems(
      vtapi::IPart3DPtr(vtapi::IVeltraDocument3DPtr(document)->GetTopPart())->GetObjects(vtapi::vt3d_UserDesignationCompObj));
  ASSERT_EQ(joints.size(), 1u);
  const std::string page = Run("property-page " + vtapi::WideToUtf8(joints[0]->GetName()) + "\n");
  EXPECT_NE(page.find("property 3009 kind 7 value 7.85 "), std::string::npos) << page;

  std::vector<vtapi::IModelObjectPtr> seams;
  VeltraAppl::FillOperationsByFeatureTree(joints[0], vtapi::vt3d_UserDesignationObject3D, seams, false, 0xFFFFFFFF, true,
                                          false);
  ASSERT_EQ(seams.size(), 1u);
  const std::vector<vtapi::ModelVariable> variables = VeltraAppl::FeatureVariables(seams[0]);
  const vtapi::ModelVariable* mass =
      VeltraAppl::FindVarByParameterNote(variables, BondaraText(IDS_SEAM_MASS_VARIABLE_NAME), true);
  ASSERT_TRUE(mass);
  EXPECT_NEAR(mass->value, 7.85e-6 * 12.5 * 200, 1e-12);  // kg: g/mm³ × 0.001 × mm² × mm

  // The seam's page opens the drawing library's designation dialog on the seam's own data;
  // the record it gives back is kept with the seam.
  Run("dialog QDialogStdHov\nclick okButton\nproperty-choose 3003 " + vtapi::WideToUtf8(seams[0]->GetName()) + "\n");
  WeldingModel seam;
  ASSERT_TRUE(readModel(CompTrObject(vtapi::IVeltraAPIObjectPtr(seams[0])), seam));
  const std::vector<uint8_t> record = seam.params2D().GetParams2D();
  ASSERT_EQ(record.size(), 7040u);
  double recorded = 0;
  std::memcpy(&recorded, record.data() + 3524, sizeof recorded);  // the deposited-metal density
  EXPECT_NEAR(recorded, 0.00785, 1e-12);

  const std::string solids = Run("command Bondara 16\nenter\nsummary\n");
  EXPECT_NE(solids.find(", density 7850 of "), std::string::npos) << solids;
}

// Committing joints and saving the model bring the designation properties into the document
// through the drawing library without a word to the user: a 3D document's objects have the host's parts-list
// section, so the 3D library need not add the descriptions itself.
TEST_F(LoadedWeldedJointTest, CommittingJointsWarnsOfNoMissingProperty) {
  const vtapi::IVeltraDocumentPtr document = MakeTee(host());
  host().ClearMessages();
  Run("command Bondara 5\npick 100 45 10 0 0 -1\nenter\npick 100 55 10 0 0 -1\nenter\nescape\n");
  const auto joints = seamline::test::ModelItems(
      vtapi::IPart3DPtr(vtapi::IVeltraDocument3DPtr(document)->GetTopPart())->GetObjects(vtapi::vt3d_UserDesignationCompObj));
  EXPECT_EQ(joints.size(), 2u);
  // Nor does the butt-weld command (7), nor saving the model.
  Run("command Bondara 7\npick 100 45 10 0 0 -1\nenter\nescape\nsave welded-joint-warnings.model\n");
  for (const auto& message : host().Messages()) ADD_FAILURE() << vtapi::WideToUtf8(message.text);
  const vtapi::IPropertyMngPtr properties = vtapi::IDocumentServicesPtr(document)->GetPropertyMng();
  ASSERT_TRUE(properties->GetProperty(14));
  EXPECT_EQ(properties->GetProperty(14)->GetName(), L"Раздел спецификации");
  ASSERT_TRUE(properties->GetProperty(202944359954));
  EXPECT_FALSE(properties->GetProperty(202944359954)->GetName().empty());  // the drawing library's description
}

TEST_F(LoadedWeldedJointTest, HelpOpensTheJointsTopic) {
  MakeTee(host());
  ASSERT_TRUE(host().RunCommand(L"Bondara", 5));
  host().Process3DPanelStep(Button(hlp22::pbHelp));
  ASSERT_EQ(host().HelpShown().size(), 1u);
  EXPECT_EQ(host().HelpShown()[0], std::make_pair(std::wstring(L"Bondara"), 2));
  EXPECT_TRUE(host().IsProcess3DRunning());
  host().Process3DPanelStep(Button(hlp22::pbEsc));
}

TEST_F(LoadedWeldedJointTest, AnEditedJointIsNotStartedAgainNorIsABrushedOne) {
  const vtapi::IVeltraDocumentPtr document = MakeTee(host());
  Run("command Bondara 5\npick 100 45 10 0 0 -1\nenter\nescape\n");
  const auto joints = seamline::test::ModelItems(
      vtapi::IPart3DPtr(vtapi::IVeltraDocument3DPtr(document)->GetTopPart())->GetObjects(vtapi::vt3d_UserDesignationCompObj));
  ASSERT_EQ(joints.size(), 1u);
  const size_t commandsBefore = host().LibraryCommandsRun().size();

  host().SetEditObject(document, vtapi::IVeltraAPIObjectPtr(joints[0]));
  ASSERT_TRUE(host().RunCommand(L"Bondara", 998));
  // The panel is captioned by the edited joint's seam type.
  EXPECT_NE(host().Process3DText().find(Running(IDS_TEE_PROCESS_CAPTION)), std::string::npos);
  host().Process3DPanelStep(Button(hlp22::pbEnter));
  EXPECT_FALSE(host().IsProcess3DRunning());
  EXPECT_EQ(host().LibraryCommandsRun().size(), commandsBefore);

  host().SetEditObject(document, nullptr);
  ASSERT_TRUE(host().RunCommand(L"Bondara", 5));
  Run("pick 100 55 10 0 0 -1\n");
  host().Process3DPanelStep(Button(hlp22::pbCopyProps));
  EXPECT_FALSE(host().IsProcess3DRunning());
  EXPECT_EQ(host().LibraryCommandsRun().size(), commandsBefore);
}

}  // namespace
}  // namespace bondara::test
