// The sign, side and roughness controls of the weld designation dialogs.
#include <QGridLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>
#include <QWidgetAction>

#include "WeldDialogFixture.h"

namespace seamline::test {
namespace {

using Dialog = QDialogBaseWeld;

// Drives an opened weld dialog through button clicks and text edits, then checks that the buttons'
// checked state, the working text in m_textTemp and the state of the hide buttons agree. The
// fixture opens one dialog per test, and its small helpers reach into that dialog, so none of them
// may be used once dialog_ has been reset. Where a test needs another dialog, or working text
// filled before initialisation, it makes its own. Columns takes a roughness submenu apart into its
// tool buttons, so that the menu test can check layout and click through to the working text.
class WeldDialogSignsTest : public WeldDialogTest {
 protected:
  void SetUp() override {
    WeldDialogTest::SetUp();
    settings().lParCom = 0x1;  // tooltips on
    dialog_ = Open(1604);
  }
  // The dialog works on the command the base fixture holds, so it has to be destroyed before the
  // base tears down.
  void TearDown() override {
    dialog_.reset();
    WeldDialogTest::TearDown();
  }
  QPushButton* Button(Dialog::slTypePushButton type) { return dialog_->buttons[type]; }
  void Click(Dialog::slTypePushButton type) { Button(type)->click(); }
  bool Checked(Dialog::slTypePushButton type) { return Button(type)->isChecked(); }
  CTextDopZnSvHov& Signs() { return dialog_->m_textTemp.m_CDopZnHer; }

  std::unique_ptr<TestWeldDialog> dialog_;
};

TEST_F(WeldDialogSignsTest, AllAroundAndOpenLineExcludeEachOtherOnlyWithTheSetting) {
  // Bit 0x800000 of lParCom1 switches the mutual exclusion on; with the value 0 further down, both
  // kinds of sign may stand together.
  settings().lParCom1 = 0x800000;
  // Both sides are pressed first, so that the one click on slPBKontur has to release two buttons
  // and clear two flags.
  Click(Dialog::slPBnoZHUp);
  Click(Dialog::slPBnoZHDown);
  Click(Dialog::slPBKontur);
  EXPECT_TRUE(dialog_->m_bSvKontur);
  EXPECT_FALSE(Checked(Dialog::slPBnoZHUp));
  EXPECT_FALSE(Checked(Dialog::slPBnoZHDown));
  EXPECT_FALSE(Signs().m_bNoZamUp || Signs().m_bNoZamDown);
  Click(Dialog::slPBnoZHDown);
  EXPECT_FALSE(dialog_->m_bSvKontur);
  EXPECT_FALSE(Checked(Dialog::slPBKontur));
  EXPECT_TRUE(Signs().m_bNoZamDown);

  // The state carries over from above: the lower open-line sign is on and all-around is off, so
  // one click is enough to have both on.
  settings().lParCom1 = 0;
  Click(Dialog::slPBKontur);
  EXPECT_TRUE(dialog_->m_bSvKontur);
  EXPECT_TRUE(Signs().m_bNoZamDown);
  EXPECT_TRUE(Checked(Dialog::slPBnoZHDown));
}

TEST_F(WeldDialogSignsTest, RemovalAndSmoothingExcludeEachOtherPerSide) {
  // The sides start out opposite, removal above and smoothing below. Pressing smoothing above must
  // therefore clear only the upper removal flag, and the later removal click below must leave the
  // upper smoothing alone.
  Click(Dialog::slPBUsilUp);
  Click(Dialog::slPBNaplDown);
  Click(Dialog::slPBNaplUp);
  EXPECT_TRUE(Signs().m_bNapUp);
  EXPECT_FALSE(Signs().m_bUsHvUp);
  EXPECT_FALSE(Checked(Dialog::slPBUsilUp));
  EXPECT_TRUE(Signs().m_bNapDown) << "the other side is untouched";
  Click(Dialog::slPBUsilDown);
  EXPECT_TRUE(Signs().m_bUsHvDown);
  EXPECT_FALSE(Signs().m_bNapDown);
  EXPECT_FALSE(Checked(Dialog::slPBNaplDown));
  EXPECT_TRUE(Signs().m_bNapUp);
}

TEST_F(WeldDialogSignsTest, HideButtonsDisableWithTheLastSignOrRoughnessText) {
  QPushButton* hideSigns = Button(Dialog::slPBhideZnak);
  QPushButton* hideRoughness = Button(Dialog::slPBhideHer);
  EXPECT_FALSE(hideSigns->isEnabled());
  EXPECT_FALSE(hideRoughness->isEnabled());
  // Two signs are set, one per side, so that switching the first off again shows the hide button
  // staying enabled until the second goes too.
  Click(Dialog::slPBUsilUp);
  Click(Dialog::slPBnoZHDown);
  ASSERT_TRUE(hideSigns->isEnabled());
  hideSigns->click();
  dialog_->UpdateShowZNHer();
  EXPECT_TRUE(Signs().m_bNoShowZnak);
  EXPECT_TRUE(hideSigns->toolTip().contains(Q(32146)));
  Click(Dialog::slPBUsilUp);
  EXPECT_TRUE(hideSigns->isEnabled());
  // With the last sign gone the hide button is released as well as disabled, and m_bNoShowZnak
  // falls back to false, so no hide state is left behind with nothing to hide.
  Click(Dialog::slPBnoZHDown);
  EXPECT_FALSE(hideSigns->isEnabled());
  EXPECT_FALSE(hideSigns->isChecked());
  EXPECT_FALSE(Signs().m_bNoShowZnak);
  EXPECT_TRUE(hideSigns->toolTip().contains(Q(32145)));

  // Roughness follows the same rule as the signs, with non-empty text in place of a pressed
  // button. The edit reaches m_sHerohDown at once, without a ReadBack.
  dialog_->roughnessDown->setEditText("Ra 3,2");
  EXPECT_EQ(Signs().m_sHerohDown, L"Ra 3,2");
  ASSERT_TRUE(hideRoughness->isEnabled());
  hideRoughness->click();
  EXPECT_TRUE(Signs().m_bNoShowHeroh);
  dialog_->roughnessDown->setEditText("");
  EXPECT_FALSE(hideRoughness->isEnabled());
  EXPECT_FALSE(hideRoughness->isChecked());
  EXPECT_FALSE(Signs().m_bNoShowHeroh);
}

TEST_F(WeldDialogSignsTest, HideButtonsAreLeftAloneAfterTheSeamDialogs) {
  // The same press and release of a single sign as with the fixture's dialog, but here the hide
  // button stays enabled after the sign has gone.
  auto odin = Open(1606);
  odin->buttons[Dialog::slPBUsilUp]->click();
  EXPECT_TRUE(odin->buttons[Dialog::slPBhideZnak]->isEnabled());
  odin->buttons[Dialog::slPBUsilUp]->click();
  EXPECT_TRUE(odin->buttons[Dialog::slPBhideZnak]->isEnabled());
}

TEST_F(WeldDialogSignsTest, PitchSignsFollowThePitchTextAndExcludeEachOther) {
  CTextOboznSvHov& text = dialog_->m_textTemp;
  // The pitch is written straight into the working text, so UpdateHag is called by hand to let the
  // sign follow it.
  text.m_sHag = L"100";
  dialog_->UpdateHag(true, true);
  EXPECT_TRUE(text.m_bZnakHag);
  EXPECT_TRUE(Checked(Dialog::slPBHag));
  Click(Dialog::slPBHagH);
  EXPECT_TRUE(text.m_bZnakHagH);
  EXPECT_FALSE(text.m_bZnakHag);
  EXPECT_FALSE(Checked(Dialog::slPBHag));
  dialog_->UpdateHag(true, true);
  EXPECT_FALSE(Checked(Dialog::slPBHag)) << "a changed pitch keeps the chosen sign";
  Click(Dialog::slPBHag);
  EXPECT_TRUE(text.m_bZnakHag);
  EXPECT_FALSE(text.m_bZnakHagH);
  EXPECT_FALSE(Checked(Dialog::slPBHagH));

  text.m_sHag.clear();
  // The counter is read just before UpdateHag, so that earlier clicks don't count and exactly one
  // redraw is expected from this call.
  const int redraws = dialog_->redraws;
  dialog_->UpdateHag(true, true);
  EXPECT_TRUE(text.m_bZnakHag) << "an emptied pitch keeps its sign until OK";
  EXPECT_TRUE(Checked(Dialog::slPBHag));
  EXPECT_EQ(dialog_->redraws, redraws + 1);
}

// Filled left to right: the staggered sign first, then the pitch.
TEST_F(WeldDialogSignsTest, ASignPressedBeforeThePitchStays) {
  CTextOboznSvHov& text = dialog_->m_textTemp;
  text.m_sHag.clear();
  Click(Dialog::slPBHagH);
  EXPECT_TRUE(text.m_bZnakHagH);
  EXPECT_TRUE(Checked(Dialog::slPBHagH));
  // Each string stands for one keystroke of "100", with its own update. The step from empty to "1"
  // matters most: a pitch that arrives while no sign is chosen switches m_bZnakHag on, and here
  // the earlier choice must prevent that.
  for (const wchar_t* typed : {L"1", L"10", L"100"}) {
    text.m_sHag = typed;
    dialog_->UpdateHag(true, true);
  }
  EXPECT_TRUE(text.m_bZnakHagH);
  EXPECT_FALSE(text.m_bZnakHag);
  EXPECT_FALSE(Checked(Dialog::slPBHag));
}

TEST_F(WeldDialogSignsTest, SignsInitialiseFromTheWorkingTextAndReadBack) {
  dialog_.reset();
  // The dialog is constructed directly and not through Open, because the working text must be
  // filled before Initialise reads it.
  auto dialog = std::make_unique<TestWeldDialog>(command_.get(), 1604);
  CTextDopZnSvHov& signs = dialog->m_textTemp.m_CDopZnHer;
  signs.m_bNapDown = true;
  signs.m_bZnHerohUp = true;
  signs.m_iTypeZnHerohUp = 2;
  signs.m_sHerohUp = L"Rz 20";
  dialog->m_textTemp.m_bZnakDim = true;
  dialog->Initialise();
  EXPECT_TRUE(dialog->buttons[Dialog::slPBNaplDown]->isChecked());
  EXPECT_TRUE(dialog->buttons[Dialog::slPBHerohUp]->isChecked());
  EXPECT_TRUE(dialog->buttons[Dialog::slPBDiametr]->isChecked());
  EXPECT_EQ(dialog->roughnessUp->currentText(), "Rz 20");
  EXPECT_GT(dialog->roughnessUp->count(), 0) << "the value list Herohov";
  EXPECT_EQ(dialog->roughnessUp->lineEdit()->maxLength(), 17);
  EXPECT_FALSE(dialog->buttons[Dialog::slPBHerohUp]->icon().isNull());
  EXPECT_TRUE(dialog->buttons[Dialog::slPBhideHer]->isEnabled());

  // setChecked emits toggled but not clicked, so handlers tied to clicked don't run, and ReadBack
  // has to collect the state from the buttons themselves.
  dialog->buttons[Dialog::slPBNaplDown]->setChecked(false);
  dialog->buttons[Dialog::slPBnoZHUp]->setChecked(true);
  dialog->roughnessDown->setEditText("Ra 1,6");
  dialog->ReadBack();
  EXPECT_FALSE(signs.m_bNapDown);
  EXPECT_TRUE(signs.m_bNoZamUp);
  EXPECT_EQ(signs.m_sHerohDown, L"Ra 1,6");
}

TEST_F(WeldDialogSignsTest, MeniscusButtonsShowTheFormAndStoreItInTheSelectedRow) {
  Click(Dialog::slPBMeniskUp);
  EXPECT_EQ(Button(Dialog::slPBMeniskUp)->text(), "(") << "no row: only the button follows";
  // With one row present the clicks reach row 0. The form alternates: the first click sets
  // bMeniscDishedO, the second clears it and brings the ")" text back.
  dialog_->m_arrParTip.resize(1);
  Click(Dialog::slPBMeniskDown);
  EXPECT_TRUE(dialog_->m_arrParTip[0].bMeniscDishedO);
  EXPECT_TRUE(Button(Dialog::slPBMeniskDown)->toolTip().contains(Q(32305)));
  Click(Dialog::slPBMeniskDown);
  EXPECT_FALSE(dialog_->m_arrParTip[0].bMeniscDishedO);
  EXPECT_EQ(Button(Dialog::slPBMeniskDown)->text(), ")");
}

// The tool buttons of a roughness family's submenu by grid column.
std::vector<std::vector<QToolButton*>> Columns(QMenu& submenu) {
  // value(0) yields a null pointer for a menu without actions, and the cast keeps it null, so such
  // a menu gives an empty result and not an access out of range.
  auto* action = qobject_cast<QWidgetAction*>(submenu.actions().value(0));
  if (!action) return {};
  auto* grid = qobject_cast<QGridLayout*>(action->defaultWidget()->layout());
  std::vector<std::vector<QToolButton*>> columns(grid->columnCount());
  // Going column by column keeps each inner list in top-to-bottom order. Unfilled cells return a
  // null item and are skipped, so a short last column comes out shorter.
  for (int column = 0; column < grid->columnCount(); ++column)
    for (int row = 0; row < grid->rowCount(); ++row)
      if (QLayoutItem* item = grid->itemAtPosition(row, column))
        columns[column].push_back(qobject_cast<QToolButton*>(item->widget()));
  return columns;
}

TEST_F(WeldDialogSignsTest, RoughnessMenuHasAFamilyPerParameterInColumnsOfTen) {
  const QStringList rz = dialog_->FilterRoughnessValues("Rz");
  ASSERT_FALSE(rz.isEmpty());
  for (const QString& value : rz) EXPECT_TRUE(value.startsWith("Rz")) << value.toStdString();
  EXPECT_TRUE(dialog_->FilterRoughnessValues("rz").isEmpty()) << "case-sensitive";

  QMenu menu;
  for (const char* family : {"Ra", "Rz", "Rmax"}) dialog_->AddRoughnessEntry(&menu, dialog_->roughnessUp, family);
  ASSERT_EQ(menu.actions().size(), 3);
  EXPECT_EQ(menu.actions()[2]->text(), "Rmax");
  const auto columns = Columns(*menu.actions()[1]->menu());
  // The division rounds up: 23 values would give (23 + 9) / 10 = 3 columns, the last holding
  // min(10, 23 - 20) = 3 buttons.
  ASSERT_EQ(static_cast<int>(columns.size()), (rz.size() + 9) / 10);
  for (size_t column = 0; column < columns.size(); ++column) {
    const int expected = std::min<int>(10, rz.size() - static_cast<int>(column) * 10);
    EXPECT_EQ(static_cast<int>(columns[column].size()), expected) << column;
  }
  // The value with index 10 heads the second column, which shows that columns are filled downwards
  // first. This needs at least eleven Rz values in the list.
  EXPECT_EQ(columns[1][0]->text(), rz[10]);
  EXPECT_EQ(columns[0][0]->size(), QSize(80, QFontMetrics(menu.font()).height() + 6));

  columns[1][0]->click();
  EXPECT_EQ(dialog_->roughnessUp->currentText(), rz[10]);
  EXPECT_EQ(Signs().m_sHerohUp, rz[10].toStdWString()) << "the menu's text reaches the working text";
}

TEST_F(WeldDialogSignsTest, DoubleClickInARoughnessFieldOpensTheMenu) {
  QLineEdit* edit = dialog_->roughnessDown->lineEdit();
  // The filter is called directly with hand-made events. True means that the double click is
  // consumed; the plain press must return false so that the line edit still gets it.
  QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(3, 3), edit->mapToGlobal(QPointF(3, 3)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  EXPECT_TRUE(dialog_->eventFilter(edit, &click));
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 3), edit->mapToGlobal(QPointF(3, 3)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  EXPECT_FALSE(dialog_->eventFilter(edit, &press));
}

}  // namespace
}  // namespace seamline::test
