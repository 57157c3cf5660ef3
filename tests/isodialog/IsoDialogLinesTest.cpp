// Leader variants, identification lines, point letters and the arrow of the ISO designation
// dialog, and the schematic it paints.
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QTextEdit>

#include "IsoDialogFixture.h"

namespace seamline::test {
namespace {

// Each test writes a starting state into Record(), opens the dialog and clicks its buttons, then
// compares GetTextISOTemp with what is visible. Visibility is meaningful only because Open shows
// the window: the children of a hidden window report isVisible() as false.
class IsoDialogLinesTest : public IsoDialogTest {
 protected:
  static QLabel* Label(QDialogSvHovISO& dialog, const char* name) { return Find<QLabel>(dialog, name); }
  static QString Letter(wchar_t letter) { return QString(QChar(static_cast<char16_t>(letter))); }
};

// The valid stored values are 0 to 2, one less than the number in the button's name, so 2 checks
// pB_Variant3. Others, below or above, fall back to the first variant in the working record too.
TEST_F(IsoDialogLinesTest, AVariantOutsideTheListChecksTheFirst) {
  for (int stored : {-1, 3, 77}) {
    Record().m_iLineNoteOption = stored;
    // The record is read when the dialog is created, so each stored value needs a new dialog.
    auto dialog = Open();
    EXPECT_TRUE(Button(*dialog, "pB_Variant1")->isChecked()) << stored;
    EXPECT_EQ(dialog->GetTextISOTemp().m_iLineNoteOption, slISOLineNoteOne);
    EXPECT_FALSE(Find<QWidget>(*dialog, "line_Up")->isVisible());
  }
  Record().m_iLineNoteOption = 2;
  auto dialog = Open();
  EXPECT_TRUE(Button(*dialog, "pB_Variant3")->isChecked());
  Button(*dialog, "pB_Variant2")->click();
  EXPECT_EQ(dialog->GetTextISOTemp().m_iLineNoteOption, slISOLineNoteLeveled);
}

// The centred symbol and an identification line of seam one exclude each other. Setting a line
// hides cBox_Obozn, returns it to row 0 and clears the stored value; removing the line brings the
// list back.
TEST_F(IsoDialogLinesTest, TheIdentificationLineOfSeamOneHidesTheCentredSymbol) {
  Record().m_iDopZnakIdentifLine = slISOPointHov;
  Record().m_iIdentifLine = slISOIdentifLineDown;
  auto dialog = Open();
  EXPECT_EQ(dialog->GetTextISOTemp().m_iDopZnakIdentifLine, 0) << "a line below clears the centred symbol";
  EXPECT_TRUE(Button(*dialog, "pB_LineDown1")->isChecked());
  EXPECT_FALSE(Combo(*dialog, "cBox_Obozn")->isVisible());
  // A click on the checked button releases it, which leaves seam one without a line.
  Button(*dialog, "pB_LineDown1")->click();
  EXPECT_TRUE(Combo(*dialog, "cBox_Obozn")->isVisible());
  Choose(Combo(*dialog, "cBox_Obozn"), 2);
  EXPECT_EQ(dialog->GetTextISOTemp().m_iDopZnakIdentifLine, slISOPointHov);
  Button(*dialog, "pB_LineDown1")->click();
  // The upper line replaces the lower one: this click also releases pB_LineDown1.
  Button(*dialog, "pB_LineUp1")->click();
  EXPECT_FALSE(Button(*dialog, "pB_LineDown1")->isChecked());
  EXPECT_TRUE(Label(*dialog, "hov1Label_2")->isVisible());
  EXPECT_FALSE(Label(*dialog, "hov1Label_3")->isVisible());
  EXPECT_FALSE(Combo(*dialog, "cBox_Obozn")->isVisible());
  EXPECT_EQ(Combo(*dialog, "cBox_Obozn")->currentIndex(), 0);
  EXPECT_EQ(dialog->GetTextISOTemp().m_iDopZnakIdentifLine, 0);
  EXPECT_EQ(dialog->GetTextISOTemp().m_iIdentifLine, slISOIdentifLineUp);
}

// The alphabet list has Latin capitals in row 0, Latin small letters in row 1 and Cyrillic
// capitals in row 2. At opening the alphabet is derived from the stored letters, so the Cyrillic
// pair selects row 2.
TEST_F(IsoDialogLinesTest, ThePointLettersFollowTheAlphabet) {
  Record().m_bPointHov = true;
  Record().m_wcPoitStart = L'\x041A';
  Record().m_wcPoitEnd = L'\x0420';
  auto dialog = Open();
  EXPECT_EQ(Combo(*dialog, "comboBox")->currentIndex(), 2);
  EXPECT_EQ(Combo(*dialog, "cBox_Point1")->currentText(), Letter(L'\x041A'));
  EXPECT_EQ(Combo(*dialog, "cBox_Point2")->currentText(), Letter(L'\x0420'));
  EXPECT_EQ(Combo(*dialog, "cBox_Point1")->count(), 32);

  // A new alphabet cannot keep the old letters, so both ends restart at its first two, a and b.
  Choose(Combo(*dialog, "comboBox"), 1);
  EXPECT_EQ(dialog->GetTextISOTemp().m_wcPoitStart, L'a');
  EXPECT_EQ(dialog->GetTextISOTemp().m_wcPoitEnd, L'b');

  Choose(Combo(*dialog, "comboBox"), 0);
  // The end list leaves out the start letter: without A, 25 of the 26 letters remain, from B in
  // row 0 to Z in row 24.
  Choose(Combo(*dialog, "cBox_Point1"), 0);
  QComboBox* end = Combo(*dialog, "cBox_Point2");
  ASSERT_EQ(end->count(), 25);
  EXPECT_EQ(end->itemText(0), "B");
  EXPECT_EQ(end->itemText(24), "Z");
  EXPECT_EQ(end->currentText(), "B");
  // Row 3 counts in the shortened list B, C, D, E and so gives E.
  Choose(end, 3);
  EXPECT_EQ(dialog->GetTextISOTemp().m_wcPoitEnd, L'E');
  // Row 4 counts in the full start list A to E and gives E as well. The end list now lacks E and
  // begins with A again, which becomes the end letter.
  Choose(Combo(*dialog, "cBox_Point1"), 4);
  EXPECT_EQ(dialog->GetTextISOTemp().m_wcPoitStart, L'E');
  EXPECT_EQ(dialog->GetTextISOTemp().m_wcPoitEnd, L'A') << "a new start letter resets the end letter";
}

TEST_F(IsoDialogLinesTest, ThePointSeamAndTheArrowAreStored) {
  Record().m_iTypeStrelka = 9;  // no such arrow: nothing selected
  auto dialog = Open();
  EXPECT_EQ(Combo(*dialog, "cBox_Strelka")->currentIndex(), -1);
  auto* points = Find<QGroupBox>(*dialog, "hovgGoupBox");
  points->setChecked(true);
  // setChecked() emits toggled but not clicked, so the signal of a user's click is sent by hand.
  emit points->clicked(true);
  EXPECT_TRUE(dialog->GetTextISOTemp().m_bPointHov);
  EXPECT_EQ(dialog->GetTextISOTemp().m_wcPoitStart, L'A');
  EXPECT_EQ(dialog->GetTextISOTemp().m_wcPoitEnd, L'B');
  // Row 2 stores slTypeStrelkaL.
  Choose(Combo(*dialog, "cBox_Strelka"), 2);
  EXPECT_EQ(dialog->GetTextISOTemp().m_iTypeStrelka, slTypeStrelkaL);
}

// Ticking seam two does not by itself show the second reference line; a click on a variant button
// does, even on the variant already chosen. Only the upper line appears, as seam two is on above
// alone.
TEST_F(IsoDialogLinesTest, SecondReferenceLinesFollowOnlyAVariantClick) {
  Record().m_CParamHov1Up.m_iOsnZnak = slISOAngleHov;
  auto dialog = Open();
  Button(*dialog, "pB_Variant2")->click();
  EXPECT_FALSE(Find<QWidget>(*dialog, "line_Up")->isVisible());
  Find<QCheckBox>(*dialog, "ckBoxHovUp2")->click();
  EXPECT_FALSE(Find<QWidget>(*dialog, "line_Up")->isVisible()) << "not before the next variant click";
  Button(*dialog, "pB_Variant2")->click();
  EXPECT_TRUE(Find<QWidget>(*dialog, "line_Up")->isVisible());
  EXPECT_FALSE(Find<QWidget>(*dialog, "line_Down")->isVisible());
}

// Checks the painted schematic through pixels, as its strokes are no widgets that could be
// queried. Variant 1 drops the connection to the second line but keeps the tail, which goes only
// with its text.
TEST_F(IsoDialogLinesTest, VariantZerosSchematicIsTheReferenceLineConnectionOnly) {
  Record().m_CParamHov1Up.m_iOsnZnak = slISOAngleHov;
  Record().m_CParamHov2Up.m_iOsnZnak = slISOAngleHov;
  Record().m_bSvHov2Up = true;
  Record().m_sSposob_TT = L"135";
  Record().m_iLineNoteOption = 1;
  auto dialog = Open();
  // Whether the schematic passes at the point (within a pixel).
  const auto dark = [&dialog](QPoint point) {
    const QImage picture = dialog->grab().toImage();
    // Looks at the 3 by 3 pixels around the point, so a stroke that lies one pixel off through
    // rounding still counts. Lightness runs from 0 to 255, and less than 128 is taken as dark.
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        if (picture.pixelColor(point + QPoint(dx, dy)).lightness() < 128) return true;
    return false;
  };
  // The positions are read while the leveled variant shows all three widgets. The points stay
  // fixed afterwards, so the later checks look at the same spots.
  const QRect line = Find<QWidget>(*dialog, "line")->geometry();
  const QRect lineUp = Find<QWidget>(*dialog, "line_Up")->geometry();
  const QRect frame = Find<QWidget>(*dialog, "frame")->geometry();
  // The vertical connection of the leveled variant, between the two reference lines.
  const QPoint connection(line.left(), (line.bottom() + lineUp.bottom()) / 2);
  // Lies midway between the right end of the reference line and the left edge of the frame, one
  // pixel further right. With edges at 300 and 320, x is 311.
  const QPoint fork((line.right() + frame.left()) / 2 + 1, (line.top() + frame.top()) / 2);
  EXPECT_TRUE(dark(connection));
  EXPECT_TRUE(dark(fork));
  Button(*dialog, "pB_Variant1")->click();
  EXPECT_FALSE(dark(connection));
  EXPECT_FALSE(Find<QWidget>(*dialog, "line_Up")->isVisible());
  // Emptying the text also disables the frame's check box, as there is nothing left to frame.
  Find<QTextEdit>(*dialog, "textEdit")->clear();
  EXPECT_FALSE(Find<QCheckBox>(*dialog, "ckBox_Snoska")->isEnabled());
  EXPECT_FALSE(dark(fork)) << "no tail without a tail text";
}

}  // namespace
}  // namespace seamline::test
