/*
 * Builds the tee in a new assembly document before each test and finds its joint lines by
 * coordinates, so tests need no fixed edge ids.
 */
#include "TeeFixture.h"

namespace seamline::test {

void TeeTest::SetUp() {
  HostTest::SetUp();
  document_ = host().CreateDocument(vtapi::vtDocumentAssembly, L"Тавр");
  base_ = host().AddPlate(document_, L"Основание", MbPlacement3D(), 200, 100, 10);
  // Y 45 centres the 10 thick rib on the 100 wide base (45 + 10 + 45), and Z 10 stands it on the
  // base's top face.
  rib_ = host().AddPlate(document_, L"Ребро", MbPlacement3D({0, 45, 10}, {0, 0, 1}, {1, 0, 0}), 200, 10, 80);
  ASSERT_TRUE(base_ && rib_);
}

std::vector<vtapi::IModelObjectPtr> TeeTest::Items(const vtapi::IModelObjectCollectionPtr& collection) {
  std::vector<vtapi::IModelObjectPtr> items;
  for (int32_t i = 0; collection && i < collection->GetCount(); ++i) items.push_back(collection->GetItem(i));
  return items;
}

std::vector<vtapi::IModelObjectPtr> TeeTest::JointLines() const {
  std::vector<vtapi::IModelObjectPtr> lines;
  for (const auto& edge : Items(vtapi::IPart3DPtr(rib_)->GetEntityCollection(vtapi::vt3d_edge))) {
    const auto curve = vtapi::IModelGeometryPtr(edge)->GetCurve();
    const MbCartPoint3D a = curve->GetLimitPoint(1), b = curve->GetLimitPoint(2);
    // Height 10 leaves out the rib's upper edges at 90, and the 200 run along X leaves out the two
    // short edges of its foot.
    if (a.z == 10 && b.z == 10 && std::abs(a.x - b.x) == 200) lines.push_back(edge);
  }
  return lines;
}

}  // namespace seamline::test
