// The enable rules of the ISO designation dialog: what each symbol choice opens, closes and
// clears.
#include <QCheckBox>
#include <QStandardItemModel>

#include "IsoDialogFixture.h"

namespace seamline::test {
namespace {

// Each test fills the record through Record(), opens the dialog with Open(), then drives its
// widgets by object name and checks two sides of one rule: which widgets are enabled, and what
// GetTextISOTemp() holds. The record has to be filled before Open(), because several tests expect
// values to be cleared as soon as the dialog is open, with no choice made yet. Choices go through
// Choose() by row; RowOf turns a symbol value into its row, and Selectable reads back which rows
// of a list can still be picked.
class IsoDialogRulesTest : public IsoDialogTest {
 protected:
  // Gives row numbers, not symbol values. A combo box cannot be asked whether one row is enabled,
  // so the flag is read from the item behind the row. The cast needs the QStandardItemModel a
  // QComboBox has by default; with another kind of model it gives null.
  static std::vector<int> Selectable(QComboBox* combo) {
    std::vector<int> rows;
    auto* model = qobject_cast<QStandardItemModel*>(combo->model());
    for (int row = 0; row < combo->count(); ++row)
      if (model->item(row)->isEnabled()) rows.push_back(row);
    return rows;
  }
  // The row of a symbol value in a list.
  static int RowOf(QComboBox* combo, int value) { return combo->findData(value); }
};

TEST_F(IsoDialogRulesTest, ACentredSymbolClosesBothFirstSeams) {
  // Both first seams start with a symbol, so the zeros below come from the centred choice and not
  // from an empty record.
  Record().m_CParamHov1Up.m_iOsnZnak = slISOAngleHov;
  Record().m_CParamHov1Down.m_iOsnZnak = slISOAngleHovImageDown;
  auto dialog = Open();
  QComboBox* centred = Combo(*dialog, "cBox_Obozn");
  Choose(centred, 2);
  EXPECT_EQ(dialog->GetTextISOTemp().m_CParamHov1Up.m_iOsnZnak, 0);
  EXPECT_EQ(dialog->GetTextISOTemp().m_CParamHov1Down.m_iOsnZnak, 0);
  EXPECT_FALSE(Combo(*dialog, "cBox_OboznUp1")->isEnabled());
  EXPECT_FALSE(Combo(*dialog, "cBox_OboznDown1")->isEnabled());
  EXPECT_EQ(Combo(*dialog, "cBox_OboznUp1")->currentIndex(), 0);
  for (int open : {0, 1}) {  // no symbol, and the divider
    // Row 2 is chosen again to close both lists before each opening row is tried. Without it the
    // pass for row 1 would start with lists that row 0 had already opened and would prove nothing.
    Choose(centred, 2);
    Choose(centred, open);
    EXPECT_TRUE(Combo(*dialog, "cBox_OboznUp1")->isEnabled()) << open;
    EXPECT_TRUE(Combo(*dialog, "cBox_OboznDown1")->isEnabled()) << open;
  }
}

TEST_F(IsoDialogRulesTest, AnUnusedUpperSideIsEmptiedAndClosed) {
  // The test gives the upper side values but no main symbol. They are expected to be gone right
  // after Open(), before any widget is touched.
  Record().m_iDopZnakUp = slISOConvexFormHovImageUp;
  Record().m_sAngl_widthUp = L"60";
  Record().m_bAngl_widthUp = true;
  Record().m_sHerohUp = L"Ra3,2";
  auto dialog = Open();
  const CTextOboznSvHovISO& text = dialog->GetTextISOTemp();
  EXPECT_EQ(text.m_iDopZnakUp, 0);
  EXPECT_TRUE(text.m_sAngl_widthUp.empty());
  EXPECT_TRUE(text.m_sHerohUp.empty());
  for (const char* name : {"cBox_DopOboznUp", "cBox_AngleUp", "cBox_HerUp"})
    EXPECT_FALSE(Combo(*dialog, name)->isEnabled()) << name;
  EXPECT_TRUE(Combo(*dialog, "cBox_AngleUp")->currentText().isEmpty());
  EXPECT_FALSE(Button(*dialog, "pB_AnglUp")->isEnabled());
  EXPECT_FALSE(Button(*dialog, "pB_HerUp")->isEnabled());
  // Choosing a main symbol opens the upper side again.
  Choose(Combo(*dialog, "cBox_OboznUp1"), 13);
  EXPECT_TRUE(Combo(*dialog, "cBox_DopOboznUp")->isEnabled());
  EXPECT_TRUE(Button(*dialog, "pB_HerUp")->isEnabled());
}

TEST_F(IsoDialogRulesTest, ASpotOffersOnlyNoLetterOrTheDiameter) {
  Record().m_CParamHov1Up.m_iOsnZnak = slISOAngleHov;
  // The letter and the size are filled so that the change to the spot has something to clear.
  Record().m_CParamHov1Up.m_iSymbolUglHov = slISOSymbDepthThickHov;
  Record().m_CParamHov1Up.m_sOsnRazmer = L"8a5";
  auto dialog = Open();
  QComboBox* letter = Combo(*dialog, "cBox_SimvUp1");
  EXPECT_EQ(Selectable(letter), (std::vector<int>{0, 1, 2, 3, 4}));
  QComboBox* symbol = Combo(*dialog, "cBox_OboznUp1");
  Choose(symbol, RowOf(symbol, slISOPointHov));
  // The angle symbol allows rows 0 to 4 and the spot only rows 0 and 5. The letter set before is
  // no longer among the allowed ones, so it falls back to 0 and the size goes with it, in the
  // record and in the field.
  EXPECT_EQ(Selectable(letter), (std::vector<int>{0, 5}));
  EXPECT_EQ(dialog->GetTextISOTemp().m_CParamHov1Up.m_iSymbolUglHov, 0);
  EXPECT_TRUE(dialog->GetTextISOTemp().m_CParamHov1Up.m_sOsnRazmer.empty());
  EXPECT_TRUE(Field(*dialog, "cBox_RazmUp1")->currentText().isEmpty());
  // This symbol closes the whole list instead of narrowing its rows.
  Choose(symbol, RowOf(symbol, slISOButt2EdgHov));
  EXPECT_FALSE(letter->isEnabled()) << "no letter for a V seam";
}

TEST_F(IsoDialogRulesTest, TheAngleInTheSymbolIsOfferedForItsSymbolsOnly) {
  // up picks the widgets: true takes cBox_OboznUp1 with pB_5Up, false the Down pair. The answer
  // depends on the symbol and not on the side: Cur1 and W1 are refused above and below, while
  // Butt2 is offered on both.
  const struct {
    int value;
    bool up;
    bool offered;
  } cases[] = {{slISOButtCur1EdgHov, true, false},  {slISOButtCur1EdgHovImageDown, false, false},
               {slISOButtW1EdgHov, true, false},    {slISOButtW1EdgHovImageDown, false, false},
               {slISOButt2EdgHov, true, true},      {slISOButt2EdgHovImageDown, false, true},
               {slISOButtCur2EdgHovImageDown, false, true}};
  for (const auto& c : cases) {
    // A new dialog for each case keeps the button state left by one symbol from passing for the
    // result of the next.
    auto dialog = Open();
    QComboBox* symbol = Combo(*dialog, c.up ? "cBox_OboznUp1" : "cBox_OboznDown1");
    Choose(symbol, RowOf(symbol, c.value));
    EXPECT_EQ(Button(*dialog, c.up ? "pB_5Up" : "pB_5Down")->isEnabled(), c.offered) << c.value;
  }
}

TEST_F(IsoDialogRulesTest, ASecondSeamWithoutSymbolStaysClosed) {
  Record().m_CParamHov1Up.m_iOsnZnak = slISOAngleHov;
  // A size with no symbol beside it, which the dialog is expected to drop even after the second
  // seam is switched on.
  Record().m_CParamHov2Up.m_sOsnRazmer = L"3";
  auto dialog = Open();
  // click() also emits clicked(), as a user's press does; setChecked() would emit only toggled().
  Find<QCheckBox>(*dialog, "ckBoxHovUp2")->click();
  EXPECT_TRUE(Combo(*dialog, "cBox_OboznUp2")->isEnabled());
  for (const char* name : {"cBox_RazmUp2", "cBox_CountUp2", "cBox_LenUp2", "cBox_ZazorUp2"})
    EXPECT_FALSE(Field(*dialog, name)->isEnabled()) << name;
  EXPECT_TRUE(dialog->GetTextISOTemp().m_CParamHov2Up.m_sOsnRazmer.empty());
  Choose(Combo(*dialog, "cBox_OboznUp2"), 13);
  EXPECT_TRUE(Field(*dialog, "cBox_RazmUp2")->isEnabled());
  EXPECT_FALSE(Button(*dialog, "pB_LineUp2")->isVisible()) << "variant 0 has no lines of second seams";
  Button(*dialog, "pB_Variant2")->click();
  // isVisible() is true only when every ancestor is shown too, so this check also needs the dialog
  // itself to be on screen.
  EXPECT_TRUE(Button(*dialog, "pB_LineUp2")->isVisible());
  // The press gives the change of variant something to undo: the button has to be unchecked by it,
  // not merely hidden.
  Button(*dialog, "pB_LineUp2")->click();
  Button(*dialog, "pB_Variant1")->click();
  EXPECT_FALSE(Button(*dialog, "pB_LineUp2")->isChecked());
  EXPECT_FALSE(Find<QWidget>(*dialog, "hov2Label_1")->isVisible());
}

TEST_F(IsoDialogRulesTest, AnEmptyTailClearsItsFrame) {
  // The seam has a symbol, so the frame is cleared because of the empty tail and not because the
  // whole designation is empty.
  Record().m_CParamHov1Up.m_iOsnZnak = slISOAngleHov;
  Record().m_bRamkaSposob_TT = true;
  auto dialog = Open();
  EXPECT_FALSE(dialog->GetTextISOTemp().m_bRamkaSposob_TT);
  EXPECT_FALSE(Find<QCheckBox>(*dialog, "ckBox_Snoska")->isEnabled());
}

}  // namespace
}  // namespace seamline::test
