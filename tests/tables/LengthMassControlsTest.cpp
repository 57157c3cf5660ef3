// The panel controls of the length-and-mass command: the list of seam numbers with its check
// marks read back as numbers, and the service buttons by document.
#include "LengthMassFixture.h"
#include "SLPropCtrlParamCalculeLM.h"
#include "SLPropCtrlServisCalculeLM.h"

namespace seamline::test {
namespace {

// Each test gets a new command and a new set of controls. process_ is declared before controls_,
// so the controls, which were bound to its raw pointer, are destroyed first; keep that order.
class LengthMassControlsTest : public LengthMassTest {
 protected:
  // A panel tab of a prepared command holding the selection controls of the numbers.
  void Build(ArrayNumObozLsM numbers, bool all) {
    process_ = Prepared<CWeldSymbolsInfo>(214);
    // A failed ASSERT here leaves only Build, not the test that called it, so the tests check
    // List() themselves before using it.
    ASSERT_TRUE(process_->CreateTab(31969, true));
    ASSERT_TRUE(controls_.CreatePropCtrlParamCalculeLM(process_.get(), numbers, all, false));
  }
  vtapi::IPropertyEditListPtr List() { return controls_.GetControl(31989); }

  std::unique_ptr<CWeldSymbolsInfo> process_;
  SLPropCtrlParamCalculeLM controls_;
};

TEST_F(LengthMassControlsTest, NumbersBecomeItemsAndCheckedItemsComeBackInListOrder) {
  Build({7, 2, 7, 0, -3, 12}, false);
  vtapi::IPropertyEditListPtr list = List();
  ASSERT_TRUE(list);
  // One item per number, in the order given: the second 7 is neither merged nor sorted away.
  ASSERT_EQ(list->GetItemCount(), 6);
  EXPECT_EQ(list->GetItemText(0), L"№7");
  EXPECT_EQ(list->GetItemText(5), L"№12");
  // Zero and negative numbers share one text instead of a "№" label.
  EXPECT_EQ(list->GetItemText(3), Text(31265));
  EXPECT_EQ(list->GetItemText(4), Text(31265));
  EXPECT_TRUE(list->IsVisible());
  for (int32_t item : {0, 2, 3, 4}) list->SetItemChecked(item, true);
  ArrayNumObozLsM checked{99};
  controls_.GetCheckNumList(checked);
  // Rows 0 and 2 give 7 and 7, rows 3 and 4 give 0 and 0: the -3 comes back as 0, since both stand
  // under the same text.
  EXPECT_EQ(checked, (ArrayNumObozLsM{99, 7, 7, 0, 0})) << "appended, not cleared";
  EXPECT_FALSE(controls_.CreatePropCtrlParamCalculeLM(process_.get(), checked, true, true)) << "bound once";
}

TEST_F(LengthMassControlsTest, NoNumbersGiveAnEmptyListHiddenWithAllSeams) {
  Build({}, true);
  ASSERT_TRUE(List());
  EXPECT_EQ(List()->GetItemCount(), 0);
  EXPECT_FALSE(List()->IsVisible());
  ArrayNumObozLsM checked;
  controls_.GetCheckNumList(checked);
  EXPECT_TRUE(checked.empty());
  // Controls that were never bound to a command must leave the output array as it was.
  SLPropCtrlParamCalculeLM unbound;
  unbound.GetCheckNumList(checked);
  EXPECT_TRUE(checked.empty());
  ArrayNumObozLsM none;
  EXPECT_FALSE(unbound.CreatePropCtrlParamCalculeLM(nullptr, none, true, true));
}

TEST_F(LengthMassControlsTest, TheThreeDButtonIsMissingInAModelAndTheOthersKeepTheirOrder) {
  for (const auto type : {vtapi::vtDocumentDrawing, vtapi::vtDocumentPart}) {
    host().CreateDocument(type);
    g_CSeamline->InitParamSeamline();
    auto process = Prepared<CWeldSymbolsInfo>(214);
    if (!process->m_propTabs) continue;  // the weld information has no panel in a model
    ASSERT_TRUE(process->CreateTab(31969, true));
    SLPropCtrlServisCalculeLM buttons;
    ASSERT_TRUE(buttons.CreatePropCtrlServisCalculeLM(process.get()));
    const std::string panel = host().PanelText();
    // The last such entry is taken. If there is none, rfind gives npos, which substr would answer
    // with an out_of_range exception; clamped to the size, it yields an empty text and the checks
    // below fail instead.
    const std::string text = panel.substr(std::min(panel.rfind("multi-button 30818"), panel.size()));
    EXPECT_EQ(text.find("button 31970") != std::string::npos, type == vtapi::vtDocumentDrawing);
    // Offsets in the panel text stand for the order of the buttons.
    EXPECT_LT(text.find("button 30815"), text.find("button 31973"));
    EXPECT_LT(text.find("button 31973"), text.find("button 30822"));
    EXPECT_LT(text.find("button 30822"), text.find("button 31971"));
  }
}

}  // namespace
}  // namespace seamline::test
