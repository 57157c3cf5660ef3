// 3D points of the tee built with the scenario's point step: on a face or an edge of the rib,
// or free; picked at their place, following a moved component, kept in the model file.
#include <fstream>
#include <sstream>

#include "TeeFixture.h"
#include "hlp22/VeltraApplModel.h"
#include "veltra/Scenario.h"
#include "vtapi/VtPoint3D.h"

namespace seamline::test {
namespace {

// Adds points through scenario steps, reads them back from the model and checks what they lie on,
// how they follow a moved component and what survives a save. Run plays the steps on the host,
// Points then gathers the results by kind, and At and KindOf turn a found object into a place and
// a type to compare. The tests expect the points in the order of their steps, so the steps and the
// expected values must be kept in step.
class ModelPointsTest : public TeeTest {
 protected:
  std::string Run(const std::string& steps) {
    std::ostringstream out;
    veltra::Scenario scenario(host(), out);
    EXPECT_TRUE(scenario.RunText(steps)) << out.str();
    return out.str();
  }
  std::vector<vtapi::IModelObjectPtr> Points(const vtapi::IVeltraDocumentPtr& document) {
    std::vector<vtapi::IModelObjectPtr> points;
    const vtapi::IModel3DPtr model = document;
    // Ids are probed one by one, which gives the points in rising id order. An id of 1000 or more
    // would be missed, and KindOf takes the null of an id without an object.
    for (vtapi::ObjectId id = 1; id < 1000; ++id)
      if (auto object = model->FindObjectById(id); KindOf(object) == vtapi::vt3d_point3D) points.push_back(object);
    return points;
  }
  static MbCartPoint3D At(const vtapi::IModelObjectPtr& point) {
    MbCartPoint3D at;
    // ASSERT_TRUE would not compile here, because it returns void from a function that gives a
    // value.
    EXPECT_TRUE(vtapi::IModelGeometryPtr(point)->GetPoint(at));
    return at;
  }
  static vtapi::VeltraAPIObjectTypeEnum KindOf(const vtapi::IModelObjectPtr& object) {
    return object ? vtapi::IVeltraAPIObjectPtr(object)->GetObjectType() : vtapi::vtObjectUnknown;
  }
};

// The rib fills x 0..200, y 45..55 and z 10..90. So y = 45 at z = 50 is inside a side face, y = 45
// at z = 10 is on the bottom edge shared by two faces, and the third point is far from both
// plates.
TEST_F(ModelPointsTest, APointStandsOnTheEdgeOrFaceThereOrFreeAndIsPickedFirstAtItsPlace) {
  const std::string out = Run("point 100 45 50\npoint 100 45 10\npoint 100 300 300\n");
  EXPECT_NE(out.find("Точка 1 on face of \"Ребро\""), std::string::npos) << out;
  EXPECT_NE(out.find("Точка 2 on edge of \"Ребро\""), std::string::npos) << out;
  EXPECT_NE(out.find("Точка 3 free"), std::string::npos) << out;
  const auto points = Points(document_);
  // An ASSERT, since the loop below indexes points by case.
  ASSERT_EQ(points.size(), 3u);
  struct Case {
    MbCartPoint3D at;
    vtapi::VeltraAPIObjectTypeEnum parent;
    const wchar_t* part;
    int32_t faces;  // the faces it gives as connected
  };
  const Case cases[] = {
      {{100, 45, 50}, vtapi::vt3d_face, L"Ребро", 1},
      {{100, 45, 10}, vtapi::vt3d_edge, L"Ребро", 2},
      {{100, 300, 300}, vtapi::vtObjectUnknown, L"Тавр", 0},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(i);
    const vtapi::IModelObjectPtr& point = points[i];
    EXPECT_EQ(KindOf(point), vtapi::vt3d_point3D);
    EXPECT_EQ(At(point).DistanceToPoint(c.at), 0);
    // A point on the rib belongs to the rib's part, while the free one belongs to the assembly
    // itself.
    EXPECT_EQ(point->GetPart()->GetName(), c.part);
    const vtapi::IModelObjectPtr parent = VeltraAppl::GetParentReferenceByPoint(point);
    EXPECT_EQ(KindOf(parent), c.parent);
    if (parent) {
      EXPECT_EQ(parent->GetPart()->GetName(), L"Ребро");
    }
    EXPECT_EQ(vtapi::IModelGeometryPtr(point)->GetConnected(vtapi::vt3d_face)->GetCount(), c.faces);
    // Nearer than the rib's faces and edges, the point is what a pick there takes first.
    const auto found = Model()->FindObjectsAtPoint(c.at, 0.5);
    // Guards GetItem(0) below against an empty result.
    ASSERT_GT(found->GetCount(), 0);
    EXPECT_TRUE(vtapi::IsSameObject(found->GetItem(0), point));
  }
  // The points of the rib move with it; the free one stays.
  vtapi::IPart3DPtr(rib_)->SetPlacement(MbPlacement3D({0, 45, 20}, {0, 0, 1}, {1, 0, 0}));
  // The new placement lifts the rib's origin from z = 10 to z = 20, so the point at z = 50 must
  // come to z = 60.
  EXPECT_EQ(At(points[0]).DistanceToPoint({100, 45, 60}), 0);
  EXPECT_EQ(At(points[2]).DistanceToPoint({100, 300, 300}), 0);
  EXPECT_FALSE(VeltraAppl::GetParentReferenceByPoint(points[2]));
}

TEST_F(ModelPointsTest, PointsReopenOnTheirFacesAndEdgesAndADamagedOneOpensNothing) {
  Run("point 100 45 50\npoint 100 45 10\npoint 100 300 300\n");
  const auto file = root_ / "points.model";
  std::wstring error;
  ASSERT_TRUE(host().SaveModel(document_, file, error)) << vtapi::WideToUtf8(error);
  // The saved document stays open beside the reopened one, so the two sets of points can be
  // compared pairwise.
  const auto reopened = host().OpenModel(file, error);
  ASSERT_TRUE(reopened) << vtapi::WideToUtf8(error);
  const auto before = Points(document_), after = Points(reopened);
  ASSERT_EQ(after.size(), before.size());
  for (size_t i = 0; i < before.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(after[i]->GetId(), before[i]->GetId());
    EXPECT_EQ(after[i]->GetName(), before[i]->GetName());
    EXPECT_EQ(At(after[i]).DistanceToPoint(At(before[i])), 0);
    const auto parentBefore = VeltraAppl::GetParentReferenceByPoint(before[i]);
    const auto parentAfter = VeltraAppl::GetParentReferenceByPoint(after[i]);
    // Must stop the test on a mismatch: the branch below dereferences parentBefore after testing
    // parentAfter alone.
    ASSERT_EQ(static_cast<bool>(parentAfter), static_cast<bool>(parentBefore));
    if (parentAfter) {
      EXPECT_EQ(parentAfter->GetId(), parentBefore->GetId());
    }
    EXPECT_TRUE(vtapi::IsSameObject(vtapi::IModel3DPtr(reopened)->FindObjectsAtPoint(At(after[i]), 0.5)->GetItem(0), after[i]));
  }
  // A point record whose place is no point: the line is named and nothing opens.
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::string damaged = text.str();
  // The search for the place starts at the first point record. Without such a record the inner
  // find gives npos, the outer one then finds nothing, and the assertion below catches both cases.
  const size_t at = damaged.find("at=", damaged.find("\npoint "));
  ASSERT_NE(at, std::string::npos);
  // Three characters are replaced by seven, so the old coordinates stay behind an inserted place
  // of two numbers.
  damaged.replace(at, 3, "at=1,2;");
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // OpenModel reads it.
  std::ofstream(root_ / "damaged.model", std::ios::binary) << damaged;
  EXPECT_FALSE(host().OpenModel(root_ / "damaged.model", error));
  EXPECT_NE(vtapi::WideToUtf8(error).find("line"), std::string::npos) << vtapi::WideToUtf8(error);
}

}  // namespace
}  // namespace seamline::test
