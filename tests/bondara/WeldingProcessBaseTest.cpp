// The defaults of the process base, seen through a process that overrides only what it must.
#include "Frame/LibraryHelpers.h"
#include "WeldingFixture.h"
#include "Frame/WeldingProcessBase.h"
#include "res/ResourceIds.h"

namespace bondara::test {
namespace {

class PlainProcess final : public WeldingProcessBase {
 public:
  using WeldingProcessBase::WeldingProcessBase;
  hlp22::CommandResult endExecute() override { return hlp22::Cancel; }
  std::wstring getProcessName() const override { return L"plain"; }
  void resetState() override {}
  void OnCommandHelp(int) override {}
  int getHintId() override { return IDS_CHECK_SEAMS_PROCESS_HINT; }
};

class WeldingProcessBaseTest : public WeldingCodeTest {
 protected:
  std::shared_ptr<PlainProcess> MakeProcess() {
    return std::make_shared<PlainProcess>(std::make_shared<WeldingMng>(MakeTee()));
  }
};

TEST_F(WeldingProcessBaseTest, InitNeedsAManager) {
  EXPECT_FALSE(std::make_shared<PlainProcess>(nullptr)->init());
  // A manager without a 3D document: the framework refuses.
  auto onDrawing =
      std::make_shared<PlainProcess>(std::make_shared<WeldingMng>(host().CreateDocument(vtapi::vtDocumentDrawing)));
  EXPECT_FALSE(onDrawing->getDocument());
  EXPECT_FALSE(onDrawing->init());

  auto process = MakeProcess();
  EXPECT_TRUE(process->getDocument());
  EXPECT_TRUE(process->init());
  EXPECT_TRUE(process->init());  // again: a new undo helper
  EXPECT_TRUE(process->getAppMng());
}

TEST_F(WeldingProcessBaseTest, TheAnswersOfTheBase) {
  auto process = MakeProcess();
  EXPECT_EQ(process->getSpecToolBarType(), hlp22::pnEnterEscHelp);
  EXPECT_EQ(process->getContextMenuID(), 10027);
  EXPECT_EQ(process->getHint(), LoadString(IDS_CHECK_SEAMS_PROCESS_HINT));
  EXPECT_FALSE(process->getHint().empty());
  EXPECT_FALSE(process->PlacementChange(nullptr));
  EXPECT_FALSE(process->updateHotPoints());
  EXPECT_FALSE(process->isAutoReduse());
  EXPECT_TRUE(process->initAppMng());
  EXPECT_FALSE(process->getWorkProcess());

  bool enable = false;
  int32_t checked = 7;
  std::wstring reason = L"as passed";
  EXPECT_EQ(process->contextMenuState(10, enable, checked, reason), 0);
  EXPECT_FALSE(enable);
  EXPECT_EQ(checked, 7);
  EXPECT_EQ(reason, L"as passed");
}

TEST_F(WeldingProcessBaseTest, ThePickIsKeptButTheLastPickIsTheOrigin) {
  auto process = MakeProcess();
  hlp22::ProcPickData pick;
  pick.valid = true;
  pick.point = MbCartPoint3D(100, 45, 10);
  pick.value = 0.5;
  pick.objects = {7, 8};
  pick.distances = {0.1, 0.2};
  EXPECT_TRUE(process->receiveMouseDown(pick, nullptr));
  EXPECT_TRUE(process->lastPressPick().valid);
  EXPECT_EQ(process->lastPressPick().point.x, 100);
  EXPECT_EQ(process->lastPressPick().objects, pick.objects);
  EXPECT_EQ(process->lastPressPick().distances, pick.distances);

  MbCartPoint3D last(1, 2, 3);
  process->getLastPick(last);
  EXPECT_EQ(last.x, 0);
  EXPECT_EQ(last.y, 0);
  EXPECT_EQ(last.z, 0);
}

TEST_F(WeldingProcessBaseTest, WithoutFiltersNothingIsTakenAndAMoveClearsThePick) {
  const vtapi::IVeltraDocumentPtr document = MakeTee();
  auto process = std::make_shared<PlainProcess>(std::make_shared<WeldingMng>(document));
  const vtapi::IModelObjectPtr plate = vtapi::IModel3DPtr(document)->FindObjectsAtPoint({100, 45, 10}, 0.5)->GetItem(0);
  ASSERT_TRUE(plate);
  hlp22::ProcPickData pick;
  pick.valid = true;
  process->receiveMouseDown(pick, plate);
  EXPECT_FALSE(process->FilterObject(plate));
  EXPECT_FALSE(process->receiveMouseMove(plate));
  EXPECT_FALSE(process->lastPressPick().valid);
}

TEST_F(WeldingProcessBaseTest, WhatChangesWhileTheProcessLivesIsOneUndoStep) {
  const vtapi::IVeltraDocumentPtr document = MakeTee();
  vtapi::IUndo3DPtr undo = document;
  auto process = std::make_shared<PlainProcess>(std::make_shared<WeldingMng>(document));
  ASSERT_TRUE(process->init());
  host().AddPlate(document, L"Косынка", MbPlacement3D({0, 0, 10}, {0, 0, 1}, {1, 0, 0}), 20, 20, 5);
  host().AddPlate(document, L"Косынка", MbPlacement3D({180, 0, 10}, {0, 0, 1}, {1, 0, 0}), 20, 20, 5);
  EXPECT_EQ(undo->GetUndoCount(), 0);
  process.reset();
  EXPECT_EQ(undo->GetUndoCount(), 1);
  ASSERT_TRUE(undo->Undo());
  EXPECT_EQ(vtapi::IModel3DPtr(document)->FindObjectsAtPoint({10, 10, 15}, 0.5)->GetCount(), 0);
}

TEST_F(WeldingProcessBaseTest, TheWorkProcessGoesWithTheProcess) {
  auto manager = std::make_shared<WeldingMng>(MakeTee());
  auto work = std::make_shared<PlainProcess>(manager);
  std::weak_ptr<PlainProcess> watched = work;
  auto process = std::make_shared<PlainProcess>(work, manager);
  work.reset();
  EXPECT_EQ(process->getWorkProcess(), watched.lock());
  process->init();
  process.reset();
  EXPECT_TRUE(watched.expired());
}

}  // namespace
}  // namespace bondara::test
