// The control factories of the command base and their companions, read back through the host.
#include "ProcessFixture.h"

namespace seamline::test {
namespace {

// Builds controls through the command's factories and compares the text line the host gives for
// each control with an expected one. Every test gets a new drawing and a command prepared for id
// 200, but no tab: a test that wants controls has to create one first, because the factories make
// nothing without it. Control looks a control up by id in the host. Caption takes its wording from
// Text(id), so an edited resource text does not break the expected lines.
class ControlFactoriesTest : public PreparedCommandTest {
 protected:
  void SetUp() override {
    PreparedCommandTest::SetUp();
    host().CreateDocument(vtapi::vtDocumentDrawing);
    ASSERT_TRUE(Prepare(200));
  }
  std::string Control(int32_t id) { return host().ControlText(id); }
  // The quotes are part of the host's line format, so an empty caption reads as two bare quotes,
  // as in the separator's line.
  std::string Caption(int32_t id) { return "\"" + ToUtf8(Text(id)) + "\""; }
  // Read from g_CSeamline at each call, so it needs a live application object.
  std::string Font() { return ToUtf8(g_CSeamline->GetFontIcon()); }
};

TEST_F(ControlFactoriesTest, NothingIsMadeBeforeATab) {
  EXPECT_FALSE(command_->CreateSeparator(-1));
  EXPECT_FALSE(command_->CreateEditStr(30200, nullptr));
  EXPECT_FALSE(command_->CreateGroupEnd());
  EXPECT_FALSE(command_->CreateSlideBox(30915, 150));
  // This command never goes through CreateParamCommand, so even the tab itself cannot be made,
  // whereas command_ above lacks only the tab.
  TestCommand withoutPanel(log);
  EXPECT_FALSE(withoutPanel.CreateTab(30157, true));
}

TEST_F(ControlFactoriesTest, EveryFactoryGivesItsKindWithItsSettings) {
  ASSERT_TRUE(command_->CreateTab(30157, true));
  EXPECT_TRUE(command_->CreateSeparator(0));
  EXPECT_TRUE(command_->CreatePreviewText(30206));
  EXPECT_TRUE(command_->CreateButtonLink(30161));
  EXPECT_TRUE(command_->CreateTextButton(30162));
  EXPECT_TRUE(command_->CreateGroupBegin(30173, true, false));
  EXPECT_TRUE(command_->CreateCheckBox(30174, true, vtapi::vtCheckBoxSwitcher));
  EXPECT_TRUE(command_->CreateGroupEnd());
  EXPECT_TRUE(command_->CreateTwinSwitcher(31049, vtapi::vtTwinSwitcherPos2, L"Вкл"));
  // A null start text is accepted and comes back as an empty value.
  EXPECT_TRUE(command_->CreateEditStr(30201, nullptr));
  EXPECT_TRUE(command_->CreateEditCheckBox(30202, L"abc", true, false));
  // Two different limits become the control's own range, here 0..10. Compare the spin edits and
  // the real list below, whose limits coincide.
  EXPECT_TRUE(command_->CreateEditReal(30203, 2.5, 0, 10));
  EXPECT_TRUE(command_->CreateEditPoint(30204));
  EXPECT_TRUE(command_->CreateEditLength(30205));
  EXPECT_TRUE(command_->CreateEditAngle(30207));
  EXPECT_TRUE(command_->CreateSpinEditInt(30208, 5, 5, 1));
  // Limits that differ by only 0.000001 count as equal, just like 5 and 5 in the line above, so
  // both controls report range=host instead of a range with no room in it.
  EXPECT_TRUE(command_->CreateSpinEditReal(30209, 1.0, 1.000001, 0.1));
  EXPECT_TRUE(command_->CreateListInt(30210, 1, 9));
  EXPECT_TRUE(command_->CreateListReal(30211, 0.5, 0.5));
  EXPECT_TRUE(command_->CreateListStr(30212));
  EXPECT_TRUE(command_->CreateEditList(30213));
  EXPECT_TRUE(command_->CreateGrid(30214));
  EXPECT_TRUE(command_->CreateSlideBox(30915, 150));
  EXPECT_TRUE(command_->CreateBasePoint(30215, 3));

  // Lines are found by id, so the order of this table is free. Each one is compared whole: an
  // extra word such as "mark" or "checked" fails the test as surely as a missing one.
  const std::pair<int32_t, std::string> expected[] = {
      {0, "separator 0 \"\""},
      {30206, "preview 30206 " + Caption(30206) + " text=\"\""},
      {30161, "link-button 30161 " + Caption(30161)},
      {30162, "text-button 30162 " + Caption(30162)},
      {30173, "group 30173 " + Caption(30173) + " expandable collapsed"},
      {30174, "check-box 30174 " + Caption(30174) + " checked style=1"},
      {31049, "switcher 31049 " + Caption(31049) + " position=2 label=\"Вкл\""},
      {30201, "edit-text 30201 " + Caption(30201) + " value=\"\" range=host"},
      {30202, "edit-check 30202 " + Caption(30202) + " value=\"abc\" linked"},
      {30203, "edit-real 30203 " + Caption(30203) + " value=2.5 range=0..10"},
      {30204, "edit-point 30204 " + Caption(30204) + " point=0;0 range=host mark state=1"},
      {30205, "edit-length 30205 " + Caption(30205) + " value=0 range=host mark state=3"},
      {30207, "edit-angle 30207 " + Caption(30207) + " value=0 range=host state=3"},
      {30208, "spin-int 30208 " + Caption(30208) + " value=5 range=host step=1"},
      {30209, "spin-real 30209 " + Caption(30209) + " value=1 range=host step=0.1"},
      {30210, "list-int 30210 " + Caption(30210) + " value=0 range=1..9 typed"},
      {30211, "list-real 30211 " + Caption(30211) + " value=0 range=host typed"},
      {30212, "list-text 30212 " + Caption(30212) + " value=\"\" read-only state=3"},
      {30213, "edit-list 30213 " + Caption(30213)},
      {30214, "grid 30214 " + Caption(30214)},
      {30915, "slide-box 30915 " + Caption(30915) + " height=150 no-scroll"},
      {30215, "base-point 30215 " + Caption(30215) + " set=0 value=3"},
  };
  for (const auto& [id, line] : expected) EXPECT_EQ(Control(id), line);
  // The process takes the caption of the visible tab.
  EXPECT_NE(host().PanelText().find("panel " + Caption(30157)), std::string::npos);
}

// The sign of a library glyph is the font part in the host's line; a control in the host's font
// has none. Multi-button 31135 with both flags true shows no font, while 31136 with both false
// shows it. For the string items and side buttons it is the other way round: true brings the font
// in, false leaves it out.
TEST_F(ControlFactoriesTest, ButtonsAndItemsFollowTheirFontFlags) {
  ASSERT_TRUE(command_->CreateTab(30157, true));
  vtapi::IPropertyMultiButtonPtr buttons = command_->CreateMultiButton(vtapi::vtRadioButton, 31133);
  ASSERT_TRUE(buttons);
  command_->AddButton(buttons, 31134, 0, true, true);     // no glyph: nothing
  command_->AddButton(buttons, 0, 57000, true, true);     // no id: nothing
  command_->AddButton(buttons, 31135, 57001, true, true);  // host font
  command_->AddButton(buttons, 31136, 57002, false, false);
  EXPECT_EQ(Control(31133), "multi-button 31133 " + Caption(31133) + " type=2 button 31135(glyph 57001 tip " +
                                Caption(31135) + " checked) button 31136(glyph 57002 font \"" + Font() + "\" tip " +
                                Caption(31136) + ")");

  vtapi::IPropertyBmpListPtr icons = command_->CreateStringBmpList(30300);
  command_->AddStrList(icons, 30301, 57010, true);
  vtapi::IPropertyControlPtr edit = command_->CreateEditStr(30302, L"x");
  // With a null tip the button's own caption, Caption(30303), serves as its tip; the next call
  // passes a tip, which then replaces the caption.
  command_->AddAdditionButton(edit, 30303, 57020, false, nullptr);
  command_->AddAdditionCheckButton(edit, 30304, 57021, 57022, true, L"подсказка");
  EXPECT_EQ(Control(30300), "icon-list 30300 " + Caption(30300) + " items=[" + Caption(30301) +
                                " glyph 57010 font \"" + Font() + "\"]");
  EXPECT_EQ(Control(30302), "edit-text 30302 " + Caption(30302) + " value=\"x\" range=host side 30303(glyph 57020 tip " +
                                Caption(30303) + ") side 30304(glyph 57021/57022 font \"" + Font() +
                                "\" tip \"подсказка\")");

  vtapi::IPropertyEditListPtr list = command_->CreateEditList(30305);
  vtapi::IPropertyToolBarPtr toolBar = list->GetToolBar();
  // On a tool bar the flag after the glyph is the enabled state, so false reads back as "disabled"
  // and says nothing about the font.
  command_->AddButton(toolBar, 30306, 57030, false, nullptr);
  EXPECT_NE(Control(30305).find("tool-bar: 30306(glyph 57030 tip " + Caption(30306) + " disabled)"),
            std::string::npos);

  // Special buttons belong to the panel and not to a control, so they are looked for in the whole
  // panel text.
  command_->AddSpecButton(502, 57381, 32235, true);
  EXPECT_NE(host().PanelText().find("special 502 glyph 57381 tip " + Caption(32235)), std::string::npos)
      << host().PanelText();
}

TEST_F(ControlFactoriesTest, MenuOfTheLibraryComesInRegistrationOrder) {
  vtapi::IMenuPtr menu = command_->GetMenu(42000);
  ASSERT_TRUE(menu);
  std::vector<int32_t> items;
  for (int32_t i = 0; i < menu->GetItemCount(); ++i) items.push_back(menu->GetItemId(i));
  // Item 42009 stands last although its number is lower than 42010 and 42011: sorting the ids
  // would fail here.
  EXPECT_EQ(items, (std::vector<int32_t>{42001, 42002, 42003, 42004, 42005, 42006, 42007, 42008, 42010, 42011, 42009}));
  menu->SetItemEnabled(42003, false);
  menu->SetItemChecked(42004, true);
  EXPECT_FALSE(menu->IsItemEnabled(42003));
  EXPECT_TRUE(menu->IsItemChecked(42004));
  EXPECT_TRUE(menu->RemoveItem(42005));
  // Eleven items less the removed 42005 leave ten; disabling and checking items does not change
  // the count.
  EXPECT_EQ(menu->GetItemCount(), 10);
  // An id without a menu gives an empty pointer.
  EXPECT_FALSE(command_->GetMenu(1));
}

}  // namespace
}  // namespace seamline::test
