// The weld designation dialog base on a weld designation command: flags of the command, reset
// file, context menu, narrow/wide toggle and leader picture.
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QImage>
#include <QMenu>
#include <cstring>
#include <fstream>

#include "WeldDialogFixture.h"

namespace seamline::test {
namespace {

// Shared helpers for the tests below: they read a stored reset value back from its file and
// flatten a filled menu into a list of texts, so a whole menu can be compared in one expectation.
class WeldDialogBaseTest : public WeldDialogTest {
 protected:
  // Returns the stored integer if the file is exactly four bytes long and -1 for any other length,
  // so an expected 0 cannot be met by an empty or oversized file.
  int32_t StoredReset(const std::wstring& file) {
    const std::vector<char> bytes = ConfigFile(file);
    int32_t value = -1;
    if (bytes.size() == sizeof value) std::memcpy(&value, bytes.data(), sizeof value);
    return value;
  }
  // Item texts of a menu, a submenu as "title>" followed by its items and "<".
  std::vector<std::wstring> Outline(QMenu& menu) {
    // Separators are skipped, so moving one does not change the outline. Submenus are flattened by
    // recursion, and the closing "<" keeps their items apart from those that follow on the outer
    // level.
    std::vector<std::wstring> items;
    for (QAction* action : menu.actions()) {
      if (action->isSeparator()) continue;
      if (QMenu* submenu = action->menu()) {
        items.push_back(Wide(action->text()) + L">");
        for (const std::wstring& item : Outline(*submenu)) items.push_back(item);
        items.push_back(L"<");
        continue;
      }
      items.push_back(Wide(action->text()));
    }
    return items;
  }
  // Builds the expected outline from text ids: a positive id is an item, a negative one opens a
  // submenu and 0 closes it. {-32205, 32202, 0} becomes the text of 32205 with ">", the text of
  // 32202, and "<".
  std::vector<std::wstring> Texts(std::initializer_list<int> ids) {
    std::vector<std::wstring> texts;
    for (int id : ids) texts.push_back(id == 0 ? L"<" : id < 0 ? Text(-id) + L">" : Text(id));
    return texts;
  }
  // Looks at the direct entries of the menu, not at nested ones, and returns null when no submenu
  // has the title.
  static QMenu* Submenu(QMenu& menu, const QString& title) {
    for (QAction* action : menu.actions())
      if (action->menu() && action->text() == title) return action->menu();
    return nullptr;
  }
};

TEST_F(WeldDialogBaseTest, FlagsComeFromTheCommandsParameterBlock) {
  // The block is filled before Open because the dialog takes its flags over while it is being
  // opened.
  Tab().bMontHov = true;
  Tab().bSvKontur = false;
  Tab().bOboznUpDown = true;
  Tab().iSvzRazmerObozn = 2;
  auto dialog = Open(1604);
  EXPECT_TRUE(dialog->m_bMontHov);
  EXPECT_FALSE(dialog->m_bSvKontur);
  EXPECT_TRUE(dialog->m_bOboznUpDown);
  // A true bOboznUpDown means the lower side, so the "down" button is the checked one.
  EXPECT_TRUE(dialog->buttons[QDialogBaseWeld::slPBObDown]->isChecked());
  EXPECT_TRUE(dialog->buttons[QDialogBaseWeld::slPBMont]->isChecked());
  EXPECT_FALSE(dialog->buttons[QDialogBaseWeld::slPBKontur]->isChecked());

  // click() runs the connected slots at once. The contour button is checkable and starts
  // unchecked, so one click turns it on.
  dialog->buttons[QDialogBaseWeld::slPBObUp]->click();
  dialog->buttons[QDialogBaseWeld::slPBKontur]->click();
  EXPECT_FALSE(dialog->m_bOboznUpDown);
  EXPECT_TRUE(Tab().bOboznUpDown) << "nothing is written back before the dialog is accepted";
  dialog->ReadBack();
  EXPECT_FALSE(Tab().bOboznUpDown);
  EXPECT_TRUE(Tab().bMontHov);
  EXPECT_TRUE(Tab().bSvKontur);
}

TEST_F(WeldDialogBaseTest, ResetFlagsPersistPerDialogInFourByteFiles) {
  {
    // The dialog is destroyed at the end of this block, before the file is read and before the
    // next dialog takes its value from it.
    auto dialog = Open(1604);
    EXPECT_EQ(dialog->m_Reset, 0);
    dialog->OnResetZnak();
    dialog->OnResetHeroh();
  }
  // The two resets combine as bits in one value, 0xC, instead of the later one replacing the
  // earlier.
  EXPECT_EQ(StoredReset(L"DialogStdHov.cfg"), 0xC);
  EXPECT_EQ(Open(1604)->m_Reset, 0xC);
  EXPECT_EQ(Open(1605)->m_Reset, 0);
  // 0 and not -1: a file of four zero bytes exists for the second dialog by now.
  EXPECT_EQ(StoredReset(L"DialogNoStdHov.cfg"), 0);
  EXPECT_EQ(Open(1606)->m_Reset, 0) << "other dialogs have no file";

  // The length is given explicitly because the literal contains zero bytes. The temporary stream
  // is closed at the end of the statement, so the data is on disk before Open. Had the first four
  // bytes been accepted, the value would be 0xF.
  std::ofstream(ConfigPath(L"DialogStdHov.cfg"), std::ios::binary | std::ios::trunc).write("\x0F\0\0\0\0", 5);
  EXPECT_EQ(Open(1604)->m_Reset, 0) << "a file of another size reads as 0";
}

TEST_F(WeldDialogBaseTest, ContextMenuItemsFollowTheDialog) {
  // The two roughness submenus, upper and lower side, end the menu of each dialog listed here and
  // hold the same three items.
  const auto roughness = Texts({-32205, 32202, 32203, 32204, 0, -32206, 32202, 32203, 32204, 0});
  const auto joined = [&](std::vector<std::wstring> items) {
    items.insert(items.end(), roughness.begin(), roughness.end());
    return items;
  };
  const struct {
    int id;
    std::vector<std::wstring> expected;
  } cases[] = {
      {1604,
       joined(Texts({32191, 32192, 32193, 32194, 32195, -32357, 32192, 32195, 32193, 32358, 0, 32347, 32196, 32197}))},
      {1606, joined(Texts({32191, 32192, 32193, -32198, 32199, 32200, 32201, 0}))},
      {1607, joined(Texts({32191, 32192, 32193, 32194, 32195}))},
      {1615, joined(Texts({32191, 32192, 32193}))},
      {1639, joined(Texts({32191, 32192, 32193}))},
  };
  for (const auto& c : cases) {
    auto dialog = Open(c.id);
    QMenu menu;
    dialog->FillContextMenu(menu);
    EXPECT_EQ(Outline(menu), c.expected) << c.id;
  }
}

TEST_F(WeldDialogBaseTest, ContextMenuMarksTheStateAndItsItemsAct) {
  auto dialog = Open(1604);
  // Bit 0x2 belongs to the second item of the reset submenu, which is the one expected to be
  // checked below.
  dialog->m_Reset = 0x2;
  dialog->m_textTemp.m_CDopZnHer.m_iTypeZnHerohUp = 2;
  dialog->m_textTemp.m_CDopZnHer.m_iTypeZnHerohDown = 0;
  dialog->m_textTemp.m_bAnglH = true;
  QMenu menu;
  dialog->FillContextMenu(menu);
  EXPECT_TRUE(menu.styleSheet().isEmpty()) << "an angle flag set drops the padding";
  QMenu* reset = Submenu(menu, Q(32357));
  ASSERT_NE(reset, nullptr);
  std::vector<bool> checked;
  for (QAction* action : reset->actions()) checked.push_back(action->isChecked());
  EXPECT_EQ(checked, (std::vector<bool>{false, true, false, false}));
  // The roughness submenus mark the current type in bold by position: type 2 on the upper side
  // gives the third item, type 0 on the lower side the first.
  const auto boldItems = [&](int titleId) {
    std::vector<bool> bold;
    for (QAction* action : Submenu(menu, Q(titleId))->actions()) bold.push_back(action->font().bold());
    return bold;
  };
  EXPECT_EQ(boldItems(32205), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(boldItems(32206), (std::vector<bool>{true, false, false}));

  for (QAction* action : menu.actions())
    if (action->text() == Q(32191) || action->text() == Q(32197)) action->trigger();
  // Both triggered items stand on the top level and the loop follows the menu order, so the order
  // of the recorded calls is fixed. The angle flag was set before and is turned off by its item.
  EXPECT_EQ(dialog->calls, (std::vector<std::string>{"ClearParam(all)", "ClearZnak", "ClearLenHag", "UpdateAnglH"}));
  EXPECT_FALSE(dialog->m_textTemp.m_bAnglH);
  // The position of the item is the type it sets, here 1, and the button of that side must carry a
  // picture afterwards.
  Submenu(menu, Q(32205))->actions()[1]->trigger();
  EXPECT_EQ(dialog->m_textTemp.m_CDopZnHer.m_iTypeZnHerohUp, 1);
  EXPECT_FALSE(dialog->buttons[QDialogBaseWeld::slPBHerohUp]->icon().isNull());

  auto odin = Open(1606);
  // This submenu marks the current value with an icon, not with a check or bold type. Value 1
  // marks the second item.
  odin->m_textTemp.m_CDopZnHer.m_iTextUpDown = 1;
  QMenu shelfMenu;
  odin->FillContextMenu(shelfMenu);
  EXPECT_EQ(shelfMenu.styleSheet(), "QMenu:item{padding: 2px 10px 2px 32px;}");
  QMenu* shelf = Submenu(shelfMenu, Q(32198));
  ASSERT_NE(shelf, nullptr);
  std::vector<bool> marked;
  for (QAction* action : shelf->actions()) marked.push_back(!action->icon().isNull());
  EXPECT_EQ(marked, (std::vector<bool>{false, true, false}));
  shelf->actions()[2]->trigger();
  EXPECT_EQ(odin->m_textTemp.m_CDopZnHer.m_iTextUpDown, 2);
  EXPECT_EQ(odin->calls, std::vector<std::string>{"SetTextButton"});
}

TEST_F(WeldDialogBaseTest, TheDialogsContextMenuRunsAtTheClick) {
  auto dialog = Open(1604);
  // The choice has to be queued first, because sendEvent returns only after the handler, and with
  // it the menu, has finished.
  dialogs().QueueMenuChoice(Wide(Q(32193)));
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), dialog->mapToGlobal(QPoint(5, 5)));
  QCoreApplication::sendEvent(dialog.get(), &event);
  EXPECT_EQ(dialog->calls, std::vector<std::string>{"ClearZnak"});
}

TEST_F(WeldDialogBaseTest, NarrowOrWideIsRememberedApartForDrawingsAndModels) {
  // Narrow: halfway between the toggle (right edge 49) and the parameters panel (left edge 300).
  const int narrow = 49 + (300 - 49) / 2;
  {
    auto dialog = Open(1604);
    EXPECT_EQ(dialog->width(), 600);
    EXPECT_EQ(dialog->sizeButton->text(), "<<");
    dialog->sizeButton->click();
    // The integer division gives 251 / 2 = 125, so the narrow width is 49 + 125 = 174.
    EXPECT_EQ(dialog->width(), narrow);
    EXPECT_EQ(dialog->sizeButton->text(), ">>");
    EXPECT_EQ(dialog->height(), 300);
    dialog->sizeButton->click();
    EXPECT_EQ(dialog->width(), 600);
    // The third click leaves the dialog narrow, so that there is a state to find again on the next
    // opening. With a drawing active it goes into the 2D flag alone.
    dialog->sizeButton->click();
    EXPECT_TRUE(Tab().bNoShowPar2DStnd);
    EXPECT_FALSE(Tab().bNoShowPar3DStnd);
  }
  EXPECT_EQ(Open(1604)->width(), narrow);
  EXPECT_EQ(Open(1605)->width(), 600);

  host().CreateDocument(vtapi::vtDocumentPart);
  // Copied by value, since NewCommand destroys the command that owns the block. The new command
  // then gets the set 2D flag too, which shows that a model does not read it.
  const TabParWeldAndOther kept = Tab();
  NewCommand();
  Tab() = kept;
  EXPECT_EQ(Open(1604)->width(), 600) << "a model keeps its own state";

  auto iso = Open(1607);
  iso->sizeButton->click();
  EXPECT_EQ(iso->width(), 600) << "dialogs without a flag stay wide";
  EXPECT_EQ(iso->sizeButton->text(), "<<");
}

TEST_F(WeldDialogBaseTest, MoveDlgParamKeepsTheVerticalGeometry) {
  auto dialog = Open(1604);
  // A width of 0 keeps the current width of 120, and the width in effect is returned. The y
  // position and the height stay as the form set them.
  EXPECT_EQ(dialog->MoveDlgParam(dialog->roughnessUp, 40, 0), 120);
  EXPECT_EQ(dialog->roughnessUp->geometry(), QRect(40, 50, 120, 24));
  EXPECT_EQ(dialog->MoveDlgParam(dialog->roughnessUp, 30, 90), 90);
  EXPECT_EQ(dialog->roughnessUp->geometry(), QRect(30, 50, 90, 24));
}

// Adds a pixel probe for the painted leader picture to the helpers above.
class LeaderPictureTest : public WeldDialogBaseTest {
 protected:
  // Whether the painted dialog is dark at a point.
  static bool Dark(QWidget& dialog, QPoint point) {
    // Rendering into an image needs no visible window. The gray limit of 128 separates dark
    // strokes from a light background.
    QImage image(dialog.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    dialog.render(&image);
    return qGray(image.pixel(point)) < 128;
  }
};

TEST_F(LeaderPictureTest, TheStrokeFollowsTheSideOrTheArrowSetting) {
  // In the last two rows strelka and below disagree while the setting is on, and the mode follows
  // strelka: true gives 4, false gives 3.
  const struct {
    bool arrowSetting;
    bool strelka;
    bool below;
    int mode;
  } cases[] = {{false, false, false, 3}, {false, true, true, 4}, {true, true, false, 4}, {true, false, true, 3}};
  for (const auto& c : cases) {
    settings().lParCom = c.arrowSetting ? 0x10 : 0;
    Tab().bStrelka = c.strelka;
    Tab().bOboznUpDown = c.below;
    EXPECT_EQ(Open(1604)->LeaderPictureMode(), c.mode) << c.arrowSetting << c.strelka << c.below;
  }
  EXPECT_EQ(Open(1607)->LeaderPictureMode(), 2);
  // Built directly and not initialised, because there is no command to take parameters from. The
  // mode then falls back to 3.
  TestWeldDialog withoutCommand(nullptr, 1604);
  EXPECT_EQ(withoutCommand.LeaderPictureMode(), 3);
}

TEST_F(LeaderPictureTest, StrokesEndAtOneSeventhOfTheHeightAboveTheArrowPoint) {
  auto dialog = Open(1604);
  // Rectangle (142, 69)-(150, 149): h = 81, d = 11.
  ASSERT_EQ(dialog->rectLeader_, QRect(QPoint(142, 69), QPoint(150, 149)));
  // 81 / 7 is 11 in integers, so the strokes end at y = 149 - 11 = 138. The probes lie on both
  // sides of the arrow, and this dialog draws the left stroke alone.
  EXPECT_TRUE(Dark(*dialog, {137, 138}));
  EXPECT_FALSE(Dark(*dialog, {151, 138}));
  // The middle of the rectangle: x = (142 + 150) / 2 and y = (69 + 149) / 2.
  EXPECT_TRUE(Dark(*dialog, {146, 109})) << "the slanted branch";

  auto iso = Open(1607);
  EXPECT_TRUE(Dark(*iso, {137, 138}));
  EXPECT_TRUE(Dark(*iso, {151, 138}));

  // From 144 to 149 the height is 6, and 6 / 7 is 0, so the stroke ends at y = 149 itself.
  dialog->rectLeader_ = QRect(QPoint(142, 144), QPoint(150, 149));
  EXPECT_TRUE(Dark(*dialog, {137, 149})) << "a height of 6 draws at the arrow point";
}

}  // namespace
}  // namespace seamline::test
