// The lines of the ISO designation dialog: identification lines, leader variants, the arrow
// kind, the seam between two lettered points and the schematic painted in the dialog.
#include <QButtonGroup>
#include <QPainter>
#include <QPainterPath>

#include "QDialogSvHovISO.h"
#include "ui_QDialogSvHovISO.h"

namespace {

// Handles the line and point controls of the dialog and paints its schematic of the reference
// line, tail and leader. The slots store their choice in textISOTemp_ and refresh the preview;
// paintEvent reads the same record together with the geometry and visibility of the form's line
// widgets. For lettered points, the chosen alphabet fills the start list, and the start letter in
// turn determines the end list. The record is therefore read back from the lists after they are
// filled.
struct Alphabet {
  wchar_t first;
  wchar_t last;
};
// The row number is the index in the alphabet list of the form, so both must keep the same order.
// The last two rows are the Cyrillic capitals and small letters, 32 each; Ё and ё lie outside
// these code ranges.
constexpr Alphabet kAlphabets[] = {{L'A', L'Z'}, {L'a', L'z'}, {L'\x0410', L'\x042F'}, {L'\x0430', L'\x044F'}};
constexpr int kAlphabetCount = 4;

// The first button wins if both are checked, so the pair has to be made exclusive by
// ShowDashedLines before this is called.
int IdentifLineOf(const QPushButton* first, const QPushButton* second) {
  if (first->isChecked()) return slISOIdentifLineUp;
  return second->isChecked() ? slISOIdentifLineDown : slISOIdentifLineNo;
}

// Zero stands for "no letter" in the record, and an empty list entry yields it.
wchar_t FirstLetter(const QString& text) { return text.isEmpty() ? 0 : static_cast<wchar_t>(text.at(0).unicode()); }

}  // namespace

// ---------------------------------------------------------------- identification lines

void QDialogSvHovISO::ShowDashedLines(QPushButton* pButton, QPushButton* pCheck1, QPushButton* pCheck2,
                                      QLabel* pSTatic1, QLabel* pSTatic2, bool bEnableZnakLine) {
  // The other button is released only when the clicked one has just been switched on. Switching a
  // button off leaves both off, which is how "no line" is chosen.
  if (pButton == pCheck1 && pCheck1->isChecked())
    pCheck2->setChecked(false);
  else if (pButton == pCheck2 && pCheck2->isChecked())
    pCheck1->setChecked(false);
  pSTatic1->setVisible(pCheck1->isChecked());
  pSTatic2->setVisible(pCheck2->isChecked());
  if (bEnableZnakLine) {
    const bool line = pCheck1->isChecked() || pCheck2->isChecked();
    ui->cBox_Obozn->setVisible(!line);
    if (line) {
      // A symbol centred on the line and an identification line exclude each other, so the symbol
      // goes back to the first entry. Qt reports an index change only if the index differs, so the
      // handler is called directly to cover a list already at 0.
      ui->cBox_Obozn->setCurrentIndex(0);
      OnBoxObozn(QString());
    }
  }
  UpdateViewProsmotrObozn();
}

void QDialogSvHovISO::OnLine() {
  ShowDashedLines(qobject_cast<QPushButton*>(sender()), ui->pB_LineUp1, ui->pB_LineDown1, ui->hov1Label_2,
                  ui->hov1Label_3, true);
  // Read after ShowDashedLines has settled the pair. If the upper line was on and the lower is
  // clicked, both are checked at first and the upper would be stored; afterwards only the lower is
  // checked. The second refresh shows the value stored here.
  textISOTemp_.m_iIdentifLine = IdentifLineOf(ui->pB_LineUp1, ui->pB_LineDown1);
  UpdateViewProsmotrObozn();
}

void QDialogSvHovISO::OnLineUp() {
  ShowDashedLines(qobject_cast<QPushButton*>(sender()), ui->pB_LineUp2, ui->pB_LineUp2Down, ui->hov2Label_1,
                  ui->hov1Label_1, false);
  textISOTemp_.m_iIdentifLineUp = IdentifLineOf(ui->pB_LineUp2, ui->pB_LineUp2Down);
  UpdateViewProsmotrObozn();
}

void QDialogSvHovISO::OnLineDown() {
  ShowDashedLines(qobject_cast<QPushButton*>(sender()), ui->pB_LineDown2Up, ui->pB_LineDown2, ui->hov1Label_4,
                  ui->hov2Label_2, false);
  textISOTemp_.m_iIdentifLineDown = IdentifLineOf(ui->pB_LineDown2Up, ui->pB_LineDown2);
  UpdateViewProsmotrObozn();
}

// ---------------------------------------------------------------- variant and arrow

void QDialogSvHovISO::OnVariant(int iVariant) {
  textISOTemp_.m_iLineNoteOption = iVariant;
  // The separate lines of the second seams belong to these two variants and appear only for a side
  // that has such a seam. The single-line variant hides both.
  if (iVariant == slISOLineNoteLeveled || iVariant == slISOLineNoteDisplaced) {
    ui->line_Up->setVisible(IsLineUpVisible());
    ui->line_Down->setVisible(IsLineDownVisible());
  } else if (iVariant == slISOLineNoteOne) {
    ui->line_Up->setVisible(false);
    ui->line_Down->setVisible(false);
  }
  UpdateViewProsmotrObozn();
  // The preview refresh does not cover the schematic of the dialog, which paintEvent draws from
  // the variant and the visible lines.
  update();
}

bool QDialogSvHovISO::IsLineUpVisible() const {
  // A second seam counts only on top of a first one, so the switch alone is not enough without a
  // symbol in the first seam.
  return textISOTemp_.m_CParamHov1Up.IsSymbol() && textISOTemp_.m_bSvHov2Up;
}

bool QDialogSvHovISO::IsLineDownVisible() const {
  return textISOTemp_.m_CParamHov1Down.IsSymbol() && textISOTemp_.m_bSvHov2Down;
}

void QDialogSvHovISO::OnStrelka(int index) {
  textISOTemp_.m_iTypeStrelka = index;
  UpdateViewProsmotrObozn();
}

// ---------------------------------------------------------------- seam between points

void QDialogSvHovISO::OnPointToPoint() {
  textISOTemp_.m_bPointHov = ui->hovgGoupBox->isChecked();
  // Both letters are reset first, so switching the group off leaves no letters behind in the
  // record.
  textISOTemp_.m_wcPoitStart = 0;
  textISOTemp_.m_wcPoitEnd = 0;
  if (textISOTemp_.m_bPointHov) {
    textISOTemp_.m_wcPoitStart = FirstLetter(ui->cBox_Point1->currentText());
    textISOTemp_.m_wcPoitEnd = FirstLetter(ui->cBox_Point2->currentText());
  }
  UpdateViewProsmotrObozn();
}

void QDialogSvHovISO::OnListSymbol(int) {
  // The old letters belong to the previous alphabet. After the reset the lists start afresh:
  // choosing the small Latin letters gives a as start and b as end.
  textISOTemp_.m_wcPoitStart = 0;
  textISOTemp_.m_wcPoitEnd = 0;
  wchar_t first = 0, last = 0;
  GetSymbolsSpisokPoint(first, last);
  LoadSpisokPointHov(true, first, last);
  UpdateViewProsmotrObozn();
}

void QDialogSvHovISO::GetSymbolsSpisokPoint(wchar_t& wcStart, wchar_t& wcEnd) {
  const int index = ui->comboBox->currentIndex();
  // No selection (-1) or an index beyond the table falls back to the Latin capitals.
  const Alphabet& alphabet = kAlphabets[index > 0 && index < kAlphabetCount ? index : 0];
  wcStart = alphabet.first;
  wcEnd = alphabet.last;
}

void QDialogSvHovISO::OnPointStart(QString text) {
  textISOTemp_.m_wcPoitStart = FirstLetter(text);
  textISOTemp_.m_wcPoitEnd = FirstLetter(ui->cBox_Point2->currentText());
  wchar_t first = 0, last = 0;
  GetSymbolsSpisokPoint(first, last);
  LoadSpisokPointHov(false, first, last);
  UpdateViewProsmotrObozn();
}

void QDialogSvHovISO::OnPointEnd(QString text) {
  textISOTemp_.m_wcPoitEnd = FirstLetter(text);
  UpdateViewProsmotrObozn();
}

void QDialogSvHovISO::LoadSpisokPointHov(bool bLoadStart, wchar_t wcStart, wchar_t wcEnd) {
  // While the dialog is being initialised, the stored start letter determines the alphabet,
  // overriding the range passed in. A stored d lies in row 1, so a to z is loaded and the alphabet
  // list is set to match. Without a stored letter, row 0 is selected and the passed range stays.
  if (m_bInitDialog) {
    int alphabet = 0;
    for (int i = 1; i < kAlphabetCount; ++i) {
      if (textISOTemp_.m_wcPoitStart >= kAlphabets[i].first && textISOTemp_.m_wcPoitStart <= kAlphabets[i].last) {
        alphabet = i;
        wcStart = kAlphabets[i].first;
        wcEnd = kAlphabets[i].last;
      }
    }
    ui->comboBox->setCurrentIndex(alphabet);
  }
  if (bLoadStart) {
    ui->cBox_Point1->clear();
    for (wchar_t letter = wcStart; letter <= wcEnd; ++letter)
      ui->cBox_Point1->addItem(QIcon(), QString(QChar(static_cast<char16_t>(letter))));
    const int start = ui->cBox_Point1->findText(QString(QChar(static_cast<char16_t>(textISOTemp_.m_wcPoitStart))));
    if (textISOTemp_.m_wcPoitStart != 0 && start >= 0) ui->cBox_Point1->setCurrentIndex(start);
  }
  if (ui->cBox_Point1->currentIndex() < 0) ui->cBox_Point1->setCurrentIndex(0);
  // The letter is taken back from the list, so that the record holds what is shown even when the
  // stored one was not found.
  textISOTemp_.m_wcPoitStart = FirstLetter(ui->cBox_Point1->currentText());
  ui->cBox_Point2->clear();
  // The start letter is left out, so a seam cannot end where it begins: with start A the list runs
  // from B to Z.
  for (wchar_t letter = wcStart; letter <= wcEnd; ++letter)
    if (letter != textISOTemp_.m_wcPoitStart)
      ui->cBox_Point2->addItem(QIcon(), QString(QChar(static_cast<char16_t>(letter))));
  int end = 0;
  // The stored end letter is looked up only during initialisation; otherwise, or if it is not in
  // the list, the first remaining letter is taken.
  if (m_bInitDialog && textISOTemp_.m_wcPoitEnd != 0) {
    end = ui->cBox_Point2->findText(QString(QChar(static_cast<char16_t>(textISOTemp_.m_wcPoitEnd))));
    if (end < 0) end = 0;
  }
  ui->cBox_Point2->setCurrentIndex(end);
  textISOTemp_.m_wcPoitEnd = FirstLetter(ui->cBox_Point2->currentText());
}

// ---------------------------------------------------------------- schematic

void QDialogSvHovISO::paintEvent(QPaintEvent*) {
  const int variant = textISOTemp_.m_iLineNoteOption;
  // The comparison relies on the variant constants being consecutive from slISOLineNoteOne to
  // slISOLineNoteDisplaced.
  if (variant < slISOLineNoteOne || variant > slISOLineNoteDisplaced) return;
  const QRect L = ui->line->geometry(), F = ui->frame->geometry();
  const QRect U = ui->line_Up->geometry(), D = ui->line_Down->geometry();
  const bool upVisible = ui->line_Up->isVisible(), downVisible = ui->line_Down->isVisible();
  QPainterPath path;
  if (!textISOTemp_.m_sSposob_TT.empty()) {
    // QRect::right() is left + width - 1, so 1 is added to reach the true edge: left 10 and width
    // 100 give 109, and the fork starts at 110.
    path.moveTo(L.right() + 1, L.top());
    path.lineTo(F.left(), F.bottom());
    path.moveTo(L.right() + 1, L.top());
    path.lineTo(F.left(), F.top());
    ui->frame->setVisible(textISOTemp_.m_bRamkaSposob_TT);
  }
  const QPointF P(L.left(), L.bottom());
  path.moveTo(P);
  if (variant == slISOLineNoteLeveled) {
    // The path goes to the upper line and back to P, so that the lower branch starts from the
    // reference line too. The leader drawn later continues from wherever the path ends here.
    if (upVisible) {
      path.lineTo(U.left(), U.bottom());
      path.lineTo(P);
    }
    if (downVisible) path.lineTo(D.left(), D.bottom());
  } else if (variant == slISOLineNoteDisplaced) {
    if (upVisible) {
      path.moveTo(L.left(), L.bottom() - 1);
      path.lineTo(L.left() - 8, L.bottom() - 1);
    }
    if (downVisible) {
      path.moveTo(D.left(), D.bottom() - 1);
      // The lower extension is longer when the upper line is shown, 16 pixels instead of 10,
      // against 8 for the reference line.
      path.lineTo(D.left() - (upVisible ? 16 : 10), D.bottom() - 1);
    }
    // The extensions moved the current point, so the start of the leader is set again, at the
    // upper line if it is visible.
    path.moveTo(upVisible ? QPointF(U.left(), U.bottom()) : P);
  }
  const QPointF E(pointEnd_);
  path.lineTo(E);
  path.lineTo(E.x() - 4, E.y() - 15);
  // Back to the tip, so that the second stroke of the arrowhead starts there and not at the end of
  // the first.
  path.moveTo(E);
  path.lineTo(E.x() + 10, E.y() - 14);
  QPainter painter(this);
  painter.drawPath(path);
}
