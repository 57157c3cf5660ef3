// The spot-weld process on a lap joint (a strip lying along a sheet), run as command 19 runs
// it: faces picked, the spot objects with their phantoms, Enter kept back without a contact
// plane, the ends of the process and the committed joint with its spot bodies read back.
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <sstream>

#include "Frame/LibraryHelpers.h"
#include "ModelLookup.h"
#include "Resistance/vp_resistance_joint.h"
#include "WeldingFixture.h"
#include "hlp22/VeltraApplModel.h"
#include "kernel/MbStepExchange.h"
#include "res/ResourceIds.h"
#include "veltra/Scenario.h"
#include "vtapi/VtText.h"

namespace bondara::test {
namespace {

class ResistanceJointProcessTest : public WeldingCodeTest {
 protected:
  void SetUp() override {
    WeldingCodeTest::SetUp();
    document_ = host().CreateDocument(vtapi::vtDocumentAssembly, L"Нахлёстка");
    sheet_ = host().AddPlate(document_, L"Лист", MbPlacement3D(), 200, 60, 2);
    strip_ = host().AddPlate(document_, L"Накладка", MbPlacement3D({0, 30, 2}, {0, 0, 1}, {1, 0, 0}), 200, 30, 2);
  }
  void TearDown() override {
    host().EndProcess3D();
    process_.reset();
    WeldingCodeTest::TearDown();
  }
  bool Start() {
    process_ = std::make_shared<ResistanceJointVisualProcess>(std::make_shared<WeldingMng>(document_));
    return process_->init() && process_->runProcess();
  }
  ResistanceCompObjVisualEditor& Editor() { return process_->getCompObjEditor(); }
  size_t Singles() { return Editor().getActiveObjs().size(); }
  ResistanceVisualObjData& Entry(size_t position) {
    return std::next(Editor().getActiveObjs().begin(), static_cast<std::ptrdiff_t>(position))->second;
  }
  ResistanceSingleObjModel& Model(size_t position) { return *Entry(position).m_maker->getPrimaryModel(); }
  std::vector<vtapi::IModelObjectPtr> TopObjects(vtapi::VeltraAPIObjectTypeEnum type) {
    return seamline::test::ModelItems(vtapi::IPart3DPtr(vtapi::IVeltraDocument3DPtr(document_)->GetTopPart())->GetObjects(type));
  }
  std::vector<vtapi::IModelObjectPtr> WeldedParts() {
    std::vector<vtapi::IModelObjectPtr> parts;
    Editor().getWeldedParts(parts);
    return parts;
  }
  bool Enter() { return host().Process3DPanelStep(Button(hlp22::pbEnter)); }
  void Escape() { host().Process3DPanelStep(Button(hlp22::pbEsc)); }
  // Ends the run as confirmed: the contact plane that enables Enter comes with the panel.
  void Confirm() {
    process_->setProcessResult(rpr_Enter);
    process_->Stop();
    // The host ends a stopped process once the handler's next call returns.
    host().Process3DPanelStep(Button(hlp22::pbHelp));
  }

  const std::string kPickStrip = "pick 100 45 4 0 0 -1\n";
  const std::string kPickSheet = "pick 100 10 2 0 0 -1\n";
  vtapi::IVeltraDocumentPtr document_;
  vtapi::IModelObjectPtr sheet_, strip_;
  std::shared_ptr<ResistanceJointVisualProcess> process_;
};

TEST_F(ResistanceJointProcessTest, APickedFaceGetsItsSpotsAtOnceAndAPickAgainRemovesThem) {
  ASSERT_TRUE(Start());
  EXPECT_EQ(process_->getProcessName(), LoadString(IDS_RESISTANCE_PROCESS_CAPTION));
  EXPECT_EQ(process_->getHintId(), IDS_WELDING_PROCESS_OBJECTS_HINT);
  Run(kPickStrip);
  ASSERT_EQ(Singles(), 1u);
  const ResistanceVisualObjData& single = Editor().getActiveObjs().begin()->second;
  ASSERT_TRUE(single.m_maker && single.m_visualData);
  EXPECT_TRUE(single.m_visualData->isSuccessUpdate());
  EXPECT_EQ(single.m_maker->getSpotCount(), 10u);
  EXPECT_NEAR(single.m_maker->getSpotCurveLength(), 200, 1e-6);
  // Each spot stands through the strip and the sheet under it.
  EXPECT_NEAR(single.m_maker->getSolid().Volume(), 10 * std::numbers::pi * 2.5 * 2.5 * 4, 1e-3);
  MbCartPoint3D min, max;
  single.m_maker->getSolid().GetBox(min, max);
  EXPECT_NEAR(min.z, 0, 1e-6);
  EXPECT_NEAR(max.z, 4, 1e-6);
  EXPECT_NEAR(min.x, 2.5, 1e-6);  // one diameter in from each end
  EXPECT_NEAR(max.x, 197.5, 1e-6);
  EXPECT_EQ(process_->getHintId(), IDS_WELDING_PROCESS_HINT_1);
  // The welded parts follow the picks; the reference leader is the first pick's.
  EXPECT_EQ(WeldedParts().size(), 1u);
  const vtapi::IModelObjectPtr leader = Editor().getRefLeader();
  EXPECT_TRUE(leader);
  Run(kPickSheet);
  EXPECT_EQ(Singles(), 2u);
  EXPECT_EQ(WeldedParts().size(), 2u);
  EXPECT_TRUE(vtapi::IsSameObject(vtapi::IAPIObjectPtr(Editor().getRefLeader()), vtapi::IAPIObjectPtr(leader)));
  // Enter waits for the contact plane even with every phantom built.
  EXPECT_FALSE(host().IsSpecialButtonEnabled(hlp22::pbEnter));
  EXPECT_FALSE(Enter());

  Run(kPickStrip);
  EXPECT_EQ(Singles(), 1u);
  EXPECT_EQ(WeldedParts().size(), 1u);
  // Keys are never reused while positions run 0 to count - 1.
  Run(kPickStrip);
  std::vector<uint32_t> keys;
  for (const auto& [key, data] : Editor().getActiveObjs()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<uint32_t>{1, 2}));
  EXPECT_EQ(Editor().getObjCounterValue(), 3u);
}

// The prompt line says what to pick next: the objects to weld, the welded parts while their
// list is the picking one, and what to do once the spots are built.
TEST_F(ResistanceJointProcessTest, ThePromptLineFollowsTheStateAndTheBuiltSpots) {
  ASSERT_TRUE(Start());
  const struct {
    const char* name;
    std::string steps;
    int hint;
  } cases[] = {
      {"at the start", "", IDS_WELDING_PROCESS_OBJECTS_HINT},
      {"the welded parts' list clicked", "control 10184 0\n", IDS_WELDING_PROCESS_PARTS_HINT},
      {"the reference objects' list clicked", "control 10030 0\n", IDS_WELDING_PROCESS_OBJECTS_HINT},
      {"the strip's face picked: its spots are built", kPickStrip, IDS_WELDING_PROCESS_HINT_1},
      {"the spot object removed again", kPickStrip, IDS_WELDING_PROCESS_OBJECTS_HINT},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Run(c.steps);
    const std::string prompt = "prompt \"" + vtapi::WideToUtf8(LoadString(c.hint)) + "\"";
    EXPECT_NE(host().Process3DText().find(prompt), std::string::npos) << host().Process3DText();
  }
}

TEST_F(ResistanceJointProcessTest, EnterCommitsTheJointWithItsSpotBodies) {
  ASSERT_TRUE(Start());
  Run(kPickStrip);
  Confirm();
  const auto joints = TopObjects(vtapi::vt3d_UserDesignationCompObj);
  ASSERT_EQ(joints.size(), 1u);
  EXPECT_EQ(joints[0]->GetName(), LoadString(IDS_RESISTANCE_PROCESS_CAPTION) + L":1");
  std::vector<vtapi::IModelObjectPtr> spots;
  VeltraAppl::FillOperationsByFeatureTree(joints[0], vtapi::vt3d_UserDesignationObject3D, spots, false, 0xFFFFFFFF, true,
                                          false);
  ASSERT_EQ(spots.size(), 1u);
  EXPECT_EQ(vtapi::IModelUserObjectPtr(spots[0])->GetClassId(), ResistanceCompObjVisualEditor::WELDING_SINGLE_PLUGIN_GUID);
  EXPECT_EQ(vtapi::IUserParametersPtr(spots[0])->GetCommandNumber(), 989);
  EXPECT_EQ(process_->getProcessResult(), rpr_Enter);
  EXPECT_EQ(host().HighlightedCount(document_), 0);

  // The host rebuilds the spots from the stored model: the STEP file holds them as one body.
  const auto file = root_ / "spot-welds.step";
  std::wstring error;
  ASSERT_TRUE(host().ExportStep(document_, file, error)) << vtapi::WideToUtf8(error);
  MbStepAssembly assembly;
  ASSERT_TRUE(ReadStepFile(file, assembly, error)) << vtapi::WideToUtf8(error);
  double spotVolume = 0;
  for (const MbStepComponent& component : assembly.components)
    if (component.name != L"Лист" && component.name != L"Накладка") spotVolume += component.solid.Volume();
  EXPECT_NEAR(spotVolume, 10 * std::numbers::pi * 2.5 * 2.5 * 4, 1e-2);
}

TEST_F(ResistanceJointProcessTest, EscTheHostsEndAndTheBrushLeaveNoSpotObject) {
  struct Case {
    const char* name;
    std::function<void()> end;
    ResistanceProcessResult result;
  };
  const Case cases[] = {
      {"Esc", [this] { Escape(); }, rpr_Esc},
      {"the host's end turns Enter into Esc",
       [this] {
         process_->setProcessResult(rpr_Enter);
         host().EndProcess3D();
       },
       rpr_Esc},
      {"the brush", [this] { host().Process3DPanelStep(Button(hlp22::pbCopyProps)); },
       rpr_Brush},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Start());
    Run(kPickStrip);
    c.end();
    EXPECT_EQ(process_->getProcessResult(), c.result);
    EXPECT_FALSE(host().IsProcess3DRunning());
    EXPECT_TRUE(TopObjects(vtapi::vt3d_UserDesignationCompObj).empty());
    EXPECT_TRUE(TopObjects(vtapi::vt3d_UserDesignationObject3D).empty());
    EXPECT_EQ(host().HighlightedCount(document_), 0);
    EXPECT_EQ(Run("phantoms\n").find("triangles 1"), std::string::npos);
  }
}

TEST_F(ResistanceJointProcessTest, PicksFollowTheStateAndTheMethod) {
  Run("select 100 45 4\n");
  ASSERT_TRUE(Start());
  // A face selected before the run is a pick; the selection is cleared.
  EXPECT_EQ(Singles(), 1u);
  EXPECT_EQ(host().HighlightedCount(document_), 0);
  struct Case {
    const char* name;
    ResistanceProcessState state;
    std::string steps;
    size_t singles;
    ResistanceProcessState after;
  };
  const Case cases[] = {
      {"a face in the welded-parts state toggles its part", rps_WeldedParts, kPickSheet, 1, rps_WeldedParts},
      {"the contact plane is taken, then faces again", rps_ContactPlane, kPickSheet, 1, rps_RefObjs1},
      {"a face is no designation plane", rps_Plane, kPickSheet, 1, rps_Plane},
      {"nothing is taken in the unknown state", rps_Unknown, kPickSheet, 1, rps_Unknown},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    process_->setProcessState(c.state);
    Run(c.steps);
    EXPECT_EQ(Singles(), c.singles);
    EXPECT_TRUE(process_->checkProcessState(c.after));
  }
  bool specified = false;
  EXPECT_TRUE(Editor().getContactPlane(specified));
  EXPECT_TRUE(specified);
  // An edge is no reference of spots on faces.
  process_->setProcessState(rps_RefObjs1);
  const auto edges = VeltraAppl::GetEntityCollection(VeltraAppl::GetBodyObj(strip_), vtapi::vt3d_edge, false);
  ASSERT_FALSE(edges.empty());
  EXPECT_FALSE(process_->FilterObject(edges[0]));
  // A click into empty space clears the selected entry.
  EXPECT_TRUE(process_->receiveMouseDown(vtapi::IModelObjectPtr()));
}

TEST_F(ResistanceJointProcessTest, SpotsCloserThanTheirDiameterAreRefused) {
  ASSERT_TRUE(Start());
  Run(kPickStrip);
  struct Case {
    const char* name;
    uint32_t count;
    bool built;
  };
  // 190 mm between the outer spots of diameter 5.
  const Case cases[] = {{"one spot", 1, true}, {"39 spots 5 apart", 39, true}, {"40 spots too close", 40, false},
                        {"a mistyped count", 4000000000u, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Editor().setPointCount(c.count);
    process_->redrawPhantom();
    const ResistanceVisualObjData& single = Editor().getActiveObjs().begin()->second;
    EXPECT_EQ(single.m_visualData->isSuccessUpdate(), c.built);
    EXPECT_EQ(process_->getHintId() == IDS_WELDING_PROCESS_HINT_1, c.built);
  }
  // Without spot objects the placement switch leaves the common values alone.
  Run(kPickStrip);
  Editor().setPlacementType(rpt_ByStep);
  EXPECT_EQ(Editor().getStepLength(), 10);
  Editor().setPlacementType(rpt_ByPoint);
  EXPECT_EQ(Editor().getPointCount(), 4000000000u);
}

}  // namespace
}  // namespace bondara::test

namespace bondara::test {
namespace {

TEST_F(ResistanceJointProcessTest, TheSingleEditorAnswersWithoutAModelAndWarnsOfADepthOverTheSpotLine) {
  ResistanceSingleObjVisualEditor bare(nullptr);
  EXPECT_EQ(bare.getMethodType(), rmt_BySurfaces);
  EXPECT_EQ(bare.getSectionWay(), rsw_Spot);
  EXPECT_EQ(bare.getSectionParameters().m_pointCount, 0u);
  EXPECT_EQ(bare.getSectionParameters().m_spotDiameter, 0u);
  EXPECT_FALSE(bare.getCreateObj2D());

  ASSERT_TRUE(Start());
  Run(kPickStrip);
  ResistanceSingleObjVisualEditor& editor = *Editor().getActiveObjs().begin()->second.m_maker;
  const size_t before = host().Balloons().size();
  editor.setDepth(wpt_BeginDepth, 300);  // automatic depth: no warning
  EXPECT_EQ(host().Balloons().size(), before);
  editor.setAutoDepth(false);
  editor.setDepth(wpt_EndDepth, 300);
  ASSERT_EQ(host().Balloons().size(), before + 1);
  EXPECT_EQ(host().Balloons().back().text, LoadString(IDS_T_OVER_LENGTH_CURVE));
  EXPECT_EQ(editor.getSectionParameters().m_endDepth, 300);  // kept
  editor.setDepth(wpt_EndDepth, 150);
  EXPECT_EQ(host().Balloons().size(), before + 1);
  // The welded objects are replaced as a whole.
  editor.setWeldObj({strip_, sheet_});
  std::vector<vtapi::IModelObjectPtr> welded;
  editor.getWeldObjs(welded);
  EXPECT_EQ(welded.size(), 2u);
}

}  // namespace
}  // namespace bondara::test

namespace bondara::test {
namespace {

// The joint as the spot-weld scenario makes it, read back from its STEP file: both sheets and
// four spots of diameter 5 standing through the contact plane, equally spaced along the strip.
TEST_F(ResistanceJointProcessTest, FourSpotsThroughTheContactPlaneReadBackFromStep) {
  ASSERT_TRUE(Start());
  Run(kPickStrip + "control 10553 0\npick 100 15 2 0 0 -1\nvalue 10552 5\nvalue 10559 4\n");
  ASSERT_TRUE(process_->isEnterEnable());
  ASSERT_TRUE(Enter());
  host().EndProcess3D();  // the command started again for the next joint
  const auto file = root_ / "spot-welds.step";
  std::wstring error;
  ASSERT_TRUE(host().ExportStep(document_, file, error)) << vtapi::WideToUtf8(error);
  MbStepAssembly assembly;
  ASSERT_TRUE(ReadStepFile(file, assembly, error)) << vtapi::WideToUtf8(error);
  std::vector<std::wstring> names;
  const MbSolid* spots = nullptr;
  for (const MbStepComponent& component : assembly.components) {
    names.push_back(component.name);
    if (component.name != L"Лист" && component.name != L"Накладка") spots = &component.solid;
  }
  EXPECT_EQ(names.size(), 3u);
  ASSERT_TRUE(spots);
  // Each spot: its caps on the sheet's bottom and the strip's top, the contact plane z = 2 between.
  std::vector<double> centres;
  for (size_t index = 0; index < spots->FacesCount(); ++index) {
    MbCartPoint3D min, max;
    spots->GetFace(index)->GetBox(min, max);
    if (max.z - min.z > 1e-6 || std::fabs(min.z - 4) > 1e-6) continue;
    EXPECT_NEAR(max.x - min.x, 5, 1e-3);
    EXPECT_NEAR(max.y - min.y, 5, 1e-3);
    EXPECT_NEAR((min.y + max.y) / 2, 45, 1e-3);
    centres.push_back((min.x + max.x) / 2);
  }
  ASSERT_EQ(centres.size(), 4u);
  std::sort(centres.begin(), centres.end());
  for (size_t index = 1; index < centres.size(); ++index)
    EXPECT_NEAR(centres[index] - centres[index - 1], centres[1] - centres[0], 1e-3);
  MbCartPoint3D min, max;
  spots->GetBox(min, max);
  EXPECT_NEAR(min.z, 0, 1e-6);
  EXPECT_NEAR(max.z, 4, 1e-6);
  EXPECT_NEAR(spots->Volume(), 4 * std::numbers::pi * 2.5 * 2.5 * 4, 1e-2);
}

}  // namespace
}  // namespace bondara::test

namespace bondara::test {
namespace {

// Spots along an edge, one spot at a vertex and a resistance seam on a face, each with the
// sheet's top face as the contact plane.
TEST_F(ResistanceJointProcessTest, SpotsAlongAnEdgeAtAVertexAndAResistanceSeam) {
  struct Case {
    const char* name;
    std::string steps;
    size_t spots;
    double lineLength, volume;
  };
  const double spot = std::numbers::pi * 2.5 * 2.5 * 4;
  const Case cases[] = {
      {"ten spots along the strip's top edge", "control 10041 10544\npick 100 30 4 0 0 -1\n", 10, 200, 10 * spot},
      {"one spot at the strip's corner", "control 10041 10545\npick 0 30 4 0 0 -1\n", 1, 0, spot},
      {"a seam of the spot diameter's width along the strip", "control 10230 10549\n" + kPickStrip, 1, 200, 200 * 5 * 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Start());
    Run("control 10553 0\n" + kPickSheet + c.steps);
    ASSERT_EQ(Singles(), 1u);
    const ResistanceVisualObjData& single = Editor().getActiveObjs().begin()->second;
    EXPECT_TRUE(single.m_visualData->isSuccessUpdate());
    EXPECT_EQ(single.m_maker->getSpotCount(), c.spots);
    EXPECT_NEAR(single.m_maker->getSpotCurveLength(), c.lineLength, 1e-6);
    EXPECT_NEAR(single.m_maker->getSolid().Volume(), c.volume, 1e-2);
    MbCartPoint3D min, max;
    single.m_maker->getSolid().GetBox(min, max);
    EXPECT_NEAR(min.z, 0, 1e-6);
    EXPECT_NEAR(max.z, 4, 1e-6);
    // The strip is the welded part, also of the vertex.
    ASSERT_EQ(WeldedParts().size(), 1u);
    EXPECT_EQ(WeldedParts()[0]->GetName(), L"Накладка");
    EXPECT_TRUE(process_->isEnterEnable());
    Escape();
  }
}

TEST_F(ResistanceJointProcessTest, SpotsAtPointsBuiltOnTheStripAndNoneAtAFreePoint) {
  Run("point 50 45 4\npoint 150 30 4\npoint 100 100 20\n");
  struct Case {
    const char* name;
    MbCartPoint3D at;
    bool spot;
    std::vector<std::wstring> parts;
  };
  const Case cases[] = {
      {"a point on the strip's top face", {50, 45, 4}, true, {L"Накладка"}},
      {"a point on the strip's edge", {150, 30, 4}, true, {L"Накладка"}},
      {"a free point gives no part and stands on no sheet", {100, 100, 20}, false, {}},
  };
  const double spotVolume = std::numbers::pi * 2.5 * 2.5 * 4;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Start());
    std::ostringstream pick;
    pick << "pick " << c.at.x << " " << c.at.y << " " << c.at.z << " 0 0 -1\n";
    Run("control 10553 0\n" + kPickSheet + "control 10041 10545\n" + pick.str());
    ASSERT_EQ(Singles(), 1u);
    // The reference comes back as the point itself.
    std::vector<vtapi::IModelObjectPtr> references;
    Editor().getWeldedObjs(references);
    ASSERT_EQ(references.size(), 1u);
    EXPECT_EQ(vtapi::IVeltraAPIObjectPtr(references[0])->GetObjectType(), vtapi::vt3d_point3D);
    std::vector<std::wstring> parts;
    for (const auto& part : WeldedParts()) parts.push_back(part->GetName());
    EXPECT_EQ(parts, c.parts);
    const ResistanceVisualObjData& single = Editor().getActiveObjs().begin()->second;
    EXPECT_EQ(single.m_visualData->isSuccessUpdate(), c.spot);
    EXPECT_EQ(process_->isEnterEnable(), c.spot);
    if (c.spot) {
      EXPECT_NEAR(single.m_maker->getSolid().Volume(), spotVolume, 1e-2);
      MbCartPoint3D min, max;
      single.m_maker->getSolid().GetBox(min, max);
      EXPECT_NEAR((min.x + max.x) / 2, c.at.x, 1e-6);
      EXPECT_NEAR((min.y + max.y) / 2, c.at.y, 1e-6);
      EXPECT_NEAR(min.z, 0, 1e-6);
      EXPECT_NEAR(max.z, 4, 1e-6);
    }
    Escape();
  }
  // Committed, the spot at the point is a body of the model, which the host builds from the
  // stored model of the spot object.
  ASSERT_TRUE(Start());
  Run("control 10553 0\n" + kPickSheet + "control 10041 10545\npick 50 45 4 0 0 -1\n");
  Confirm();
  const std::string summary = Run("summary\n");
  EXPECT_NE(summary.find("seam \"Объект:1\": body of volume 78.53981634"), std::string::npos) << summary;
}

}  // namespace
}  // namespace bondara::test

namespace bondara::test {
namespace {

// The composite editor's rules for its spot objects, each on a fresh run with the strip's and
// the sheet's faces picked (or none).
TEST_F(ResistanceJointProcessTest, TheCompositeEditorsRulesForItsSpotObjects) {
  const std::string both = kPickStrip + kPickSheet;
  ResistanceCompObjModelParam* common = nullptr;
  struct Case {
    const char* name;
    std::string picks;
    std::function<void()> check;
  };
  const Case cases[] = {
      {"the first spot object takes the stored 2D flag and designation plane, later ones neither", "",
       [&] {
         const auto planes = TopObjects(vtapi::vt3d_planeXOY);
         ASSERT_FALSE(planes.empty());
         Editor().setCreateObj2D(true);
         Editor().setPlane(planes[0]);
         Run(both);
         EXPECT_TRUE(Model(0).m_createObj2D);
         EXPECT_TRUE(vtapi::IsSameObject(vtapi::IAPIObjectPtr(Model(0).m_plane.object()), vtapi::IAPIObjectPtr(planes[0])));
         EXPECT_FALSE(Model(1).m_createObj2D);
         EXPECT_FALSE(Model(1).m_plane.object());
         // true reaches the first only, false every one.
         Model(1).m_createObj2D = true;
         Editor().setCreateObj2D(false);
         EXPECT_FALSE(Model(0).m_createObj2D || Model(1).m_createObj2D);
       }},
      {"the 2D flag is read back from the spot objects and stored, false when none makes it", both,
       [&] {
         common->m_createObj2D = true;
         Model(0).m_createObj2D = Model(1).m_createObj2D = false;
         EXPECT_FALSE(Editor().getCreateObj2D());
         EXPECT_FALSE(common->m_createObj2D);
         Model(1).m_createObj2D = true;
         EXPECT_TRUE(Editor().getCreateObj2D());
         EXPECT_TRUE(common->m_createObj2D);
       }},
      {"single-seam editing with an active index sends values to that object only, else to all", both,
       [&] {
         Editor().setEditSingleSeam(true);
         Editor().setActiveSpotIndex(1);
         Editor().setSectionWay(rsw_Seam);
         Editor().setPointCount(3);
         EXPECT_EQ(Model(0).m_sectionWay, rsw_Spot);
         EXPECT_EQ(Model(1).m_sectionWay, rsw_Seam);
         EXPECT_EQ(Editor().getPointCount(), 3u);  // the active object's
         EXPECT_EQ(Model(0).m_sectionParameters.m_pointCount, 10u);
         Editor().setSpotDiameter(6);  // always every one
         EXPECT_EQ(Model(0).m_sectionParameters.m_spotDiameter, 6u);
         Editor().setActiveSpotIndex(-1);
         Editor().setSectionWay(rsw_Seam);
         EXPECT_EQ(Model(0).m_sectionWay, rsw_Seam);
       }},
      {"the method with single-seam editing on and no spot objects changes only the common one", "",
       [&] {
         Editor().setEditSingleSeam(true);
         Editor().setActiveSpotIndex(0);
         EXPECT_EQ(Editor().getActiveSpotIndex(), -1);
         Editor().setMethodType(rmt_ByPointes);
         EXPECT_EQ(Editor().getMethodType(), rmt_ByPointes);
         EXPECT_EQ(Singles(), 0u);
       }},
      {"the designation type reaches the full-designation object only, without a redraw", both,
       [&] {
         process_->redrawPhantom();
         common->m_fullDesignationIndex = 1;
         const DesignationType before = Model(0).m_designationType;
         Editor().setDesignationType(dt_Simplified);
         EXPECT_EQ(Model(1).m_designationType, dt_Simplified);
         EXPECT_EQ(Model(0).m_designationType, before);
         EXPECT_FALSE(Entry(0).m_visualData->isForcedRedraw() || Entry(1).m_visualData->isForcedRedraw());
         common->m_fullDesignationIndex = 2;  // no such object: only the common type
         Editor().setDesignationType(dt_Standart);
         EXPECT_EQ(Model(1).m_designationType, dt_Simplified);
         EXPECT_EQ(Editor().getDesignationType(), dt_Standart);
       }},
      {"the seam direction of a position outside 0 to count - 1 is neither set nor read", both,
       [&] {
         process_->redrawPhantom();
         for (int32_t position : {-1, 2}) {
           Editor().setSeamDirection(rsdt_ByV, position);
           EXPECT_EQ(Editor().getSeamDirection(position), rsdt_Unknown);
         }
         EXPECT_NE(Model(0).m_seamDirection, rsdt_ByV);
         EXPECT_NE(Model(1).m_seamDirection, rsdt_ByV);
         Editor().setSeamDirection(rsdt_ByV, 1);
         EXPECT_EQ(Editor().getSeamDirection(1), rsdt_ByV);
         EXPECT_TRUE(Entry(1).m_visualData->isForcedRedraw());
       }},
      {"a depth for all objects warns once per spot line shorter than it", both,
       [&] {
         Editor().setAutoDepth(false);
         const size_t before = host().Balloons().size();
         Editor().setDepth(wpt_BeginDepth, 250);
         EXPECT_EQ(host().Balloons().size(), before + 2);
         Editor().setDepth(wpt_BeginDepth, 150);
         EXPECT_EQ(host().Balloons().size(), before + 2);
         EXPECT_EQ(Model(1).m_sectionParameters.m_beginDepth, 150);
       }},
      {"the placement switch takes the smallest step or count of the spot objects", both,
       [&] {
         Model(0).m_sectionParameters.m_stepLength = 20;
         Model(1).m_sectionParameters.m_stepLength = 15;
         Editor().setPlacementType(rpt_ByStep);
         EXPECT_EQ(Editor().getStepLength(), 15);
         EXPECT_EQ(Model(0).m_sectionParameters.m_stepLength, 15);
         Model(1).m_sectionParameters.m_pointCount = 3;
         Editor().setPlacementType(rpt_ByPoint);
         EXPECT_EQ(Editor().getPointCount(), 3u);
         EXPECT_EQ(Model(0).m_sectionParameters.m_pointCount, 3u);
         EXPECT_EQ(Model(0).m_placementType, rpt_ByPoint);
       }},
      {"the objects carry their identifiers, commands, icon and an editable page", kPickStrip,
       [&] {
         const vtapi::IModelObjectPtr objects[] = {Editor().getCompObj(), Entry(0).m_obj};
         const std::wstring ids[] = {ResistanceCompObjVisualEditor::WELDING_COMP_PLUGIN_GUID,
                                     ResistanceCompObjVisualEditor::WELDING_SINGLE_PLUGIN_GUID};
         for (size_t i = 0; i < 2; ++i) {
           const vtapi::IModelUserObjectPtr user = objects[i];
           ASSERT_TRUE(user);
           EXPECT_EQ(user->GetClassId(), ids[i]);
           EXPECT_EQ(vtapi::IUserParametersPtr(objects[i])->GetCommandNumber(), 989);
           EXPECT_EQ(vtapi::IUserParametersPtr(objects[i])->GetServiceName(), LibraryName());
           EXPECT_EQ(user->GetIcon(), L"#ShapeObject3D Base#57495");
           EXPECT_TRUE(vtapi::IPropertyEditablePtr(objects[i])->IsPropertyEditable());
         }
       }},
      {"clear keeps the common parameters and the composite", kPickStrip,
       [&] {
         const vtapi::IModelObjectPtr composite = Editor().getCompObj();
         Editor().setSpotDiameter(7);
         Editor().setEditSingleSeam(true);
         Editor().setActiveSpotIndex(0);
         Editor().clear();
         EXPECT_EQ(Singles(), 0u);
         EXPECT_EQ(Editor().getActiveSpotIndex(), -1);
         EXPECT_EQ(Editor().getSpotDiameter(), 7u);
         EXPECT_TRUE(vtapi::IsSameObject(vtapi::IAPIObjectPtr(Editor().getCompObj()), vtapi::IAPIObjectPtr(composite)));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Start());
    common = &Editor().getActiveCompObjParam();
    Run(c.picks);
    c.check();
    Escape();
  }
}

// A joint committed with its first spot object's own 2D flag off, edited again: init reads the
// stored models over what a first object is given, and Enter commits the edit into the same joint.
TEST_F(ResistanceJointProcessTest, AnEditedJointReadsItsStoredModelsOverTheFirstObjectsDefaults) {
  ASSERT_TRUE(Start());
  Run(kPickStrip + kPickSheet);
  Editor().getActiveCompObjParam().m_createObj2D = true;
  Model(0).m_createObj2D = false;
  Model(1).m_sectionParameters.m_pointCount = 3;
  // Esc after Enter keeps Enter.
  process_->OnButtonClick(hlp22::pbEnter);
  process_->OnButtonClick(hlp22::pbEsc);
  EXPECT_EQ(process_->getProcessResult(), rpr_Enter);
  Confirm();
  const auto joints = TopObjects(vtapi::vt3d_UserDesignationCompObj);
  ASSERT_EQ(joints.size(), 1u);

  host().SetEditObject(document_, vtapi::IVeltraAPIObjectPtr(joints[0]));
  ASSERT_TRUE(Start());
  EXPECT_TRUE(process_->isEdit());
  ASSERT_EQ(Singles(), 2u);
  EXPECT_FALSE(Model(0).m_createObj2D);
  EXPECT_EQ(Model(1).m_sectionParameters.m_pointCount, 3u);
  EXPECT_EQ(Editor().getActiveCompObjParam().m_name, joints[0]->GetName());
  Editor().setSpotDiameter(6);
  Confirm();
  const auto after = TopObjects(vtapi::vt3d_UserDesignationCompObj);
  ASSERT_EQ(after.size(), 1u);
  EXPECT_TRUE(vtapi::IsSameObject(vtapi::IAPIObjectPtr(after[0]), vtapi::IAPIObjectPtr(joints[0])));
  EXPECT_EQ(TopObjects(vtapi::vt3d_UserDesignationObject3D).size(), 2u);
}

// The built library in the host: help, and Enter on a new joint starts command 19 again, on an
// edited one (command 989 on the selected joint) it does not.
class LoadedResistanceJointTest : public LoadedBondaraTest {};

TEST_F(LoadedResistanceJointTest, EnterRestartsTheCommandOnANewJointOnly) {
  Run("document assembly Точки\nplate Лист 200 60 2 0 0 0\nplate Накладка 200 30 2 0 30 2\ncommand Bondara 19\n"
      "pick 100 45 4 0 0 -1\ncontrol 10553 0\npick 100 15 2 0 0 -1\n");
  // Help opens topic 19 of the library's help.
  const size_t helpBefore = host().HelpShown().size();
  host().Process3DPanelStep(Button(hlp22::pbHelp));
  ASSERT_EQ(host().HelpShown().size(), helpBefore + 1);
  EXPECT_EQ(host().HelpShown().back().second, 19);
  size_t commandsBefore = host().LibraryCommandsRun().size();
  ASSERT_TRUE(host().Process3DPanelStep(Button(hlp22::pbEnter)));
  ASSERT_EQ(host().LibraryCommandsRun().size(), commandsBefore + 1);
  EXPECT_EQ(host().LibraryCommandsRun().back().second, 19);
  EXPECT_TRUE(host().IsProcess3DRunning());
  Run("escape\n");
  const vtapi::IVeltraDocumentPtr document = host().ActiveDocument();
  const auto joints = seamline::test::ModelItems(
      vtapi::IPart3DPtr(vtapi::IVeltraDocument3DPtr(document)->GetTopPart())->GetObjects(vtapi::vt3d_UserDesignationCompObj));
  ASSERT_EQ(joints.size(), 1u);
  commandsBefore = host().LibraryCommandsRun().size();
  host().SetEditObject(document, vtapi::IVeltraAPIObjectPtr(joints[0]));
  ASSERT_TRUE(host().RunCommand(L"Bondara", 989));
  ASSERT_TRUE(host().IsProcess3DRunning());
  // An edited joint offers Enter once its phantoms are built, after the first change.
  EXPECT_FALSE(host().IsSpecialButtonEnabled(hlp22::pbEnter));
  Run("value 10552 6\n");
  EXPECT_TRUE(host().Process3DPanelStep(Button(hlp22::pbEnter)));
  EXPECT_FALSE(host().IsProcess3DRunning());
  EXPECT_EQ(host().LibraryCommandsRun().size(), commandsBefore);
}

}  // namespace
}  // namespace bondara::test

namespace bondara::test {
namespace {

// What the host asks of the running process besides picks: the context menu, a group of objects
// taken at once, and what stays highlighted.
TEST_F(ResistanceJointProcessTest, TheMenuAGroupOfFacesAndTheHighlightingFollowTheJoint) {
  ASSERT_TRUE(Start());
  bool enable = false;
  int32_t checked = -1;
  std::wstring text = L"как было";
  for (const int32_t command : {19, 16}) {
    SCOPED_TRACE(command);
    process_->contextMenuState(command, enable, checked, text);
    EXPECT_TRUE(enable);
    EXPECT_EQ(checked, command == 19 ? 1 : 0);
    EXPECT_EQ(text, L"как было");
  }

  // A group taken at once is a pick of each face; outside the reference state it takes nothing.
  process_->setProcessState(rps_WeldedParts);
  Run("pick-group 100 45 4 100 10 2\n");
  EXPECT_EQ(Singles(), 0u);
  process_->setProcessState(rps_RefObjs1);
  Run("pick-group 100 45 4 100 10 2\n");
  ASSERT_EQ(Singles(), 2u);
  EXPECT_EQ(WeldedParts().size(), 2u);

  // The references are highlighted in the first colour set, the contact plane (the sheet's
  // bottom face) in the next; the selected entry is taken out of the set.
  Run("control 10553 0\npick 100 10 0 0 0 1\n");
  const auto count = [](const std::string& lines, const std::string& what) {
    size_t found = 0;
    for (size_t at = lines.find(what); at != std::string::npos; at = lines.find(what, at + 1)) ++found;
    return found;
  };
  std::string lit = Run("highlights\n");
  EXPECT_EQ(count(lit, "set 0 face"), 2u) << lit;
  EXPECT_EQ(count(lit, "set 1 face"), 1u) << lit;
  process_->setSelectedWeldObj(0);
  process_->updateHighlighting();
  lit = Run("highlights\n");
  EXPECT_EQ(count(lit, "set 0 face"), 1u) << lit;
  EXPECT_NE(lit.find("\"Лист\""), std::string::npos) << lit;
  // A click into empty space clears the selected entry.
  EXPECT_TRUE(process_->receiveMouseDown(vtapi::IModelObjectPtr()));
  EXPECT_EQ(process_->getSelectedWeldObj(), -1);
}

}  // namespace
}  // namespace bondara::test
