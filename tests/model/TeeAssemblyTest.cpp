// The tee assembly in the host's 3D model: components, bodies, elements, objects at a point,
// the helper library's model queries.
#include "TeeFixture.h"
#include "hlp22/VeltraAppl.h"
#include "hlp22/VeltraApplModel.h"

namespace seamline::test {
namespace {

TEST_F(TeeTest, EachPlateHasItsElementsAndVolume) {
  struct Case {
    vtapi::IModelObjectPtr* plate;
    const wchar_t* name;
    double volume;
  };
  for (const Case& c : {Case{&base_, L"Основание", 200000}, Case{&rib_, L"Ребро", 160000}}) {
    vtapi::IPart3DPtr part = *c.plate;
    ASSERT_TRUE(part);
    EXPECT_EQ((*c.plate)->GetName(), c.name);
    EXPECT_EQ(part->GetEntityCollection(vtapi::vt3d_face)->GetCount(), 6);
    EXPECT_EQ(part->GetEntityCollection(vtapi::vt3d_edge)->GetCount(), 12);
    EXPECT_EQ(part->GetEntityCollection(vtapi::vt3d_vertex)->GetCount(), 8);
    EXPECT_NEAR(part->GetMassProperties().volume, c.volume, 1e-6);
    EXPECT_NEAR(part->GetMassProperties().mass, c.volume * 7.85e-6, 1e-9);
  }
  EXPECT_EQ(Items(Top()->GetObjects(vtapi::vt3d_part)).size(), 2u);
  EXPECT_NEAR(Top()->GetMassProperties().volume, 360000, 1e-6);
  EXPECT_TRUE(Top()->GetMassProperties().centre.IsSame({100, 50, 5 * 200000.0 / 360000 + 50 * 160000.0 / 360000}, 1e-9));
  // The rib's elements lie where its placement puts them.
  vtapi::IPart3DPtr rib = rib_;
  EXPECT_TRUE(rib->GetInplaceMatrix() == MbPlacement3D({0, 45, 10}, {0, 0, 1}, {1, 0, 0}).GetMatrixFrom());
}

TEST_F(TeeTest, JointLinesFoundAtAPointLowerDimensionFirst) {
  const auto lines = JointLines();
  ASSERT_EQ(lines.size(), 2u);
  for (double y : {45.0, 55.0}) {
    const auto found = Items(Model()->FindObjectsAtPoint({100, y, 10}, 0.01));
    // Two edges of the rib and its bottom face, the base's top face, then the two bodies.
    ASSERT_GE(found.size(), 4u);
    EXPECT_EQ(vtapi::IVeltraAPIObjectPtr(found[0])->GetObjectType(), vtapi::vt3d_edge);
    EXPECT_TRUE(vtapi::IsSameObject(found[0], lines[0]) || vtapi::IsSameObject(found[0], lines[1]));
    EXPECT_TRUE(vtapi::IsSameObject(VeltraAppl::GetComponentByObj(found[0]), rib_));
    std::vector<vtapi::VeltraAPIObjectTypeEnum> kinds;
    for (const auto& object : found) kinds.push_back(vtapi::IVeltraAPIObjectPtr(object)->GetObjectType());
    EXPECT_TRUE(std::is_sorted(kinds.begin(), kinds.end(), [](auto a, auto b) {
      auto rank = [](auto kind) { return kind == vtapi::vt3d_edge ? 1 : kind == vtapi::vt3d_face ? 2 : 3; };
      return rank(a) < rank(b);
    }));
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), vtapi::vt3d_body), 2);
  }
  // A vertex comes before everything else; hidden parts are not found.
  const auto corner = Items(Model()->FindObjectsAtPoint({0, 45, 10}, 0.01));
  ASSERT_FALSE(corner.empty());
  EXPECT_EQ(vtapi::IVeltraAPIObjectPtr(corner[0])->GetObjectType(), vtapi::vt3d_vertex);
  rib_->SetHidden(true);
  for (const auto& object : Items(Model()->FindObjectsAtPoint({100, 45, 10}, 0.01)))
    EXPECT_FALSE(vtapi::IsSameObject(VeltraAppl::GetComponentByObj(object), rib_));
  EXPECT_TRUE(Items(Model()->FindObjectsAtPoint({100, 50, 200}, 1)).empty());
}

TEST_F(TeeTest, JointLinesAreEdgesOfTheRibsBottomFace) {
  const auto lines = JointLines();
  ASSERT_EQ(lines.size(), 2u);
  // The rib's bottom face is the face at the joint line's middle facing down.
  vtapi::IModelObjectPtr bottom;
  for (const auto& object : Items(Model()->FindObjectsAtPoint({100, 50, 10}, 0.01)))
    if (vtapi::IsSameObject(VeltraAppl::GetComponentByObj(object), rib_) &&
        vtapi::IVeltraAPIObjectPtr(object)->GetObjectType() == vtapi::vt3d_face)
      bottom = object;
  ASSERT_TRUE(bottom);
  std::vector<vtapi::IModelObjectPtr> edges;
  ASSERT_TRUE(VeltraAppl::GetEdges(bottom, edges, true));
  ASSERT_EQ(edges.size(), 4u);
  for (const auto& line : lines)
    EXPECT_EQ(std::count_if(edges.begin(), edges.end(), [&](const auto& e) { return vtapi::IsSameObject(e, line); }), 1);
  // The face's edges run round it: each meets the next at a vertex.
  for (size_t i = 0; i < edges.size(); ++i) {
    const auto a = vtapi::IModelGeometryPtr(edges[i])->GetCurve();
    const auto b = vtapi::IModelGeometryPtr(edges[(i + 1) % edges.size()])->GetCurve();
    const bool meet = a->GetLimitPoint(1).IsSame(b->GetLimitPoint(1), 1e-9) || a->GetLimitPoint(1).IsSame(b->GetLimitPoint(2), 1e-9) ||
                      a->GetLimitPoint(2).IsSame(b->GetLimitPoint(1), 1e-9) || a->GetLimitPoint(2).IsSame(b->GetLimitPoint(2), 1e-9);
    EXPECT_TRUE(meet) << i;
  }
  EXPECT_EQ(VeltraAppl::GetEntityCollection(VeltraAppl::GetBodyObj(bottom), vtapi::vt3d_face, false).size(), 6u);
  EXPECT_EQ(VeltraAppl::GetEntityCollection(bottom, vtapi::vt3d_vertex, false).size(), 4u);
  const auto face = vtapi::IModelGeometryPtr(bottom)->GetFace();
  double u = 0, v = 0;
  MbVector3D normal;
  ASSERT_TRUE(face->NearPointProjection({100, 50, 0}, u, v, normal));
  EXPECT_TRUE(normal.IsSame({0, 0, -1}, 1e-12));
  std::wstring name;
  EXPECT_TRUE(VeltraAppl::GetObjectName(VeltraAppl::GetBodyObj(bottom), true, name));
  EXPECT_EQ(name, L"Ребро:Ребро");
}

TEST_F(TeeTest, UserObjectsFoldersAndFeatureTree) {
  VeltraAppl::SetVeltra(&host().Api());
  auto seam = VeltraAppl::NewEntity(VeltraAppl::GetWorkPart(vtapi::IVeltraDocument3DPtr(document_)),
                                    vtapi::vt3d_UserDesignationObject3D);
  ASSERT_TRUE(seam);
  auto composite = Model()->NewUserObject(vtapi::vt3d_UserDesignationCompObj, nullptr);
  EXPECT_FALSE(Model()->NewUserObject(vtapi::vt3d_face, nullptr));
  vtapi::IModelUserObjectPtr(composite)->SetSeamList({seam->GetId()});
  auto folder = Model()->NewUserFolder(L"Сварные швы", nullptr);
  vtapi::IModelUserObjectPtr(composite)->SetFolder(folder);
  vtapi::IModelUserObjectPtr(seam)->SetVariables({{L"M", 0.25, L"Масса шва"}});
  EXPECT_TRUE(VeltraAppl::SetUDOParamsModified(seam));
  EXPECT_EQ(vtapi::IModelUserObjectPtr(seam)->GetModifiedCount(), 1);
  EXPECT_EQ(VeltraAppl::FindFeatureVarByParameterNote(seam, L"масса шва", true)->value, 0.25);
  EXPECT_FALSE(VeltraAppl::FindFeatureVarByParameterNote(seam, L"масса шва", false));

  std::vector<vtapi::IModelObjectPtr> seams, inFolder;
  VeltraAppl::FillOperationsByFeatureTree(composite, vtapi::vt3d_UserDesignationObject3D, seams, false, 0xFFFFFFFF, true, false);
  ASSERT_EQ(seams.size(), 1u);
  EXPECT_TRUE(vtapi::IsSameObject(seams[0], seam));
  VeltraAppl::FillOperationsByFeatureTree(folder, vtapi::vt3d_UserDesignationCompObj, inFolder, false, 0xFFFFFFFF, true, false);
  EXPECT_EQ(inFolder.size(), 1u);
  EXPECT_EQ(Items(Top()->GetFeatureTree()).size(), 5u);  // two components, two user objects, the folder

  // Batch mode gathers changes into one rebuild; deleting a component takes its elements.
  const int32_t rebuilds = Model()->GetRebuildCount();
  Model()->SetBatchMode(true);
  VeltraAppl::SetUDOParamsModified(seam);
  VeltraAppl::SetUDOParamsModified(composite);
  EXPECT_EQ(Model()->GetRebuildCount(), rebuilds);
  Model()->SetBatchMode(false);
  EXPECT_EQ(Model()->GetRebuildCount(), rebuilds + 1);
  const auto edgeId = Items(vtapi::IPart3DPtr(rib_)->GetEntityCollection(vtapi::vt3d_edge))[0]->GetId();
  EXPECT_TRUE(rib_->Delete());
  EXPECT_FALSE(Model()->FindObjectById(edgeId));
  EXPECT_EQ(Items(Top()->GetObjects(vtapi::vt3d_part)).size(), 1u);
  EXPECT_FALSE(vtapi::IModelObjectPtr(Top())->Delete());
}

}  // namespace
}  // namespace seamline::test

namespace seamline::test {
namespace {

// A new spot or seam object is named one past the highest "Объект:N" its kind carries now:
// renames and removals count, other names and other kinds do not.
TEST_F(TeeTest, NewUserObjectsAreNamedPastTheHighestNumber) {
  const auto make = [&](vtapi::VeltraAPIObjectTypeEnum type = vtapi::vt3d_UserDesignationObject3D) {
    return Model()->NewUserObject(type, nullptr);
  };
  const auto first = make(), second = make(), third = make();
  EXPECT_EQ(first->GetName(), L"Объект:1");
  EXPECT_EQ(third->GetName(), L"Объект:3");
  EXPECT_EQ(make(vtapi::vt3d_UserDesignationCompObj)->GetName(), L"");
  const auto fourth = make();
  struct Case {
    const vtapi::IModelObjectPtr* object;
    const wchar_t* rename;  // null: the object is deleted
    const wchar_t* next;
  };
  const Case cases[] = {
      {&fourth, L"Точка", L"Объект:4"},                // the highest renamed away
      {&third, nullptr, L"Объект:3"},                  // the highest deleted
      {&first, L"Объект:41", L"Объект:42"},            // renamed above the others
      {&second, L"Объект:041", L"Объект:42"},          // a number twice
      {&first, L"Объект:4x", L"Объект:42"},            // the other still carries 41
      {&second, L"Объект:1234567890", L"Объект:1"},    // ten digits are no number
      {&first, L"Объект:999999999", L"Объект:1000000000"},
      {&first, L"объект:7", L"Объект:1"},
  };
  for (const Case& c : cases) {
    if (c.rename)
      (*c.object)->SetName(c.rename);
    else
      EXPECT_TRUE((*c.object)->Delete());
    const auto made = make();
    EXPECT_EQ(made->GetName(), c.next) << (c.rename ? c.rename : L"deleted");
    EXPECT_TRUE(made->Delete());
  }
  // A deleted object renamed names nothing in the model.
  third->SetName(L"Объект:77");
  EXPECT_EQ(make()->GetName(), L"Объект:1");
}

TEST_F(TeeTest, TheEditedObjectOfA3DDocument) {
  auto seam = Model()->NewUserObject(vtapi::vt3d_UserDesignationObject3D, nullptr);
  EXPECT_FALSE(vtapi::IVeltraDocument3DPtr(document_)->GetEditObject());
  host().SetEditObject(document_, vtapi::IVeltraAPIObjectPtr(seam));
  EXPECT_TRUE(vtapi::IsSameObject(vtapi::IVeltraDocument3DPtr(document_)->GetEditObject(), seam));
}

}  // namespace
}  // namespace seamline::test
