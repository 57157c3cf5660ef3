// The host's pick measures only the elements whose boxes come near the point, and measures
// flat faces and straight edges itself: it finds what measuring every element finds.
#include <set>

#include "TeeFixture.h"

namespace seamline::test {
namespace {

using PickIndexTest = TeeTest;

// A null collection ends the loop at once and gives an empty result, so the caller can walk the
// entity types without testing each collection.
std::vector<vtapi::IModelObjectPtr> Elements(const vtapi::IModelObjectCollectionPtr& collection) {
  std::vector<vtapi::IModelObjectPtr> items;
  for (int32_t i = 0; collection && i < collection->GetCount(); ++i) items.push_back(collection->GetItem(i));
  return items;
}

// The slow reference for the pick: it measures each vertex, edge and face of the top part and
// keeps the ids within the distance, with the limit itself included.
std::set<vtapi::ObjectId> FoundByEveryElement(const vtapi::IPart3DPtr& top, const MbCartPoint3D& point,
                                              double distance) {
  std::set<vtapi::ObjectId> found;
  for (auto type : {vtapi::vt3d_vertex, vtapi::vt3d_edge, vtapi::vt3d_face})
    for (const auto& element : Elements(top->GetEntityCollection(type))) {
      vtapi::IModelGeometryPtr geometry = element;
      MbCartPoint3D vertex;
      // The distance starts at 0, so an element that offers no face, curve or point would count as
      // found and show up as a difference between the sets.
      double away = 0;
      if (auto face = geometry->GetFace()) away = face->DistanceToPoint(point);
      else if (auto curve = geometry->GetCurve()) away = curve->DistanceToPoint(point);
      else if (geometry->GetPoint(vertex)) away = vertex.DistanceToPoint(point);
      if (away <= distance) found.insert(element->GetId());
    }
  return found;
}

TEST_F(PickIndexTest, FindsWhatMeasuringEveryElementFinds) {
  // The points lie on edges, corners and faces, near them and far away. For example, 100 20 10.3
  // is 0.3 above the base's top at height 10, within the limit of 0.5, while 300 300 300 should
  // find nothing.
  const MbCartPoint3D points[] = {{100, 45, 10}, {0, 45, 10},  {200, 55, 90}, {100, 20, 10.3}, {100, 44.6, 50},
                                  {0, 0, 0},     {-0.4, 0, 5}, {100, 50, 90.5}, {300, 300, 300}, {199.7, 99.7, 9.7}};
  for (const MbCartPoint3D& point : points) {
    std::set<vtapi::ObjectId> found;
    // Bodies are left out because the reference does not measure them. Ids go into a set, so the
    // order of the pick's answer does not matter here.
    for (const auto& object : Items(Model()->FindObjectsAtPoint(point, 0.5)))
      if (vtapi::IVeltraAPIObjectPtr(object)->GetObjectType() != vtapi::vt3d_body) found.insert(object->GetId());
    EXPECT_EQ(found, FoundByEveryElement(Top(), point, 0.5)) << point.x << " " << point.y << " " << point.z;
  }
}

TEST_F(PickIndexTest, AMovedPartIsFoundWhereItNowIs) {
  // The pick before the move matters: boxes remembered from it would still answer at the old place
  // after SetPlacement.
  ASSERT_FALSE(Items(Model()->FindObjectsAtPoint({100, 50, 90}, 0.01)).empty());
  vtapi::IPart3DPtr(rib_)->SetPlacement(MbPlacement3D({0, 45, 200}, {0, 0, 1}, {1, 0, 0}));
  EXPECT_TRUE(Items(Model()->FindObjectsAtPoint({100, 50, 90}, 0.01)).empty());
  // The rib moves up by 190, so the point once found at height 90 is now at 280.
  EXPECT_FALSE(Items(Model()->FindObjectsAtPoint({100, 50, 280}, 0.01)).empty());
}

}  // namespace
}  // namespace seamline::test
