// The data manager of the welding processes on the welded tee: seams added for host objects,
// the section orientation pushed from the composite parameters into the seams, the phantoms.
#include "PhantomFixture.h"

namespace bondara::test {
namespace {

using ProcessDataManagerTest = WeldedTeeTest;

// The active weld number is 1 before a seam with that id exists, so the number alone does not
// prove that there is an active seam.
TEST_F(ProcessDataManagerTest, AFreshManagerHasNoSeamAndCountsFromOne) {
  WeldingVisualProcessDataManager dataMng;
  EXPECT_EQ(dataMng.getActiveWeld(), 1u);
  EXPECT_EQ(dataMng.getObjCounterValue(), 1u);
  EXPECT_TRUE(dataMng.isEdit());
  EXPECT_FALSE(dataMng.isChange());
  // With no seam the lookup gives the end iterator, so callers have to compare it before they
  // dereference it.
  EXPECT_TRUE(dataMng.getActiveVisualData() == dataMng.getActiveObjs().end());
  // Addresses are compared, not values: the manager hands out the editor's own parameter object,
  // so a change made through one is seen through the other.
  EXPECT_EQ(&dataMng.getActiveCompObjParam(), &dataMng.getActiveEditor().getCompObjParam());
}

TEST_F(ProcessDataManagerTest, SeamsOfHostObjectsGetTheirIdNameColourEditorAndPhantom) {
  WeldingVisualProcessDataManager dataMng;
  AddSeams(dataMng);
  ASSERT_EQ(dataMng.getActiveObjs().size(), 2u);
  // The seam added last becomes the active one, and the counter already holds the id of the next:
  // after ids 1 and 2 it reads 3.
  EXPECT_EQ(dataMng.getActiveWeld(), 2u);
  EXPECT_EQ(dataMng.getObjCounterValue(), 3u);
  uint32_t id = 0;
  for (const auto& [seamId, data] : dataMng.getActiveObjs()) {
    // Ids must ascend without gaps, which lets id - 1 find the host seam as well: entry 1 pairs
    // with seams_[0].
    EXPECT_EQ(seamId, ++id);
    EXPECT_EQ(data.m_obj.get(), seams_[id - 1].get());
    EXPECT_EQ(data.m_objParam.m_name, seams_[id - 1]->GetName());
    EXPECT_EQ(data.m_objParam.m_color, vtapi::IColorParamPtr(seams_[id - 1])->GetColor());
    ASSERT_TRUE(data.m_maker);
    EXPECT_TRUE(data.m_maker->updateModel(0.1)) << "the stored model was read";
    EXPECT_NEAR(data.m_maker->getSeamLength(), 200, 1e-6);
    EXPECT_TRUE(data.m_visualData);
  }
  // Without a document a seam has no phantom.
  dataMng.addObjInModel(nullptr, seams_[0], true);
  EXPECT_FALSE(dataMng.getActiveVisualData()->second.m_visualData);
  EXPECT_EQ(dataMng.getActiveWeld(), 3u);
}

TEST_F(ProcessDataManagerTest, TheOrientationReachesEverySeamWithAnEditorAndForcesThoseWithAPhantom) {
  WeldingVisualProcessDataManager dataMng;
  AddSeams(dataMng);
  // This host seam already has entry 2. Added again without a document, it gets a third entry that
  // has an editor but no phantom.
  dataMng.addObjInModel(nullptr, seams_[1], true);
  dataMng.setMirrorSection(true);
  dataMng.setRotateAngle(45);
  dataMng.setOffsetX(1.5);
  dataMng.setOffsetY(-2);
  EXPECT_TRUE(dataMng.isMirrorSection());
  EXPECT_DOUBLE_EQ(dataMng.getRotateAngle(), 45);
  EXPECT_DOUBLE_EQ(dataMng.getActiveCompObjParam().orientationParam().m_offsetX, 1.5);
  EXPECT_DOUBLE_EQ(dataMng.getOffsetY(), -2);
  for (const auto& [id, data] : dataMng.getActiveObjs()) {
    EXPECT_TRUE(data.m_maker->isMirrorSection()) << id;
    EXPECT_DOUBLE_EQ(data.m_maker->getRotateAngle(), 45) << id;
    EXPECT_DOUBLE_EQ(data.m_maker->getOffsetX(), 1.5) << id;
    EXPECT_DOUBLE_EQ(data.m_maker->getOffsetY(), -2) << id;
    // The third entry has no phantom to force, so the pointer is checked before use.
    if (data.m_visualData) {
      EXPECT_TRUE(data.m_visualData->isForcedRedraw()) << id;
    }
  }
}

TEST_F(ProcessDataManagerTest, ThePhantomsOfTheSeamsAreShownHiddenAndCleared) {
  WeldingVisualProcessDataManager dataMng;
  AddSeams(dataMng);
  for (auto& [id, data] : dataMng.getActiveObjs()) EXPECT_TRUE(data.m_visualData->redrawPhantom()) << id;
  std::vector<veltra::PhantomState> phantoms = host().Phantoms(document_);
  // Two seams with at least the faces, edges and points layers each give 2 * 3 = 6. It is a lower
  // bound because a seam may have further layers, such as the plane.
  ASSERT_GE(phantoms.size(), 6u);
  EXPECT_FALSE(phantoms[0].triangles.empty());
  dataMng.setVisiblePhantom(false);
  for (const auto& phantom : host().Phantoms(document_)) EXPECT_FALSE(phantom.visible);
  dataMng.setVisiblePhantom(true);
  for (const auto& phantom : host().Phantoms(document_)) EXPECT_TRUE(phantom.visible);
  dataMng.clearPhantom();
  EXPECT_TRUE(host().Phantoms(document_).empty());
  for (auto& [id, data] : dataMng.getActiveObjs()) EXPECT_TRUE(data.m_visualData->isEmpty()) << id;
}

}  // namespace
}  // namespace bondara::test
