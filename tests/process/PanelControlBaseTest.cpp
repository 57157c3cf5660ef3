// The panel-control base: finding host controls by id and reading or changing them.
#include "ProcessFixture.h"
#include "SLPropCtrlBase.h"

namespace seamline::test {
namespace {

// A wrapper that follows the contract of the panel controls: one creating operation.
class SLPropCtrlTest : public SLPropCtrlBase {
 public:
  // Makes the list and binds the wrapper, once. Binding comes last: if the list cannot be made,
  // the wrapper stays unbound and the call may be repeated. Once bound, IsCreatePropCtrl turns a
  // second call away before it could add another list.
  bool CreatePropCtrlTest(CBaseProcess* pProcess) {
    if (!pProcess || IsCreatePropCtrl()) return false;
    list_ = pProcess->CreateListStr(30212);
    if (!list_) return false;
    InitPropCtrlBase(pProcess);
    return true;
  }

 private:
  vtapi::IPropertyListPtr list_;
};

// Gives each test a command prepared for id 200 with one tab on its panel, since the factories
// make no control without a tab.
class PanelControlBaseTest : public PreparedCommandTest {
 protected:
  void SetUp() override {
    PreparedCommandTest::SetUp();
    host().CreateDocument(vtapi::vtDocumentDrawing);
    ASSERT_TRUE(Prepare(200));
    ASSERT_TRUE(command_->CreateTab(30157, true));
  }
};

TEST_F(PanelControlBaseTest, UnboundWrapperGivesTheDefaults) {
  command_->CreateEditReal(30203, 2.5, 0, 10);
  SLPropCtrlBase wrapper;
  EXPECT_TRUE(wrapper.IsNoCreatePropCtrl());
  // The control exists and holds 2.5, but an unbound wrapper does not reach it and returns the
  // caller's default.
  EXPECT_EQ(wrapper.GetEditDouble(30203, 7.5), 7.5);
  EXPECT_EQ(wrapper.GetListCurrentStringIndex(30212), -1);
  EXPECT_FALSE(wrapper.IsControlVisible(30203));
  EXPECT_FALSE(wrapper.GetControl(30203));
  EXPECT_FALSE(wrapper.GetWeldSymbols());
  wrapper.SetEditDouble(30203, 1.0);
  // The value is read from the host and not through the wrapper, which would answer with a default
  // whether or not the write got through.
  EXPECT_NE(host().ControlText(30203).find("value=2.5"), std::string::npos);
}

TEST_F(PanelControlBaseTest, EarlierTabWinsASharedIdAndKindsAreKept) {
  command_->CreateEditReal(30203, 1.0, 0, 0);
  command_->CreateCheckBox(30174, true, vtapi::vtCheckBoxDefault);
  ASSERT_TRUE(command_->CreateTab(30158, false));
  // The same id on a second tab: the wrapper's reads and writes below meet the control of the
  // first tab, which holds 1.0.
  command_->CreateEditReal(30203, 2.0, 0, 0);
  SLPropCtrlBase wrapper;
  wrapper.InitPropCtrlBase(command_.get());
  EXPECT_EQ(wrapper.GetEditDouble(30203, 0), 1.0);
  wrapper.SetEditDouble(30203, 3.0);
  EXPECT_EQ(wrapper.GetEditDouble(30203, 0), 3.0);
  // A control of another kind answers with the default.
  EXPECT_TRUE(wrapper.IsCheckBox(30174, false));
  // Asked with both defaults, because one call alone could not tell a returned default from a
  // fixed answer. For the real check box above, the default false differs from the true it holds.
  EXPECT_TRUE(wrapper.IsCheckBox(30203, true));
  EXPECT_FALSE(wrapper.IsCheckBox(30203, false));
  EXPECT_EQ(wrapper.GetSpinEditInt(30203, 4), 4);
  wrapper.SetControlVisible(30203, false);
  EXPECT_FALSE(wrapper.IsControlVisible(30203));
  std::wstring text = L"x";
  wrapper.SetPreviewText(30203, text);
  EXPECT_EQ(wrapper.GetPreviewText(30203), L"");
}

TEST_F(PanelControlBaseTest, ListsSelectAppendOnceAndMoveOnlyForAnIndex) {
  SLPropCtrlTest wrapper;
  ASSERT_TRUE(wrapper.CreatePropCtrlTest(command_.get()));
  EXPECT_FALSE(wrapper.CreatePropCtrlTest(command_.get()));  // a second creating call makes nothing
  vtapi::IPropertyListPtr list = wrapper.GetControlList(30212);
  ASSERT_TRUE(list);
  for (const wchar_t* text : {L"С1", L"С2", L"С3"}) list->AddStrItem(text);
  // The first call finds no such text, so it appends it to the three items and selects it at index
  // 3. The second finds it and leaves the count at 4.
  wrapper.SetListIdString(30212, L"Т1");
  wrapper.SetListIdString(30212, L"Т1");
  EXPECT_EQ(list->GetItemCount(), 4);
  EXPECT_EQ(wrapper.GetListCurrentStringIndex(30212), 3);
  // An index of -1 reads the current item and leaves the selection alone; a real index such as 2
  // selects that item and then returns it, so the next read with -1 gives С3.
  EXPECT_EQ(wrapper.GetListString(30212, -1), L"Т1");
  EXPECT_EQ(wrapper.GetListString(30212, 2), L"С3");
  EXPECT_EQ(list->GetCurrentIndex(), 2);
  EXPECT_EQ(wrapper.GetListString(30212, -1), L"С3");

  // This list is made after the wrapper was bound and is still found, as controls are looked up by
  // id at the time of the call. Here 2.5 and 3 both become items of a real list.
  vtapi::IPropertyListPtr numbers = command_->CreateListReal(30211, 0, 10);
  wrapper.SetListIdDouble(30211, 2.5);
  wrapper.SetListIdInt(30211, 3);
  EXPECT_EQ(numbers->GetItemCount(), 2);
  EXPECT_EQ(wrapper.GetListDouble(30211, 0), 2.5);
}

TEST_F(PanelControlBaseTest, ButtonsOfAMultiButtonAndSideButtons) {
  vtapi::IPropertyMultiButtonPtr buttons = command_->CreateMultiButton(vtapi::vtCheckButton, 31133);
  command_->AddButton(buttons, 31135, 57001, false, true);
  vtapi::IPropertyControlPtr edit = command_->CreateEditStr(30201, L"");
  command_->AddAdditionButton(edit, 30303, 57020, false, nullptr);
  SLPropCtrlBase wrapper;
  wrapper.InitPropCtrlBase(command_.get());
  wrapper.MultiButtonChecked(31133, 31135, true);
  EXPECT_TRUE(wrapper.IsMultiButtonChecked(31133, 31135));
  wrapper.MultiButtonEnable(31133, 31135, false);
  wrapper.AdditionButtonChecked(30201, 30303, true);
  wrapper.AdditionButtonEnable(30201, 30303, false);
  EXPECT_NE(host().ControlText(31133).find("checked disabled"), std::string::npos);
  EXPECT_NE(host().ControlText(30201).find("checked disabled"), std::string::npos);
  // Hiding comes last because a hidden button drops out of the host's line altogether, and its
  // checked and disabled state could no longer be read there.
  wrapper.MultiButtonVisible(31133, 31135, false);
  wrapper.AdditionButtonVisible(30201, 30303, false);
  EXPECT_EQ(host().ControlText(31133).find("button 31135"), std::string::npos);
  EXPECT_EQ(host().ControlText(30201).find("side 30303"), std::string::npos);
}

}  // namespace
}  // namespace seamline::test
