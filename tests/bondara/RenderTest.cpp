// The phantom of a welding object: its five layers as the host keeps them, the sag it is
// rebuilt at, hiding after a failed rebuild, the colours and the face highlight, clearing.
#include <cmath>

#include "PhantomFixture.h"
#include "WeldData/Render.h"
#include "hlp22/VeltraApplModel.h"

namespace bondara::test {
namespace {

// The layers in the order the phantom makes them.
enum Layer : size_t { kFaces = 0, kEdges = 1, kPoints = 2, kPlane = 3, kHighlight = 4 };

// Compared as a whole with the six optic values of a phantom; the faces layer and a face drawn
// alone must both carry this set.
const std::vector<double> kFaceOptics = {0.5, 0, 0, 0.8, 0.3, 1.0};
const std::vector<double> kPlainOptics = {1, 1, 1, 1, 1, 1};

std::vector<double> Optics(const veltra::PhantomState& state) { return {std::begin(state.optics), std::end(state.optics)}; }

// Each placement is a run of 16 numbers with the translation at offsets 12 to 14. 48 numbers give
// three points, read from offsets 0, 16 and 32; an incomplete run at the end is ignored.
std::vector<MbCartPoint3D> Translations(const veltra::PhantomState& state) {
  std::vector<MbCartPoint3D> translations;
  for (size_t at = 0; at + 16 <= state.placements.size(); at += 16)
    translations.emplace_back(state.placements[at + 12], state.placements[at + 13], state.placements[at + 14]);
  return translations;
}

// The rebuild result is made by hand, so the expected indices and coordinates can be worked out
// from SetUp. The Render under test shares result_, so a test changes a field there and redraws to
// see the effect.
class RenderTest : public WeldDataTest {
 protected:
  void SetUp() override {
    WeldDataTest::SetUp();
    // The two system colours differ so that a test can tell which of them a layer took.
    host().SetSystemColor(1, 0x112233);
    host().SetSystemColor(2, 0x445566);
    // Three faces, the second one hidden.
    MbFloatGrid hidden = MadeGrid({{9, 9, 9}, {8, 8, 8}, {7, 7, 7}}, {{0, 1, 2}});
    // The hidden grid stands between the two shown ones on purpose: if its three points were
    // counted, the third grid's indices would start at 6 instead of 3.
    hidden.SetVisible(false);
    result_->grids = {MadeGrid({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2}}), hidden,
                      MadeGrid({{0, 0, 5}, {1, 0, 5}, {1, 1, 5}, {0, 1, 5}}, {{0, 1, 2}, {0, 2, 3}})};
    result_->polys = {MadePolygon({{0, 0, 0}, {10, 0, 0}}, 0xFF0000), MadePolygon({{0, 5, 0}, {5, 5, 0}, {5, 9, 0}}, 0x00FF00)};
    result_->points = {{10, 0, 0}, {20, 0, 0}, {30, 5, 1}};
    // Origin, then Z along global Y, then X along global X. The place's Y is Z x X = (0, 0, -1),
    // so its XY plane is the global plane y = 45.
    result_->hotPointPlace = MbPlacement3D({100, 45, 10}, {0, 1, 0}, {1, 0, 0});
  }
  // The states are returned by value, so a copy taken before a redraw does not show its result and
  // has to be fetched again.
  std::vector<veltra::PhantomState> Phantoms() { return host().Phantoms(document_); }
  void SetWorkPartSag(double sag) { vtapi::IPart3DPtr(Doc3D()->GetTopPart())->SetSag(sag); }

  std::shared_ptr<MadeRebuilderResult> result_ = std::make_shared<MadeRebuilderResult>();
};

TEST_F(RenderTest, TheRebuildTakesTheWorkPartsSagByItsMagnitudeAndAtLeastTheFinest) {
  const std::pair<double, double> cases[] = {{0.01, 0.05}, {0.05, 0.05}, {0.2, 0.2}, {-0.01, 0.05}, {-0.3, 0.3}};
  for (const auto& [sag, taken] : cases) {
    SetWorkPartSag(sag);
    Render render(Doc3D(), result_);
    render.redrawPhantom();
    ASSERT_FALSE(result_->sags.empty());
    EXPECT_DOUBLE_EQ(result_->sags.back(), taken) << sag;
  }
  // With no top part there is no sag to read, and the rebuild falls back to the finest value.
  host().RemoveTopPart(document_);
  Render withoutPart(Doc3D(), result_);
  withoutPart.redrawPhantom();
  EXPECT_DOUBLE_EQ(result_->sags.back(), 0.05);
}

TEST_F(RenderTest, FacesJoinTheShownGridsInPlaceAndEdgesKeepTheirColours) {
  Render render(Doc3D(), result_);
  EXPECT_TRUE(render.isEmpty());
  EXPECT_FALSE(render.isSuccessUpdate());
  ASSERT_TRUE(render.redrawPhantom());
  EXPECT_TRUE(render.isSuccessUpdate());
  EXPECT_FALSE(render.isEmpty());
  const auto phantoms = Phantoms();
  ASSERT_EQ(phantoms.size(), 4u);  // faces, edges, points and the plane object
  const veltra::PhantomState& faces = phantoms[kFaces];
  // Three points of the first grid and four of the third, each as three coordinates; the hidden
  // grid adds nothing.
  EXPECT_EQ(faces.points.size(), 7u * 3);
  EXPECT_EQ(faces.normals.size(), 7u * 3);
  // The third grid's triangles start right after the first grid's points.
  EXPECT_EQ(faces.triangles, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 3, 5, 6}));
  // The faces carry one placement, the document's in-place matrix, whereas the edges further down
  // have none.
  EXPECT_EQ(faces.placements, VeltraAppl::CreateVectorFromMatrixes({VeltraAppl::GetInplaceMatrix(Doc3D())}));
  EXPECT_EQ(faces.displayOptions, std::vector<int32_t>{1});
  EXPECT_EQ(faces.color, 0u);
  EXPECT_EQ(Optics(faces), kFaceOptics);
  EXPECT_TRUE(faces.visible);

  const veltra::PhantomState& edges = phantoms[kEdges];
  // Each polyline is its point count followed by its indices, and the indices run on through the
  // layer: the first has points 0 and 1, so the second begins at 2.
  EXPECT_EQ(edges.polylines, (std::vector<int32_t>{2, 0, 1, 3, 2, 3, 4}));
  EXPECT_EQ(edges.polylinePoints.size(), 5u * 3);
  EXPECT_EQ(edges.polylineColors, (std::vector<uint32_t>{0xFF0000, 0x00FF00}));
  EXPECT_EQ(edges.attributes2, std::vector<int32_t>{1});
  EXPECT_EQ(edges.displayOptions, std::vector<int32_t>{1});
  EXPECT_TRUE(edges.placements.empty());
  EXPECT_FALSE(render.isForcedRedraw());
}

TEST_F(RenderTest, PointsShareOneMarkerAtAPlacementEachAndNoPointsClearTheLayer) {
  Render render(Doc3D(), result_);
  render.redrawPhantom();
  const veltra::PhantomState points = Phantoms()[kPoints];
  // One plus: two strokes of 3 mm, each its own polyline.
  EXPECT_EQ(points.polylines, (std::vector<int32_t>{2, 0, 1, 2, 2, 3}));
  // The marker is stored once around the origin, as four points for its two strokes; the
  // placements alone carry it to the three positions.
  EXPECT_EQ(points.polylinePoints, (std::vector<float>{0, -1.5, 0, 0, 1.5, 0, -1.5, 0, 0, 1.5, 0, 0}));
  const std::vector<MbCartPoint3D> at = Translations(points);
  ASSERT_EQ(at.size(), 3u);
  for (size_t i = 0; i < at.size(); ++i) EXPECT_EQ(at[i], result_->points[i]) << i;
  EXPECT_EQ(points.attributes2, std::vector<int32_t>{2});
  EXPECT_EQ(points.displayOptions, (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));

  // The Render reads the shared result again on each redraw, so emptying the list here is enough.
  // The layer object stays in its place with no geometry, which keeps the later layer indices
  // valid.
  result_->points.clear();
  render.redrawPhantom();
  EXPECT_TRUE(Phantoms()[kPoints].polylinePoints.empty());
  EXPECT_TRUE(Phantoms()[kPoints].polylines.empty());
  EXPECT_FALSE(render.isEmpty());  // the faces are still there
}

TEST_F(RenderTest, ThePlaneSquareFollowsTheHotPointPlaceOnlyWhileADesignationIsMade) {
  Render render(Doc3D(), result_);
  render.redrawPhantom();
  EXPECT_TRUE(Phantoms()[kPlane].polylinePoints.empty());

  result_->createObj2D = true;
  render.redrawPhantom();
  const veltra::PhantomState plane = Phantoms()[kPlane];
  EXPECT_EQ(plane.attributes1, std::vector<int32_t>{2});
  ASSERT_EQ(Translations(plane).size(), 1u);
  // The position sits in the placement and the vertices are relative to it, which is why X runs
  // from 0 to 50 below and not from 100 to 150.
  EXPECT_EQ(Translations(plane)[0], result_->hotPointPlace.GetOrigin());
  // A 50 mm square in the place's X (global X) and Y (global -Z for this place), from its origin.
  ASSERT_FALSE(plane.polylinePoints.empty());
  float minX = 1e9f, maxX = -1e9f, minZ = 1e9f, maxZ = -1e9f;
  for (size_t i = 0; i < plane.polylinePoints.size(); i += 3) {
    minX = std::min(minX, plane.polylinePoints[i]);
    maxX = std::max(maxX, plane.polylinePoints[i]);
    // The place's normal is global Y, so the square has no extent along it.
    EXPECT_NEAR(plane.polylinePoints[i + 1], 0, 1e-6);
    minZ = std::min(minZ, plane.polylinePoints[i + 2]);
    maxZ = std::max(maxZ, plane.polylinePoints[i + 2]);
  }
  EXPECT_NEAR(minX, 0, 1e-6);
  EXPECT_NEAR(maxX, 50, 1e-6);
  EXPECT_NEAR(maxZ - minZ, 50, 1e-6);
  // The first number is the point count of the first polygon; when it equals the count of all
  // points, no second polygon can follow.
  EXPECT_EQ(plane.polylines.front(), static_cast<int32_t>(plane.polylinePoints.size() / 3));  // one polygon

  // Switched off: a failed redraw leaves the square, the next successful one clears it.
  result_->createObj2D = false;
  result_->rebuilds = false;
  render.redrawPhantom();
  EXPECT_FALSE(Phantoms()[kPlane].polylinePoints.empty());
  result_->rebuilds = true;
  render.redrawPhantom();
  EXPECT_TRUE(Phantoms()[kPlane].polylinePoints.empty());
}

TEST_F(RenderTest, AFailedRebuildHidesEveryLayerAndEndsTheForcedRedraw) {
  Render render(Doc3D(), result_);
  result_->rebuilds = false;
  // The flag is set beforehand to show that a failed redraw uses it up too, and does not leave the
  // request pending.
  render.setForcedRedraw(true);
  EXPECT_TRUE(render.isForcedRedraw());
  EXPECT_FALSE(render.redrawPhantom());
  EXPECT_FALSE(render.isSuccessUpdate());
  EXPECT_FALSE(render.isForcedRedraw());
  const auto phantoms = Phantoms();
  ASSERT_EQ(phantoms.size(), 3u);  // no plane object without a successful rebuild
  for (const auto& phantom : phantoms) EXPECT_FALSE(phantom.visible);
  EXPECT_FALSE(phantoms[kFaces].triangles.empty());  // filled, only hidden

  // Not drawn: the picture is the one without the phantom.
  std::wstring error;
  // The first picture has to be taken while the hidden layers still exist and the second after
  // they are removed; equal bytes then show that hiding leaves no trace.
  ASSERT_TRUE(host().PictureModel(document_, root_ / "hidden.png", {}, error));
  render.clearPhantom();
  ASSERT_TRUE(host().PictureModel(document_, root_ / "none.png", {}, error));
  EXPECT_EQ(seamline::test::FileBytes(root_ / "hidden.png"), seamline::test::FileBytes(root_ / "none.png"));
}

TEST_F(RenderTest, WithoutTessellationManagerOrEditorNothingIsDrawn) {
  Render withoutEditor(Doc3D(), nullptr);
  EXPECT_FALSE(withoutEditor.redrawPhantom());
  withoutEditor.highlightFace(0);
  Render withoutDocument(nullptr, result_);
  EXPECT_FALSE(withoutDocument.redrawPhantom());
  withoutDocument.highlightFace(0);
  EXPECT_TRUE(Phantoms().empty());
  EXPECT_TRUE(withoutDocument.isEmpty());
  // Without a document the redraw stops before it asks for a rebuild, so no sag was recorded.
  EXPECT_TRUE(result_->sags.empty());
}

TEST_F(RenderTest, HighlightingColoursTheFacesByActivityAndTheRestPlain) {
  Render render(Doc3D(), result_);
  // The designation is switched on so that the plane layer has geometry when its colour is
  // checked.
  result_->createObj2D = true;
  render.redrawPhantom();
  for (const bool active : {true, false}) {
    render.updateHighlighting(active);
    const auto phantoms = Phantoms();
    // An active phantom takes system colour 1 and an inactive one colour 2; the other layers keep
    // colour 0 in both states.
    EXPECT_EQ(phantoms[kFaces].color, active ? 0x112233u : 0x445566u);
    EXPECT_EQ(Optics(phantoms[kFaces]), kFaceOptics);
    for (Layer layer : {kEdges, kPoints, kPlane}) {
      EXPECT_EQ(phantoms[layer].color, 0u) << layer;
      EXPECT_EQ(Optics(phantoms[layer]), kPlainOptics) << layer;
    }
  }
  EXPECT_EQ(Phantoms().size(), 4u);  // nothing made
}

TEST_F(RenderTest, AHighlightedFaceIsDrawnInTheSecondColourUntilTheNextRedraw) {
  Render render(Doc3D(), result_);
  render.redrawPhantom();
  // Hidden first, because highlighting a face must bring all the layers back into view.
  render.setVisible(false);
  // The index counts the hidden grid as well: 2 is the square at z = 5, drawn with its own point
  // numbers from 0 and not with those of the joined faces layer.
  render.highlightFace(2);
  auto phantoms = Phantoms();
  ASSERT_EQ(phantoms.size(), 5u);
  EXPECT_EQ(phantoms[kHighlight].color, 0x445566u);
  EXPECT_EQ(phantoms[kHighlight].triangles, (std::vector<int32_t>{0, 1, 2, 0, 2, 3}));
  for (const auto& phantom : phantoms) EXPECT_TRUE(phantom.visible);

  // An index without a face empties the highlight layer but keeps its object, so a later highlight
  // fills it again.
  render.highlightFace(0xFFFFFFFF);
  EXPECT_TRUE(Phantoms()[kHighlight].triangles.empty());
  render.highlightFace(0);
  EXPECT_FALSE(Phantoms()[kHighlight].triangles.empty());
  render.redrawPhantom();
  EXPECT_TRUE(Phantoms()[kHighlight].triangles.empty());
}

TEST_F(RenderTest, ClearingRemovesEveryObjectAndTheNextRedrawMakesNewOnes) {
  auto render = std::make_unique<Render>(Doc3D(), result_);
  render->redrawPhantom();
  render->highlightFace(0);
  ASSERT_EQ(Phantoms().size(), 5u);
  const int refreshes = host().WindowRefreshes(document_);
  render->clearPhantom();
  EXPECT_TRUE(Phantoms().empty());
  EXPECT_TRUE(render->isEmpty());
  EXPECT_GT(host().WindowRefreshes(document_), refreshes);
  render->clearPhantom();  // nothing left to remove
  EXPECT_TRUE(render->redrawPhantom());
  // The highlight layer is not made by a redraw, so four objects return after five were removed.
  EXPECT_EQ(Phantoms().size(), 4u);
  // A phantom that ends with objects in the document takes them along.
  render.reset();
  EXPECT_TRUE(Phantoms().empty());
}

TEST_F(RenderTest, AFaceDrawnAloneFillsTheCallersObjectInTheSecondColour) {
  const auto face = vtapi::IModelGeometryPtr(FaceAt(rib_, {100, 45, 50}, {0, -1, 0}))->GetFace();
  ASSERT_TRUE(face);
  vtapi::IExternalTessellationObjectPtr kept;
  // The caller's pointer starts null and receives the object. Passing it in again refills that
  // same object, so the count below stays at one.
  ASSERT_TRUE(RenderTool::drawFace(Doc3D(), face, kept));
  ASSERT_TRUE(kept);
  auto phantoms = Phantoms();
  ASSERT_EQ(phantoms.size(), 1u);
  EXPECT_EQ(phantoms[0].color, 0x445566u);
  EXPECT_EQ(Optics(phantoms[0]), kFaceOptics);
  EXPECT_FALSE(phantoms[0].triangles.empty());
  EXPECT_TRUE(phantoms[0].displayOptions.empty());
  // Starting at 1 in steps of 3 reads the Y coordinates; the picked face lies in the plane y = 45.
  for (size_t i = 1; i < phantoms[0].points.size(); i += 3) EXPECT_NEAR(phantoms[0].points[i], 45, 1e-4);

  ASSERT_TRUE(RenderTool::drawFace(Doc3D(), face, kept));  // the same object again
  EXPECT_EQ(Phantoms().size(), 1u);
  // A null face reports failure, yet still empties the object drawn before, so no old face is left
  // on the screen.
  EXPECT_FALSE(RenderTool::drawFace(Doc3D(), nullptr, kept));
  EXPECT_TRUE(Phantoms()[0].triangles.empty());
  EXPECT_FALSE(RenderTool::drawFace(nullptr, face, kept));
}

}  // namespace
}  // namespace bondara::test
