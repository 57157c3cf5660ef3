// The weld paths maker on three plates: a base 300 x 200 x 10, rib A 100 x 10 x 50 standing on it
// at x 50 to 150, y 40 to 50, and rib B, equal to A, at y 140 to 150 standing 2 mm above the base.
#include <algorithm>
#include <map>

#include "Frame/WeldingMng.h"
#include "ModelLookup.h"
#include "WeldData/WeldingPathsMaker.h"
#include "WeldData/WeldingVisualEditor.h"
#include "WeldData/WeldingVisualProcessDataManager.h"
#include "WeldingFixture.h"
#include "hlp22/VeltraApplModel.h"
#include "hlp22/VeltraApplWrappers.h"
#include "molvane/WeldingModel.h"
#include "veltra/Host.h"

namespace bondara::test {
namespace {

using Objects = std::vector<vtapi::IModelObjectPtr>;

// Sets up the plates and a maker for each test. Faces and edges are looked up by points and
// normals instead of by index, so the tests don't depend on the order in which a plate lists them.
// The getters of the maker fill a vector passed in; the helpers here wrap them to return a fresh
// one. Tests pick through the maker, then compare its inputs and results.
class WeldingPathsMakerTest : public WeldingCodeTest {
 protected:
  void SetUp() override {
    WeldingCodeTest::SetUp();
    document_ = host().CreateDocument(vtapi::vtDocumentAssembly, L"Рёбра");
    base_ = host().AddPlate(document_, L"Основание", MbPlacement3D(), 300, 200, 10);
    ribA_ = host().AddPlate(document_, L"Ребро А", MbPlacement3D({50, 40, 10}, {0, 0, 1}, {1, 0, 0}), 100, 10, 50);
    // Starting at z 12 leaves the 2 mm gap over the base's top at z 10, and puts the rib's top
    // edges at z 62, where rib A's are at 60.
    ribB_ = host().AddPlate(document_, L"Ребро Б", MbPlacement3D({50, 140, 12}, {0, 0, 1}, {1, 0, 0}), 100, 10, 50);
    // A fatal failure in SetUp keeps the test body from running, so no test meets a null plate or
    // the maker that is not yet created.
    ASSERT_TRUE(base_ && ribA_ && ribB_);
    maker_ = std::make_unique<WeldingPathsMaker>(Doc3D());
    // The automatic extension is derived from this: 55 % of 10 gives the 5.5 expected throughout.
    maker_->setWeldDiameter(10);
  }

  vtapi::IVeltraDocument3DPtr Doc3D() const { return vtapi::IVeltraDocument3DPtr(document_); }
  // The point is beyond x 150, where both ribs end, so it lies on the free part of the base's top.
  vtapi::IModelObjectPtr BaseTop() const { return seamline::test::FaceThrough(base_, {250, 100, 10}, {0, 0, 1}); }
  // The rib's side face towards -y (front) or +y.
  static vtapi::IModelObjectPtr Side(const vtapi::IModelObjectPtr& rib, double y, bool front) {
    // z 30 is within the height of both ribs (10 to 60 and 12 to 62), so one point serves for
    // either; the normal has to point out of the rib.
    return seamline::test::FaceThrough(rib, {100, y, 30}, {0, front ? -1.0 : 1.0, 0});
  }
  vtapi::IModelObjectPtr RibAFront() const { return Side(ribA_, 40, true); }
  vtapi::IModelObjectPtr RibBFront() const { return Side(ribB_, 140, true); }
  vtapi::IModelObjectPtr RibBBack() const { return Side(ribB_, 150, false); }
  // The edge of the part between the two points.
  static vtapi::IModelObjectPtr Edge(const vtapi::IModelObjectPtr& part, const MbCartPoint3D& a, const MbCartPoint3D& b) {
    for (const auto& edge : seamline::test::ModelItems(vtapi::IPart3DPtr(part)->GetEntityCollection(vtapi::vt3d_edge))) {
      const auto curve = vtapi::IModelGeometryPtr(edge)->GetCurve();
      const MbCartPoint3D p = curve->GetLimitPoint(1), q = curve->GetLimitPoint(2);
      // The direction in which an edge runs is not known to the caller, so its ends are accepted
      // either way round.
      if ((p.DistanceToPoint(a) < 1e-6 && q.DistanceToPoint(b) < 1e-6) ||
          (p.DistanceToPoint(b) < 1e-6 && q.DistanceToPoint(a) < 1e-6))
        return edge;
    }
    // No edge with these ends: callers get null, which setEdge and isFitEdge take as "no edge", so
    // a mistyped corner shows up as a failed comparison.
    return nullptr;
  }
  // Rib A's bottom contour in contour order.
  Objects FootOfA() const {
    const MbCartPoint3D corners[] = {{50, 40, 10}, {150, 40, 10}, {150, 50, 10}, {50, 50, 10}};
    Objects edges;
    // The modulo closes the contour: edge 3 runs from corner 3 back to corner 0. Neighbours in the
    // list share a corner, while 0 and 2, the two long sides, do not touch.
    for (size_t i = 0; i < 4; ++i) edges.push_back(Edge(ribA_, corners[i], corners[(i + 1) % 4]));
    return edges;
  }
  static CompTrObjects Wrapped(const Objects& objects) {
    CompTrObjects wrappers;
    for (const auto& object : objects) {
      CompTrObject wrapper;
      // Paths are held as wrappers, not as model objects, so expected objects are wrapped as well
      // to be compared by value.
      VeltraAppl::GetWrapperFromVtAPI(vtapi::IAPIObjectPtr(object), wrapper, true);
      wrappers.push_back(wrapper);
    }
    return wrappers;
  }
  std::vector<BuildingParamPtr> Results() {
    std::vector<BuildingParamPtr> results;
    maker_->getResults(results);
    return results;
  }
  // Lists each pair of faces that meets, with its m_include flag. Results() leaves out the
  // excluded ones, so the two can differ in size.
  std::vector<WeldContourBySurfacesResult> SurfaceResults() const {
    std::vector<WeldContourBySurfacesResult> results;
    maker_->getSurfacesResults(results);
    return results;
  }
  // The surfaces mode keeps its inputs in set 0, hence the default; the sets modes use 0 and 1.
  WeldingPathsMaker::Inputs Inputs(uint64_t set = 0) const {
    WeldingPathsMaker::Inputs inputs;
    maker_->getSurfaces(set, inputs);
    return inputs;
  }
  Objects Picked(uint64_t set) const {
    Objects objects;
    maker_->getObjs(set, objects);
    return objects;
  }
  // Marks the first surface result excluded: a rebuild includes it again.
  void MarkResults() {
    // A fatal assertion leaves just this helper, not the calling test, which then goes on with the
    // failure recorded.
    ASSERT_FALSE(SurfaceResults().empty());
    maker_->setIncludeResult(0, false);
  }
  // Reads the mark left by MarkResults: still excluded means no rebuild has happened since. It
  // says nothing unless MarkResults was called first.
  bool Rebuilt() const { return !SurfaceResults().empty() && SurfaceResults()[0].m_include; }
  void Surfaces(const Objects& faces) {
    // The mode comes before the picks, and the order of the faces becomes the order of the inputs,
    // which the tests address by index.
    maker_->setPathMode(WeldingModeType::surfaces);
    for (const auto& face : faces) maker_->addRemoveObj(face, ActionType::addRemove, true);
  }

  vtapi::IVeltraDocumentPtr document_;
  vtapi::IModelObjectPtr base_, ribA_, ribB_;
  // Declared last and so destroyed first, before the document and plates it works on.
  std::unique_ptr<WeldingPathsMaker> maker_;
};

TEST_F(WeldingPathsMakerTest, StartsEmptyInNoModeWithAutoExtensionAndNoActiveIndex) {
  EXPECT_EQ(maker_->getPathMode(), WeldingModeType::unknown);
  EXPECT_TRUE(maker_->getAutoExtendSurfaces());
  EXPECT_TRUE(Results().empty());
  EXPECT_EQ(maker_->getIndActiveSet(), 0u);
  // The value is 32 bits of ones even where indices are 64 bits wide, so it is not the largest
  // uint64_t.
  EXPECT_EQ(NoIndex, 0xFFFFFFFFull);
  for (auto mode : {WeldingModeType::surfaces, WeldingModeType::sets_of_curves, WeldingModeType::sets_of_surfaces}) {
    maker_->setPathMode(mode);
    EXPECT_EQ(maker_->getActiveSurface(0), NoIndex);
    EXPECT_EQ(maker_->getActiveObj(0), NoIndex);
    EXPECT_EQ(maker_->getActiveObj(1), NoIndex);
    EXPECT_TRUE(Results().empty());
  }
}

TEST_F(WeldingPathsMakerTest, PickedEdgesFormChainsThatSplitAndMerge) {
  maker_->setPathMode(WeldingModeType::trajectories);
  const Objects foot = FootOfA();
  ASSERT_TRUE(foot[0] && foot[1] && foot[2] && foot[3]);
  // Removing an absent edge, adding a present one: nothing changes.
  EXPECT_TRUE(maker_->addRemoveObj(foot[0], ActionType::onlyRemove, true));
  EXPECT_TRUE(Picked(0).empty() && Results().empty());
  maker_->addRemoveObj(foot[0], ActionType::addRemove, true);
  // The answer does not say whether something changed: removing an absent edge gave true, adding a
  // present one gives false, and both leave the picks alone.
  EXPECT_FALSE(maker_->addRemoveObj(foot[0], ActionType::onlyAdd, true));
  Objects picked;
  maker_->getObjs(picked);
  ASSERT_EQ(picked.size(), 1u);

  // Two joined edges: one chain, one record whose path follows the chain.
  EXPECT_TRUE(maker_->addRemoveObj(foot[1], ActionType::addRemove, true));
  auto results = Results();
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0]->getBuildingType(), wbt_WeldingPath);
  EXPECT_EQ(results[0]->getPath(), Wrapped({foot[0], foot[1]}));

  // The inner edge of three removed: two chains.
  maker_->addRemoveObj(foot[2], ActionType::addRemove, true);
  // Picking a present edge again removes it and answers false. What remains are the two long
  // sides, which share no corner, so one chain of three becomes two of one, kept in contour order.
  EXPECT_FALSE(maker_->addRemoveObj(foot[1], ActionType::addRemove, true));
  results = Results();
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[0]->getPath(), Wrapped({foot[0]}));
  EXPECT_EQ(results[1]->getPath(), Wrapped({foot[2]}));

  // The edge joining both chains merges them into one.
  maker_->addRemoveObj(foot[1], ActionType::addRemove, true);
  results = Results();
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0]->getPath().size(), 3u);
  // The last edge closes the contour.
  maker_->addRemoveObj(foot[3], ActionType::onlyAdd, true);
  results = Results();
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0]->getPath().size(), 4u);

  // Every edge of the last edge's body but that edge; the answer is false.
  Objects others;
  EXPECT_FALSE(maker_->getAllBodyEdgesByLastEdge(others));
  // A rib is a box with 12 edges; without the last one 11 are left, including the three others
  // already picked.
  EXPECT_EQ(others.size(), 11u);
  for (const auto& edge : others) EXPECT_FALSE(vtapi::IsSameObject(edge, foot[3]));
}

TEST_F(WeldingPathsMakerTest, RestoredChainsStayAsGivenAndRefusedOnesAreDropped) {
  maker_->setPathMode(WeldingModeType::trajectories);
  const Objects foot = FootOfA();
  maker_->addChain({foot[0]});
  maker_->addChain({foot[1], foot[2]});  // would join the first, yet is kept apart
  // Edges 0 and 2 are opposite sides of the foot and have no common corner, so the chain is
  // refused as a whole.
  maker_->addChain({foot[0], foot[2]});  // not one after the other
  const auto results = Results();
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[1]->getPath(), Wrapped({foot[1], foot[2]}));
  Objects picked;
  maker_->getObjs(picked);
  // One edge from the first chain and two from the second; the refused chain has added no repeats
  // of foot[0] and foot[2].
  EXPECT_EQ(picked.size(), 3u);
}

TEST_F(WeldingPathsMakerTest, AutoExtensionBridgesTheGapBeyondTheNearestEdge) {
  maker_->setPathMode(WeldingModeType::surfaces);
  maker_->addRemoveObj(BaseTop(), ActionType::addRemove, true);
  // Alone, the face is grown by 55 % of the weld diameter.
  auto inputs = Inputs();
  ASSERT_EQ(inputs.size(), 1u);
  EXPECT_EQ(inputs[0].m_mode, ExtensionType::Auto);
  EXPECT_DOUBLE_EQ(inputs[0].m_extension, 5.5);
  EXPECT_FALSE(inputs[0].m_edgeObj);

  // The second face changes the first one's extension too: inputs are worked out against each
  // other, not one by one as they are picked.
  maker_->addRemoveObj(RibBFront(), ActionType::addRemove, true);
  inputs = Inputs();
  ASSERT_EQ(inputs.size(), 2u);
  // The base meets the rib's grown face as it stands; the rib reaches down beyond its foot.
  EXPECT_DOUBLE_EQ(inputs[0].m_extension, 0.0);
  EXPECT_FALSE(inputs[0].m_edgeObj);
  EXPECT_EQ(inputs[1].m_mode, ExtensionType::Auto);
  // The extension has to exceed the gap: the foot at z 12 grown by 5.5 reaches z 6.5 and so
  // crosses the base's top at z 10.
  EXPECT_DOUBLE_EQ(inputs[1].m_extension, 5.5);
  // The edge to grow beyond is the foot, 2 mm from the base, and not the top edge at z 62.
  EXPECT_TRUE(vtapi::IsSameObject(inputs[1].m_edgeObj, Edge(ribB_, {50, 140, 12}, {150, 140, 12})));
  const auto results = Results();
  ASSERT_EQ(results.size(), 1u);
  const auto& curve = results[0]->getWeldCurve();
  ASSERT_TRUE(curve);
  EXPECT_NEAR(curve->GetLength(), 100, 1e-6);  // the rib's length: grown beyond its foot only
  // The weld runs where the two faces cross: the base's plane z 10 and the plane of the rib's
  // front, y 140.
  EXPECT_NEAR(curve->GetLimitPoint(1).z, 10, 1e-7);
  EXPECT_NEAR(curve->GetLimitPoint(1).y, 140, 1e-7);
  EXPECT_TRUE(maker_->getActiveExtensionFace(0) == nullptr);  // no active input
  // The extension face belongs to the active input, so the same call answers differently as the
  // active index moves: input 1 has an edge and 5.5, input 0 has neither.
  maker_->setActiveSurface(1);
  EXPECT_TRUE(maker_->getActiveExtensionFace(0));
  maker_->setActiveSurface(0);
  EXPECT_TRUE(maker_->getActiveExtensionFace(0) == nullptr);  // extension 0.0, no edge
}

TEST_F(WeldingPathsMakerTest, ManualInputsKeepTheirsAndAutoOffLeavesDefault) {
  Surfaces({RibBFront()});
  // Mode and extension are edited on the active input, so it has to be chosen first. The call
  // after this one toggles Auto to Manual; then 3 can be set by hand.
  maker_->setActiveSurface(0);
  maker_->setManualModeExtension(0);
  maker_->setExtension(0, 3);
  // Adding a face works out the automatic extensions anew. Input 0 would get 5.5 and its foot edge
  // if it were still automatic; being manual it keeps 3 and no edge.
  maker_->addRemoveObj(BaseTop(), ActionType::addRemove, true);
  auto inputs = Inputs();
  EXPECT_EQ(inputs[0].m_mode, ExtensionType::Manual);
  EXPECT_DOUBLE_EQ(inputs[0].m_extension, 3);
  EXPECT_FALSE(inputs[0].m_edgeObj);
  EXPECT_EQ(inputs[1].m_mode, ExtensionType::Auto);

  WeldingPathsMaker off(Doc3D());
  off.setWeldDiameter(10);
  // Switched off before the face is picked, so the input never gets an automatic extension and
  // starts as Default with 0.0.
  off.setAutoExtendSurfaces(false);
  off.setPathMode(WeldingModeType::surfaces);
  off.addRemoveObj(BaseTop(), ActionType::addRemove, true);
  // The vector still holds the two inputs read above; the size of 1 shows that getSurfaces
  // replaces the content and does not append.
  off.getSurfaces(0, inputs);
  ASSERT_EQ(inputs.size(), 1u);
  EXPECT_EQ(inputs[0].m_mode, ExtensionType::Default);
  EXPECT_DOUBLE_EQ(inputs[0].m_extension, 0.0);
}

TEST_F(WeldingPathsMakerTest, SwitchingAutoExtensionOffKeepsTheFoundExtensionWithoutRebuild) {
  Surfaces({BaseTop(), RibBFront()});
  // Marked before the switch, so that the last check can tell a change of mode from a rebuild: the
  // mode goes to Default, yet the extension, its edge and the results remain.
  MarkResults();
  maker_->setAutoExtendSurfaces(false);
  maker_->autoExtendAllSurfaces(true);
  const auto inputs = Inputs();
  EXPECT_EQ(inputs[1].m_mode, ExtensionType::Default);
  EXPECT_DOUBLE_EQ(inputs[1].m_extension, 5.5);
  EXPECT_TRUE(inputs[1].m_edgeObj);
  EXPECT_FALSE(Rebuilt());
}

TEST_F(WeldingPathsMakerTest, ManualModeToggles) {
  struct Case {
    bool autoExtend;
    ExtensionType before, after;
  };
  // Manual turns into Auto or Default, depending on the switch; either of these turns into Manual.
  const Case cases[] = {{false, ExtensionType::Manual, ExtensionType::Default},
                        {true, ExtensionType::Manual, ExtensionType::Auto},
                        {false, ExtensionType::Default, ExtensionType::Manual},
                        {true, ExtensionType::Auto, ExtensionType::Manual}};
  Surfaces({BaseTop()});
  maker_->setActiveSurface(0);
  for (const Case& c : cases) {
    // The switch is set before the starting mode is reached, as it decides where Manual leads.
    // From any mode two toggles are enough: with the switch off, Auto goes to Manual and then to
    // Default.
    maker_->setAutoExtendSurfaces(c.autoExtend);
    while (maker_->getManualModeExtension(0) != c.before) maker_->setManualModeExtension(0);
    maker_->setManualModeExtension(0);
    EXPECT_EQ(maker_->getManualModeExtension(0), c.after) << c.autoExtend << static_cast<int>(c.before);
  }
}

TEST_F(WeldingPathsMakerTest, MovesAtTheBoundsRebuildAndEditsWithoutActiveInputDoNothing) {
  Surfaces({BaseTop(), RibBFront(), RibAFront()});
  // Three faces but two results: the base meets each rib's front, while the two fronts are
  // parallel and never cross.
  ASSERT_EQ(SurfaceResults().size(), 2u);
  const auto order = [&] {
    Objects faces;
    for (const auto& input : Inputs()) faces.push_back(input.m_surfaceObj);
    return faces;
  };
  const Objects before = order();
  struct Case {
    uint64_t index;
    bool up;
  };
  // The first input up and the last one down have nowhere to go. The order and the missing active
  // index stay as they are, but the results are still rebuilt.
  for (const Case& c : {Case{0, true}, Case{2, false}}) {
    // Repeated in each round, because the rebuild of the round before has included the result
    // again.
    MarkResults();
    maker_->moveObj(c.index, c.up);
    EXPECT_TRUE(Rebuilt());
    EXPECT_EQ(Wrapped(order()), Wrapped(before));
    EXPECT_EQ(maker_->getActiveSurface(0), NoIndex);
  }
  maker_->moveObj(1, true);
  // The active index follows the moved face: rib B's front goes from 1 to 0 and is the active
  // input there, though none was active before.
  EXPECT_EQ(maker_->getActiveSurface(0), 0u);
  EXPECT_TRUE(vtapi::IsSameObject(order()[0], RibBFront()));

  // Without an active input the two edits below must change nothing and must not rebuild. The
  // value 7 differs from the automatic 5.5 and 0.0, so it would stand out in the inputs.
  maker_->setActiveSurface(NoIndex);
  MarkResults();
  maker_->setEdge(0, Edge(ribB_, {50, 140, 62}, {150, 140, 62}));
  maker_->setExtension(0, 7);
  EXPECT_FALSE(Rebuilt());
  for (const auto& input : Inputs()) EXPECT_NE(input.m_extension, 7);

  // Only an edge of the active input's face fits.
  const auto ribEdge = Edge(ribB_, {50, 140, 12}, {150, 140, 12});
  EXPECT_FALSE(maker_->isFitEdge(0, ribEdge));
  maker_->setActiveSurface(0);
  // Input 0 is rib B's front since the move above. The same edge was refused a moment ago just
  // because no input was active.
  EXPECT_TRUE(maker_->isFitEdge(0, ribEdge));
  // An edge of the same rib, but at y 150: it bounds the back face, not the active front.
  EXPECT_FALSE(maker_->isFitEdge(0, Edge(ribB_, {50, 150, 12}, {150, 150, 12})));
  EXPECT_FALSE(maker_->isFitEdge(0, nullptr));
  maker_->setActiveSurface(3);  // past the end: none
  EXPECT_FALSE(maker_->isFitEdge(0, ribEdge));
}

TEST_F(WeldingPathsMakerTest, SetsKeepFacesAndInputsInStep) {
  maker_->setPathMode(WeldingModeType::sets_of_surfaces);
  // There are two sets, 0 and 1, so set 2 is refused, as is a null object.
  EXPECT_FALSE(maker_->addRemoveObj(2, BaseTop()));
  EXPECT_FALSE(maker_->addRemoveObj(0, nullptr));
  EXPECT_TRUE(maker_->addRemoveObj(0, RibBBack()));
  EXPECT_TRUE(maker_->addRemoveObj(0, RibAFront()));
  EXPECT_TRUE(maker_->addRemoveObj(1, BaseTop()));
  // Each face of the first set is paired with each of the second: two faces times one make two
  // results, with none between the faces of one set.
  EXPECT_EQ(Results().size(), 2u);
  maker_->setActiveObj(2, 0);
  EXPECT_EQ(maker_->getActiveObj(2), NoIndex);
  EXPECT_EQ(maker_->getIndActiveSet(), 0u);
  maker_->setActiveObj(1, 0);
  EXPECT_EQ(maker_->getIndActiveSet(), 1u);
  // Set 1 holds a single face, so index 1 is no valid choice; the active set then falls back to 0
  // instead of staying at 1.
  maker_->setActiveObj(1, 1);  // past the end of set 2
  EXPECT_EQ(maker_->getIndActiveSet(), 0u);

  // Moving entry 0 down swaps rib B's back with rib A's front. The faces and their inputs are
  // separate lists, so both have to be swapped, and the active index goes along to 1.
  maker_->moveObj(0, 0, false);
  EXPECT_EQ(maker_->getActiveObj(0), 1u);
  EXPECT_TRUE(vtapi::IsSameObject(Inputs(0)[1].m_surfaceObj, RibBBack()));
  // After the swap entry 0 is rib A's front, so rib B's back has to remain in both lists.
  maker_->removeObj(0, 0);
  ASSERT_EQ(Picked(0).size(), 1u);
  ASSERT_EQ(Inputs(0).size(), 1u);
  EXPECT_TRUE(vtapi::IsSameObject(Picked(0)[0], RibBBack()));
  EXPECT_TRUE(vtapi::IsSameObject(Inputs(0)[0].m_surfaceObj, RibBBack()));
  // An index past the end removes nothing from either list.
  maker_->removeObj(0, 5);
  EXPECT_EQ(Picked(0).size(), Inputs(0).size());
  const auto results = Results();
  ASSERT_EQ(results.size(), 1u);
  // The remaining pair is rib B's back and the base, 2 mm apart: a weld of the rib's full length
  // shows that the extension works in the sets mode too.
  EXPECT_NEAR(results[0]->getWeldCurve()->GetLength(), 100, 1e-6);

  // Sets moves are not for the trajectories.
  maker_->setPathMode(WeldingModeType::trajectories);
  const Objects before = Picked(0);
  maker_->moveObj(0, 0, false);
  EXPECT_EQ(Wrapped(Picked(0)), Wrapped(before));
}

TEST_F(WeldingPathsMakerTest, CurveSetsGiveTheCurveBuildersParameters) {
  const auto curve1 = host().AddCurve(document_, L"Кривая 1", {20, 20, 10}, {120, 20, 10});
  const auto curve2 = host().AddCurve(document_, L"Кривая 2", {20, 30, 10}, {120, 30, 10});
  maker_->setPathMode(WeldingModeType::sets_of_curves);
  maker_->addRemoveObj(0, curve1);
  maker_->addRemoveObj(1, curve2);
  const auto results = Results();
  // The builder is run directly on the same two curves to give the reference; the records are then
  // compared by value, since they are separate objects.
  WeldedByCurvesBuilder builder;
  builder.makeWeldContoursByCurves(Wrapped({curve1}), Wrapped({curve2}));
  ASSERT_EQ(results.size(), 1u);
  ASSERT_EQ(builder.m_params.size(), 1u);
  EXPECT_EQ(*results[0], *builder.m_params[0]);
  // The weld runs midway between the curves at y 20 and y 30.
  EXPECT_NEAR(results[0]->getWeldCurve()->GetLimitPoint(1).y, 25, 1e-9);
}

TEST_F(WeldingPathsMakerTest, SimilarFacesOfEqualRibsTakeTheReferencesExtension) {
  // With the automatic extension off both inputs start as Default, so a change in input 0 can come
  // from the reference alone.
  maker_->setAutoExtendSurfaces(false);
  Surfaces({RibBFront(), RibAFront()});
  // The last input is the reference without an active one: rib A's front, grown beyond its top.
  maker_->setActiveSurface(1);
  maker_->setManualModeExtension(0);
  maker_->setExtension(0, 4);
  maker_->setEdge(0, Edge(ribA_, {50, 40, 60}, {150, 40, 60}));
  // Cleared so that the reference is chosen as the last input. Calls that edit an input have to
  // come before this, as they act on the active one.
  maker_->setActiveSurface(NoIndex);
  maker_->initSimilarSurfaces(0, false);
  EXPECT_EQ(Inputs()[0].m_mode, ExtensionType::Default);
  maker_->initSimilarSurfaces(0, true);
  auto inputs = Inputs();
  EXPECT_EQ(inputs[0].m_mode, ExtensionType::Manual);
  EXPECT_DOUBLE_EQ(inputs[0].m_extension, 4);
  // The edge is not copied but looked up in the similar rib: the top of rib A at z 60 becomes the
  // top of rib B at z 62.
  EXPECT_TRUE(vtapi::IsSameObject(inputs[0].m_edgeObj, Edge(ribB_, {50, 140, 62}, {150, 140, 62})));

  // A reference without edge: the similar face loses its edge.
  maker_->setActiveSurface(1);
  maker_->setEdge(0, nullptr);
  maker_->setExtension(0, 2);
  maker_->initSimilarSurfaces(0, true);
  inputs = Inputs();
  EXPECT_FALSE(inputs[0].m_edgeObj);
  EXPECT_DOUBLE_EQ(inputs[0].m_extension, 2);
}

TEST_F(WeldingPathsMakerTest, SimilarObjectsAreTheSameFacesAndEdgesOfEqualParts) {
  Objects similar;
  // Rib A's front, its back of the same size touching nothing either, and rib B's front.
  VeltraAppl::getSimilarObjects(RibAFront(), {ribA_, ribB_, base_}, similar);
  // The ribs have four faces of 100 x 50, yet three are found. Within its own part a face is
  // matched by size and contact, but in another equal part just the counterpart of the given face
  // is taken, so rib B's back is missing. The given face is itself in the list.
  ASSERT_EQ(similar.size(), 3u);
  const auto listed = [&](const vtapi::IModelObjectPtr& face) {
    return std::any_of(similar.begin(), similar.end(), [&](const auto& entry) { return vtapi::IsSameObject(entry, face); });
  };
  EXPECT_TRUE(listed(RibAFront()));
  EXPECT_TRUE(listed(Side(ribA_, 50, false)));
  EXPECT_TRUE(listed(RibBFront()));
  // Within its own part a foot is like the other foot on the base, not like the top edges.
  VeltraAppl::getSimilarObjects(Edge(ribA_, {50, 40, 10}, {150, 40, 10}), {ribA_}, similar);
  // The four long edges have the same length; the two at z 10 lie on the base and the two at z 60
  // touch nothing, which tells them apart.
  ASSERT_EQ(similar.size(), 2u);
  EXPECT_TRUE(listed(Edge(ribA_, {50, 40, 10}, {150, 40, 10})));
  EXPECT_TRUE(listed(Edge(ribA_, {50, 50, 10}, {150, 50, 10})));
  VeltraAppl::getSimilarObjects(Edge(ribA_, {50, 40, 10}, {150, 40, 10}), {ribB_}, similar);
  // In the other part one counterpart is found, although rib B's foot hangs 2 mm over the base and
  // does not touch it.
  ASSERT_EQ(similar.size(), 1u);
  EXPECT_TRUE(vtapi::IsSameObject(similar[0], Edge(ribB_, {50, 140, 12}, {150, 140, 12})));
  VeltraAppl::getSimilarObjects(BaseTop(), {ribA_, ribB_}, similar);
  // The base is no equal of the ribs, so nothing matches. The list held an edge before the call,
  // so it is emptied, not added to.
  EXPECT_TRUE(similar.empty());
}

TEST_F(WeldingPathsMakerTest, InputsComeBackFromSeamsInNumberOrder) {
  maker_->setPathMode(WeldingModeType::surfaces);
  // Seams without a maker carry no building parameters and are passed over: no input and no result
  // comes of them.
  maker_->initBySeams(VisualObjMap{{1, {}}, {2, {}}});
  EXPECT_TRUE(Inputs().empty());
  EXPECT_TRUE(SurfaceResults().empty());

  // The seams a surfaces joint made, one per result.
  Surfaces({BaseTop(), RibAFront(), RibBFront()});
  const auto made = Results();
  ASSERT_EQ(made.size(), 2u);
  VisualObjMap seams;
  // Filled in reverse, so that the expected order can come from the seam numbers and not from the
  // order of insertion.
  for (unsigned number : {2u, 1u}) {
    auto model = std::make_shared<WeldingModel>();
    model->setBuildingParams(made[number - 1]);
    seams[number].m_maker = std::make_shared<WeldingVisualEditor>(model);
  }
  // Drops the picks made above; what is found afterwards was restored from the seams.
  maker_->clear();
  maker_->initBySeams(seams);
  const auto inputs = Inputs();
  // Each seam names two faces, four in all, but the base is shared by both and must become one
  // input.
  ASSERT_EQ(inputs.size(), 3u);  // the base once
  EXPECT_TRUE(vtapi::IsSameObject(inputs[0].m_surfaceObj, BaseTop()));
  EXPECT_TRUE(vtapi::IsSameObject(inputs[1].m_surfaceObj, RibAFront()));
  EXPECT_TRUE(vtapi::IsSameObject(inputs[2].m_surfaceObj, RibBFront()));
  // Rib B's extension over the gap has to come back with its face; without it the second result
  // could not be formed.
  EXPECT_DOUBLE_EQ(inputs[2].m_extension, 5.5);
  const auto results = SurfaceResults();
  ASSERT_EQ(results.size(), 2u);
  for (const auto& result : results) EXPECT_TRUE(result.m_include);
  EXPECT_EQ(Results().size(), 2u);
}

TEST_F(WeldingPathsMakerTest, ACommittedAndReopenedSurfacesJointGivesBackItsInputsAndWhichResultsItHolds) {
  // A wall standing on the base against rib A's front: the base, rib A and the wall meet in pairs.
  const auto wall = host().AddPlate(document_, L"Стенка", MbPlacement3D({100, 0, 10}, {0, 0, 1}, {1, 0, 0}), 10, 40, 50);
  ASSERT_TRUE(wall);
  const auto wallSide = [](const vtapi::IModelObjectPtr& part) {
    // The point is on the wall's face at x 100, halfway along its length from y 0 to 40, with the
    // normal towards -x.
    return seamline::test::FaceThrough(part, {100, 20, 30}, {-1, 0, 0});
  };
  // Picked wall first: the seams' numbers follow the results, not the order of the parts.
  Surfaces({BaseTop(), wallSide(wall), RibAFront()});
  ASSERT_EQ(SurfaceResults().size(), 3u);  // base-wall, base-rib, wall-rib
  // Leaves out base-rib. The two results kept, base-wall and wall-rib, still name all three faces
  // between them, so the inputs can be recovered in full from the two seams.
  maker_->setIncludeResult(1, false);
  auto paths = Results();
  ASSERT_EQ(paths.size(), 2u);

  WeldingVisualProcessDataManager dataMng;
  const vtapi::IUserFolderPtr folder(WeldingMng(document_).getWorkFolder());
  const auto composite = dataMng.getActiveEditor().createWeldingCompTreeObject(folder, Doc3D());
  dataMng.setCompObj(composite);
  dataMng.setEdit(false);
  // The composite records how its welds were made. The mode is set before the welds are created
  // from the paths, and createOrEdit comes last to commit them to the folder.
  dataMng.getActiveCompObjParam().setPathMode(WeldingModeType::surfaces);
  dataMng.createWeldsByBuildingParams(Doc3D(), paths);
  dataMng.createOrEdit(folder);
  ASSERT_EQ(dataMng.getActiveObjs().size(), 2u);

  std::wstring error;
  const auto file = root_ / "surfaces-joint.model";
  ASSERT_TRUE(host().SaveModel(document_, file, error)) << vtapi::WideToUtf8(error);
  const vtapi::IVeltraDocumentPtr reopened = host().OpenModel(file, error);
  ASSERT_TRUE(reopened) << vtapi::WideToUtf8(error);
  const vtapi::IModel3DPtr model(reopened);
  // Objects of the saved document can't be used in the reopened one, so each plate is found again
  // by its id.
  const auto part = [&](const vtapi::IModelObjectPtr& original) { return model->FindObjectById(original->GetId()); };
  WeldingVisualProcessDataManager loaded;
  ASSERT_TRUE(loaded.init(vtapi::IVeltraDocument3DPtr(reopened), model->FindObjectById(composite->GetId())));
  ASSERT_EQ(loaded.getActiveObjs().size(), 2u);

  WeldingPathsMaker restored{vtapi::IVeltraDocument3DPtr(reopened)};
  restored.setWeldDiameter(10);
  // The mode is set before the seams are read, since it decides what the maker turns them into:
  // here the faces of one set of inputs.
  restored.setPathMode(WeldingModeType::surfaces);
  restored.initBySeams(loaded.getActiveObjs());
  WeldingPathsMaker::Inputs inputs;
  restored.getSurfaces(0, inputs);
  // The order of picking, base, wall, rib, must return, although it differs from the order in
  // which the plates were created.
  const Objects expected{seamline::test::FaceThrough(part(base_), {250, 100, 10}, {0, 0, 1}), wallSide(part(wall)),
                         Side(part(ribA_), 40, true)};
  ASSERT_EQ(inputs.size(), expected.size()) << "every face once";
  for (size_t i = 0; i < expected.size(); ++i) {
    ASSERT_TRUE(expected[i]) << i;
    EXPECT_TRUE(vtapi::IsSameObject(vtapi::IAPIObjectPtr(inputs[i].m_surfaceObj), vtapi::IAPIObjectPtr(expected[i]))) << i;
  }
  std::vector<WeldContourBySurfacesResult> results;
  restored.getSurfacesResults(results);
  ASSERT_EQ(results.size(), 3u);
  EXPECT_TRUE(results[0].m_include);
  // The restored faces meet in three pairs again, so base-rib reappears as a result. It has to
  // come back excluded, or the next commit would create a seam the user had left out.
  EXPECT_FALSE(results[1].m_include) << "the pair no seam was made of";
  EXPECT_TRUE(results[2].m_include);
  std::vector<BuildingParamPtr> again;
  restored.getResults(again);
  ASSERT_EQ(again.size(), 2u);
  size_t number = 0;
  // The seams are walked in the order of their numbers and matched one to one with the restored
  // records; both lists were checked to hold two, so the index stays in range.
  for (const auto& [id, seam] : loaded.getActiveObjs()) EXPECT_TRUE(*again[number++] == *seam.m_maker->getBuildingParams()) << id;
}

}  // namespace
}  // namespace bondara::test
