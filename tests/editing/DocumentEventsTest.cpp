// Designations follow the host's own edit operations, keys are remembered, and drawings saved
// for an older host version carry the old record layout.
#include <filesystem>

#include "EditingFixture.h"
#include "SLEntry.h"

namespace seamline::test {
namespace {

using Op = veltra::Host::EditOperation;

class DocumentEventsTest : public EditingTest {
 protected:
  // A weld designation whose stored shelf index disagrees with its leader, so that a rewrite
  // of the record by the library shows.
  vtapi::IMacroObjectPtr StaleDesignation(int32_t command = 200) {
    DesignationSpec spec;
    spec.command = command;
    // A command other than 200 gets kTypeOboznOther, so one helper makes both welds and joints of
    // another kind.
    spec.kind = command == 200 ? 0 : kTypeOboznOther;
    auto macro = Designation(spec);
    ParamMacroObozn record = StoredRecord(macro);
    // 3 serves as a marker: Record leaves this field 0 and the leader has its shelf to the right,
    // so a refresh from the leader replaces the 3.
    record.lIndexTypePolka = 3;
    vtapi::IUserParametersPtr(macro)->SetUserData(Bytes(record));
    return macro;
  }
  // Meaningful for macros from StaleDesignation and their copies; a record straight from
  // Designation holds 0 here and would count as rewritten.
  static bool Rewritten(const vtapi::IMacroObjectPtr& macro) { return StoredRecord(macro).lIndexTypePolka != 3; }
};

TEST_F(DocumentEventsTest, TheActiveDrawingReportsItsMacroEventsToTheLibrary) {
  EXPECT_EQ(host().ObjectEventOwners(document_), std::vector<std::wstring>{L"Сварника"});
  // Creating a document also makes it the active one, which moves the subscription to it.
  auto second = host().CreateDocument(vtapi::vtDocumentDrawing);
  EXPECT_TRUE(host().ObjectEventOwners(document_).empty());  // dropped when another became active
  EXPECT_EQ(host().ObjectEventOwners(second), std::vector<std::wstring>{L"Сварника"});
  host().ActivateDocument(document_);
  EXPECT_EQ(host().ObjectEventOwners(document_), std::vector<std::wstring>{L"Сварника"});
  host().UnloadLibrary(L"Сварника");
  EXPECT_TRUE(host().ObjectEventOwners(document_).empty());
}

TEST_F(DocumentEventsTest, MovingLeavesTheRecordAndNoSubscriptionBehind) {
  auto macro = StaleDesignation();
  Select(macro);
  ASSERT_TRUE(host().EditSelection(document_, Op::Move, {5, 2}));
  // The origin went from 20 to 25, so the unchanged record is not due to a move that failed.
  EXPECT_DOUBLE_EQ(BranchesOf(macro)->GetX0(), 25);
  EXPECT_FALSE(Rewritten(macro));
  EXPECT_TRUE(host().FrameEventOwners(document_).empty());  // the temporary object is gone
}

TEST_F(DocumentEventsTest, RotatingOrMirroringRefreshesWeldDesignations) {
  for (const Op op : {Op::Rotate, Op::Mirror}) {
    auto macro = StaleDesignation();
    Select(macro);
    ASSERT_TRUE(host().EditSelection(document_, op, {20, 0, 20, 10}));
    EXPECT_TRUE(Rewritten(macro));
    EXPECT_NE(ArrowOf(macro), vtapi::vtArrowFull);  // the half arrow was worked out again
  }
}

TEST_F(DocumentEventsTest, AMixedListTreatsOnlyTheDesignations) {
  auto weld = StaleDesignation();
  auto riveted = StaleDesignation(208);
  vtapi::IMacroObjectPtr plain = vtapi::IDrawingContainerPtr(ActiveView())->GetMacroObjects()->Add(0);
  vtapi::ISelectionManagerPtr selection = document_;
  selection->Clear();
  // The plain macro stands between the two designations, so the handler has to go on past an
  // object that has no record.
  for (const auto& macro : {weld, plain, riveted}) selection->Select(macro);
  ASSERT_TRUE(host().EditSelection(document_, Op::Rotate, {0, 0, 90}));
  EXPECT_TRUE(Rewritten(weld));
  EXPECT_TRUE(Rewritten(riveted));
  EXPECT_EQ(ArrowOf(riveted), vtapi::vtArrowFull);  // other joints keep their arrow
  EXPECT_TRUE(DataOf(plain).empty());
}

TEST_F(DocumentEventsTest, CopiesOfRivetedJointsArePaintedAgainPastedWeldsAreLeft) {
  auto riveted = StaleDesignation(208);
  Select(riveted);
  // New macros are appended, so the count before the copy is the index of the copy: with one macro
  // it is GetItem(1).
  const int32_t before = vtapi::IDrawingContainerPtr(ActiveView())->GetMacroObjects()->GetCount();
  ASSERT_TRUE(host().EditSelection(document_, Op::Copy, {0, 30}));
  auto macros = vtapi::IDrawingContainerPtr(ActiveView())->GetMacroObjects();
  ASSERT_EQ(macros->GetCount(), before + 1);
  EXPECT_TRUE(Rewritten(macros->GetItem(before)));
  EXPECT_FALSE(Rewritten(riveted));

  auto weld = StaleDesignation();
  Select(weld);
  ASSERT_TRUE(host().EditSelection(document_, Op::Paste, {0, 30}));
  // macros was fetched before the weld was drawn and pasted, so this relies on the collection
  // showing later additions; its last item is the pasted one.
  EXPECT_FALSE(Rewritten(macros->GetItem(macros->GetCount() - 1)));
}

TEST_F(DocumentEventsTest, ShiftThenAnyKeyUpLeavesNoKey) {
  CSeamline application;  // the test's copy of the library, subscribed beside the loaded one
  // The global is set before subscribing and cleared after RemoveSeamlineEvents, so no key event
  // arrives while it is null or once this local object is gone.
  g_CSeamline = &application;
  CreateSeamlineEvents();
  // With both flags set Shift is what is kept; below, with the first flag off, it is Ctrl. The key
  // released is 66 and not the 65 that was pressed, yet the state is cleared.
  host().KeyDown(65, true, true);
  EXPECT_EQ(application.GetDownKey(), slPressShift);
  host().KeyUp(66);
  EXPECT_EQ(application.GetDownKey(), slPressNo);
  host().KeyDown(17, false, true);
  EXPECT_EQ(application.GetDownKey(), slPressCtrl);
  RemoveSeamlineEvents();
  g_CSeamline = nullptr;
}

TEST_F(DocumentEventsTest, SavingForTargets24And25WritesWeldDesignationsAsVersion4) {
  // A weld in a second view makes the conversion reach beyond the active one.
  auto secondView = host().AddView(document_, {.number = 2, .name = L"Вид 2", .x = 200});
  auto first = Designation({});
  auto second = Designation({}, secondView);
  DesignationSpec glued;
  glued.command = 207;
  glued.kind = kTypeOboznOther;
  auto other = Designation(glued);
  const auto otherBytes = DataOf(other);
  for (const int32_t target : {24, 25, 26, 0}) {
    const auto file = root_ / ("old-" + std::to_string(target) + ".vcd");
    ASSERT_TRUE(host().SaveDocumentForVersion(document_, file, target)) << target;
    EXPECT_EQ(DataOf(first).size(), kParamMacroOboznSize);  // the open drawing stays as it was
    std::string error;
    auto reopened = host().OpenDocument(file, error);
    ASSERT_TRUE(reopened) << error;
    auto views = vtapi::IVeltraDocument2DPtr(reopened)->GetViewsAndLayersManager()->GetViews();
    const size_t expected = target == 24 || target == 25 ? kParamMacroOboznOldSize : kParamMacroOboznSize;
    // Counts the welds found, so that a file that lost its macros cannot pass with an inner loop
    // that never runs. first and second make 2; the glued one is skipped.
    int designations = 0;
    for (int32_t v = 0; v < views->GetCount(); ++v) {
      auto macros = vtapi::IDrawingContainerPtr(views->GetItem(v))->GetMacroObjects();
      for (int32_t i = 0; i < macros->GetCount(); ++i) {
        auto macro = macros->GetItem(i);
        if (vtapi::IUserParametersPtr(macro)->GetCommandNumber() == 207) {
          EXPECT_EQ(DataOf(macro), otherBytes) << target;  // no old layout: kept
          continue;
        }
        EXPECT_EQ(DataOf(macro).size(), expected) << target;
        ++designations;
      }
    }
    EXPECT_EQ(designations, 2) << target;
    host().CloseDocument(reopened);
    host().ActivateDocument(document_);
  }
}

TEST_F(DocumentEventsTest, APartIsNeverConverted) {
  auto part = host().CreateDocument(vtapi::vtDocumentPart);
  // The document kind decides first: for the same version 18 target an assembly gives false and a
  // fragment true. For a drawing the version decides, and the version 20 target needs no
  // conversion.
  EXPECT_FALSE(IsConvertToSavePrevious(vtapi::vtDocumentPart, vtapi::vtSDV_Veltra_19));
  EXPECT_FALSE(IsConvertToSavePrevious(vtapi::vtDocumentAssembly, vtapi::vtSDV_Veltra_18_Sp1));
  EXPECT_TRUE(IsConvertToSavePrevious(vtapi::vtDocumentFragment, vtapi::vtSDV_Veltra_18_Sp1));
  EXPECT_FALSE(IsConvertToSavePrevious(vtapi::vtDocumentDrawing, vtapi::vtSDV_Veltra_20));
  // 25 is a target for which drawings are converted; saving a part for it succeeds all the same.
  EXPECT_TRUE(host().SaveDocumentForVersion(part, root_ / "part.vmd", 25));
}

}  // namespace
}  // namespace seamline::test
