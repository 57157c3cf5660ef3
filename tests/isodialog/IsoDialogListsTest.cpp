// The symbol lists of the ISO designation dialog: entries and values above and below the
// reference line, icons, unknown values, size letters adapting the main size.
#include <QImage>

#include "IsoDialogFixture.h"

namespace seamline::test {
namespace {

using IsoDialogListsTest = IsoDialogTest;

// QIcon has no comparison of its own, so icons are rendered at one fixed size and compared as
// images.
QImage Picture(const QIcon& icon) { return icon.pixmap(16, 16).toImage(); }

// The counts and the sampled rows fix the list order that other tests rely on when they choose by
// row number, such as row 13 for the angle weld. The size letters carry no item data, so their
// stored value is the row itself.
TEST_F(IsoDialogListsTest, ListsHoldTheirEntriesWithTextsAndValues) {
  auto dialog = Open();
  EXPECT_EQ(Combo(*dialog, "cBox_OboznUp1")->count(), 31);
  EXPECT_EQ(Combo(*dialog, "cBox_OboznDown2")->count(), 31);
  EXPECT_EQ(Combo(*dialog, "cBox_DopOboznUp")->count(), 8);
  EXPECT_EQ(Combo(*dialog, "cBox_Obozn")->count(), 7);
  EXPECT_EQ(Combo(*dialog, "cBox_SimvDown1")->count(), 6);
  EXPECT_EQ(Combo(*dialog, "cBox_OboznUp1")->itemText(13), QStringLiteral("   ") + Q(30338));
  EXPECT_EQ(Combo(*dialog, "cBox_Obozn")->itemData(1).toInt(), slISODividerIdentifLine);
  EXPECT_EQ(Combo(*dialog, "cBox_SimvUp1")->itemText(5), Q(30356));
  EXPECT_TRUE(Combo(*dialog, "cBox_SimvUp1")->itemData(5).isNull()) << "size letters carry no value";
}

// Each side has its own set of values. The same lower value finds row 1 in the list below and
// nothing in the list above. An unknown value gives index -1, an empty selection, and not the
// first row.
TEST_F(IsoDialogListsTest, ALowerOnlyValueSelectsNothingAbove) {
  Record().m_CParamHov1Up.m_iOsnZnak = slISOButtOtbHovImageDown;
  Record().m_CParamHov1Down.m_iOsnZnak = slISOButtOtbHovImageDown;
  Record().m_iDopZnakUp = 999;  // no entry carries it
  Record().m_CParamHov1Down.m_iSymbolUglHov = 9;
  // Built without Open, as the selection is already made in the constructor and the dialog need
  // not be shown.
  auto dialog = std::make_unique<QDialogSvHovISO>(nullptr, command_.get());
  EXPECT_EQ(Combo(*dialog, "cBox_SimvDown1")->currentIndex(), -1) << "a size letter kind outside the list";
  EXPECT_EQ(Combo(*dialog, "cBox_OboznUp1")->currentIndex(), -1);
  EXPECT_EQ(Combo(*dialog, "cBox_OboznDown1")->currentIndex(), 1);
  EXPECT_EQ(Combo(*dialog, "cBox_DopOboznUp")->currentIndex(), -1);
}

// The same row stands for the same weld on both sides but stores a different constant for each:
// row 2 gives slISOVShapedCutting above and slISOVShapedCuttingImageDown below. The icons follow
// suit, with number 36 above and 16 below.
TEST_F(IsoDialogListsTest, ChosenSymbolsStoreTheValueOfTheirSide) {
  auto dialog = Open();
  Choose(Combo(*dialog, "cBox_OboznUp1"), 2);
  Choose(Combo(*dialog, "cBox_OboznDown1"), 2);
  EXPECT_EQ(dialog->GetTextISOTemp().m_CParamHov1Up.m_iOsnZnak, slISOVShapedCutting);
  EXPECT_EQ(dialog->GetTextISOTemp().m_CParamHov1Down.m_iOsnZnak, slISOVShapedCuttingImageDown);
  EXPECT_EQ(Picture(Combo(*dialog, "cBox_OboznUp1")->itemIcon(2)), Picture(QDialogSvHovISO::GetIcon(36)));
  EXPECT_EQ(Picture(Combo(*dialog, "cBox_OboznDown1")->itemIcon(2)), Picture(QDialogSvHovISO::GetIcon(16)));
  EXPECT_NE(Picture(QDialogSvHovISO::GetIcon(16)), Picture(QDialogSvHovISO::GetIcon(36))) << "mirror images";
  Choose(Combo(*dialog, "cBox_DopOboznDown"), 3);
  EXPECT_EQ(dialog->GetTextISOTemp().m_iDopZnakDown, slISOConcaveFormHovImageDown);
  Choose(Combo(*dialog, "cBox_DopOboznUp"), 3);
  EXPECT_EQ(dialog->GetTextISOTemp().m_iDopZnakUp, slISOConcaveFormHovImageUp);
}

// Rows 3 and 4 combine two sizes with a letter between them, a or z. Going from 3 to 4 turns "8a5"
// into "8z5"; going to row 0 or 1 keeps only the part before the letter, "8". An empty size stays
// empty and gains no letter.
TEST_F(IsoDialogListsTest, ASizeLetterChangeAdaptsTheMainSize) {
  const struct {
    int from;
    std::wstring size;
    int to;
    QString expected;
  } cases[] = {
      {3, L"8a5", 4, "8z5"}, {3, L"8a5", 1, "8"}, {4, L"8z5", 0, "8"}, {4, L"8z5", 3, "8a5"}, {2, L"", 3, ""},
  };
  for (const auto& c : cases) {
    // All three fields are written again for each case, because the dialog takes its starting
    // state from the record when it opens.
    Record().m_CParamHov1Up.m_iOsnZnak = slISOAngleHov;
    Record().m_CParamHov1Up.m_iSymbolUglHov = c.from;
    Record().m_CParamHov1Up.m_sOsnRazmer = c.size;
    auto dialog = Open();
    Choose(Combo(*dialog, "cBox_SimvUp1"), c.to);
    EXPECT_EQ(Field(*dialog, "cBox_RazmUp1")->currentText(), c.expected) << c.from << " -> " << c.to;
    // The adapted size has to reach the working record as well as the field, otherwise OK would
    // write back the old text.
    EXPECT_EQ(dialog->GetTextISOTemp().m_CParamHov1Up.m_sOsnRazmer, c.expected.toStdWString());
    EXPECT_EQ(dialog->GetTextISOTemp().m_CParamHov1Up.m_iSymbolUglHov, c.to);
  }
}

// The input rule of the main size depends on the chosen letter: with slISOSymbDepthThickHov the
// form "8a5" is allowed and "8z5" is not. TypeText goes through the validator, so the wrong letter
// never shows up in full.
TEST_F(IsoDialogListsTest, AMainSizeWithLetterIsKeptAsTyped) {
  Record().m_CParamHov1Up.m_iOsnZnak = slISOAngleHov;
  Record().m_CParamHov1Up.m_iSymbolUglHov = slISOSymbDepthThickHov;
  auto dialog = Open();
  QComboBoxSL* size = Field(*dialog, "cBox_RazmUp1");
  TypeText(size, "8a5");
  EXPECT_EQ(size->currentText(), "8a5");
  EXPECT_EQ(dialog->GetTextISOTemp().m_CParamHov1Up.m_sOsnRazmer, L"8a5");
  TypeText(size, "8z5");
  EXPECT_NE(size->currentText(), "8z5") << "the other letter is refused";
}

}  // namespace
}  // namespace seamline::test
