// The enable rules of the ISO designation dialog, re-derived after every change, and the check
// of the whole designation before it is written back or saved as a template.
#include <QAbstractItemView>
#include <QStandardItemModel>

#include "QComboBoxSL.h"
#include "QDialogSvHovISO.h"
#include "SLHelpers.h"
#include "WeldSymbolsQuestion.h"
#include "ui_QDialogSvHovISO.h"

namespace {

// Both sets hold symbol values as stored in the combos' item data, not row numbers. Zero is in
// neither, so a combo without a selection fails both tests.
constexpr int kSizeInSymbol[] = {1, 2, 21, 46, 47, 48, 49};
constexpr int kAngleInSymbol[] = {3, 4, 5, 7, 22, 23, 24, 26};
// The fillet has one value per side, so callers pass the one that fits, while the spot value is
// the same above and below.
constexpr int kFilletUp = slISOAngleHov;
constexpr int kFilletDown = slISOAngleHovImageDown;
constexpr int kSpot = slISOPointHov;
// This is a row of the size letter combo, unlike the three symbol values before it.
constexpr int kLetterSpot = slISOSymbDiameterRelief;

template <size_t N>
bool Contains(const int (&set)[N], int value) {
  for (int item : set)
    if (item == value) return true;
  return false;
}

// A null combo and a combo without a current row both give 0.
int CurrentSymbol(QComboBox* combo) { return combo && combo->currentIndex() >= 0 ? combo->currentData().toInt() : 0; }

}  // namespace

bool QDialogSvHovISO::IsRazmerToObozn(QComboBox* pCombo) { return Contains(kSizeInSymbol, CurrentSymbol(pCombo)); }

bool QDialogSvHovISO::IsAnglWidthToObozn(QComboBox* pCombo) {
  return Contains(kAngleInSymbol, CurrentSymbol(pCombo));
}

// With bCurSel the combo goes back to row 0, which is the entry without a symbol in the joint and
// supplementary lists.
void QDialogSvHovISO::EnableCBObozn(QComboBox* pCombo, bool bEnable, bool bCurSel) {
  if (!pCombo) return;
  pCombo->setEnabled(bEnable);
  if (bCurSel) pCombo->setCurrentIndex(0);
}

// The counterpart for parameter values: a reset selects the empty text instead of row 0.
void QDialogSvHovISO::EnableCBParam(QComboBox* pCombo, bool bEnable, bool bCurSel) {
  if (!pCombo) return;
  pCombo->setEnabled(bEnable);
  if (bCurSel) FindSelectStrComboBox(pCombo, std::wstring(), true);
}

// ---------------------------------------------------------------- the rule set

void QDialogSvHovISO::EnableAll() {
  // The order of the steps matters, because later ones read what earlier ones have cleared. The
  // centred symbol removes the symbols of seams 1, EnableHov1 may then switch seams 2 off,
  // EnableHov2 empties those, and EnableSide finally asks which symbols are left.
  CTextOboznSvHovISO& text = textISOTemp_;
  // The frame belongs to the text in m_sSposob_TT, so without text the flag, the check mark and
  // the choice itself go together.
  if (text.m_sSposob_TT.empty()) {
    text.m_bRamkaSposob_TT = false;
    ui->ckBox_Snoska->setChecked(false);
  }
  ui->ckBox_Snoska->setEnabled(!text.m_sSposob_TT.empty());

  const bool centred = !text.IsNoDopZnakIdentifLine();
  // A centred symbol excludes joint symbols in seams 1, so both are removed from the record and
  // their combos are locked on row 0.
  if (centred) {
    text.m_CParamHov1Up.m_iOsnZnak = slISONoSymbol;
    text.m_CParamHov1Down.m_iOsnZnak = slISONoSymbol;
  }
  EnableCBObozn(ui->cBox_OboznUp1, !centred, centred);
  EnableCBObozn(ui->cBox_OboznDown1, !centred, centred);

  EnableSizeInSymbol(ui->cBox_OboznUp1, ui->cBox_RazmUp1, ui->pB_21Up, text.m_CParamHov1Up.m_bSetRazmOsnZnak);
  EnableSizeInSymbol(ui->cBox_OboznDown1, ui->cBox_RazmDown1, ui->pB_21Down,
                     text.m_CParamHov1Down.m_bSetRazmOsnZnak);
  // EnableHov1 comes before EnableHov2 because it can clear m_bSvHov2Up and m_bSvHov2Down, which
  // decide whether a seam 2 stays.
  EnableHov1();
  EnableHov2();
  EnableAngleInSymbol(true);
  EnableAngleInSymbol(false);
  // A centred symbol keeps the upper side in use even without a seam symbol there; the lower side
  // needs a symbol of its own.
  EnableSide(true, text.m_CParamHov1Up.IsSymbol() || centred || text.m_CParamHov2Up.IsSymbol());
  EnableSide(false, text.m_CParamHov1Down.IsSymbol() || text.m_CParamHov2Down.IsSymbol());
}

// The button needs both a symbol from kSizeInSymbol and a size text. When both are present the
// user's earlier choice is kept; otherwise the flag, passed by reference from the record, is
// cleared along with the button.
void QDialogSvHovISO::EnableSizeInSymbol(QComboBox* symbol, QComboBoxSL* size, QPushButton* button, bool& flag) {
  if (IsRazmerToObozn(symbol) && !size->currentText().isEmpty()) {
    button->setEnabled(true);
    return;
  }
  flag = false;
  button->setChecked(false);
  button->setEnabled(false);
}

void QDialogSvHovISO::EnableAngleInSymbol(bool bUp) {
  CTextOboznSvHovISO& text = textISOTemp_;
  const CParamOboznSvHovISO& seam1 = bUp ? text.m_CParamHov1Up : text.m_CParamHov1Down;
  const bool seam2On = bUp ? text.m_bSvHov2Up : text.m_bSvHov2Down;
  // Seam 2 decides only when it is switched on and seam 1 has a symbol too; in the other cases the
  // symbol of seam 1 is tested.
  QComboBox* symbol = seam2On && seam1.IsSymbol() ? (bUp ? ui->cBox_OboznUp2 : ui->cBox_OboznDown2)
                                                  : (bUp ? ui->cBox_OboznUp1 : ui->cBox_OboznDown1);
  QPushButton* button = bUp ? ui->pB_5Up : ui->pB_5Down;
  const int supplementary = bUp ? text.m_iDopZnakUp : text.m_iDopZnakDown;
  // A supplementary symbol on the same side rules out the angle inside the symbol, whatever the
  // joint symbol is.
  if (IsAnglWidthToObozn(symbol) && supplementary == slISONoSymbolDop) {
    button->setEnabled(true);
    return;
  }
  (bUp ? text.m_bSetAngl_widthUp : text.m_bSetAngl_widthDown) = false;
  button->setChecked(false);
  button->setEnabled(false);
}

// An unused side is emptied in the record as well as in the controls, so the two agree even where
// resetting a combo changes nothing and sends no signal.
void QDialogSvHovISO::EnableSide(bool bUp, bool inUse) {
  if (!inUse) {
    (bUp ? textISOTemp_.m_iDopZnakUp : textISOTemp_.m_iDopZnakDown) = slISONoSymbolDop;
    (bUp ? textISOTemp_.m_sAngl_widthUp : textISOTemp_.m_sAngl_widthDown).clear();
    (bUp ? textISOTemp_.m_sHerohUp : textISOTemp_.m_sHerohDown).clear();
  }
  EnableCBObozn(bUp ? ui->cBox_DopOboznUp : ui->cBox_DopOboznDown, inUse, !inUse);
  EnableCBParam(bUp ? ui->cBox_AngleUp : ui->cBox_AngleDown, inUse, !inUse);
  EnableCBParam(bUp ? ui->cBox_HerUp : ui->cBox_HerDown, inUse, !inUse);
  (bUp ? ui->pB_AnglUp : ui->pB_AnglDown)->setEnabled(inUse);
  (bUp ? ui->pB_HerUp : ui->pB_HerDown)->setEnabled(inUse);
}

// ---------------------------------------------------------------- seams 1

void QDialogSvHovISO::EnableHov1() {
  CTextOboznSvHovISO& text = textISOTemp_;
  const bool centred = !text.IsNoDopZnakIdentifLine();
  const bool input2 = text.IsInput2UpDownHov();
  const SeamControls up = Seam(true, 1);
  const SeamControls down = Seam(false, 1);

  bool open = up.seam->IsSymbol();
  // The upper row also opens without a symbol of its own when a centred symbol is set or
  // IsInput2UpDownHov holds. Its values can then be entered, but the intermittent mark is taken
  // off and stays disabled below, since that needs a symbol in the seam.
  if (!open && (centred || input2)) {
    open = true;
    up.intermittent->setChecked(false);
  }
  // Closing seam 1 also switches off seam 2 above it, so a second seam cannot remain without an
  // open first one.
  if (!open) {
    up.seam->Init();
    text.m_bSvHov2Up = false;
    ui->ckBoxHovUp2->setChecked(false);
    up.intermittent->setChecked(false);
    up.sizeInSymbol->setChecked(false);
  }
  for (QComboBoxSL* combo : {up.size, up.count, up.length, up.pitch}) EnableCBParam(combo, open, !open);
  ui->ckBoxHovUp2->setEnabled(open);
  up.intermittent->setEnabled(open && up.seam->IsSymbol());
  EnableSeam1Letter(up, text.m_iDopZnakIdentifLine == kSpot, kFilletUp);

  // The centred symbol does not open the lower row: with only a centred symbol set, the upper
  // values are enabled and the lower ones are reset.
  const bool openDown = down.seam->IsSymbol() || input2;
  if (!openDown) {
    down.seam->Init();
    text.m_bSvHov2Down = false;
    ui->ckBoxHovDown2->setChecked(false);
    down.intermittent->setChecked(false);
    down.sizeInSymbol->setChecked(false);
  }
  for (QComboBoxSL* combo : {down.size, down.count, down.length, down.pitch})
    EnableCBParam(combo, openDown, !openDown);
  ui->ckBoxHovDown2->setEnabled(openDown);
  down.intermittent->setEnabled(openDown);
  EnableSeam1Letter(down, false, kFilletDown);
}

// The size letter of a seam: offered for a fillet or spot symbol (above also for a centred spot).
void QDialogSvHovISO::EnableSeam1Letter(SeamControls seam, bool spotCentred, int fillet) {
  // The seam bundle is passed by value but holds pointers, so writes through seam.seam reach the
  // record.
  const int symbol = seam.seam->m_iOsnZnak;
  bool emptied = false;
  if (symbol == fillet || symbol == kSpot) {
    seam.letter->setEnabled(true);
    emptied = EnableSimvol(seam.letter, symbol == fillet, seam.seam->m_iSymbolUglHov);
  } else if (spotCentred) {
    seam.letter->setEnabled(true);
    emptied = EnableSimvol(seam.letter, false, seam.seam->m_iSymbolUglHov);
  } else {
    seam.letter->setEnabled(false);
    seam.letter->setCurrentIndex(0);
    seam.seam->m_iSymbolUglHov = slISOSymbKatetNo;
  }
  // Only the loss of a depth letter empties the size, because that text may carry the letter's a
  // or z; for other letters the number stays.
  if (!emptied) return;
  seam.size->SetCurrentStrDouble(std::wstring(), 2);
  seam.seam->m_sOsnRazmer.clear();
}

// ---------------------------------------------------------------- seams 2

void QDialogSvHovISO::EnableHov2() {
  EnableSeam2(true);
  EnableSeam2(false);
}

void QDialogSvHovISO::EnableSeam2(bool bUp) {
  CTextOboznSvHovISO& text = textISOTemp_;
  const SeamControls seam = Seam(bUp, 2);
  const bool on = bUp ? text.m_bSvHov2Up : text.m_bSvHov2Down;
  // A seam that is on but has no symbol is reset too. Its symbol combo stays enabled so that one
  // can be chosen, while the remaining fields wait for the symbol.
  if (!on || !seam.seam->IsSymbol()) seam.seam->Init();
  if (!on) seam.intermittent->setChecked(false);
  EnableCBObozn(seam.symbol, on, !on);
  EnableSizeInSymbol(seam.symbol, seam.size, seam.sizeInSymbol, seam.seam->m_bSetRazmOsnZnak);
  const bool symbol = seam.seam->IsSymbol();
  EnableCBParam(seam.size, symbol, !symbol);

  // The controls of both sides are mapped to above and below here, so the rest of the method works
  // the same for either side.
  QPushButton* lineAbove = bUp ? ui->pB_LineUp2 : ui->pB_LineDown2Up;
  QPushButton* lineBelow = bUp ? ui->pB_LineUp2Down : ui->pB_LineDown2;
  QLabel* labelAbove = bUp ? ui->hov2Label_1 : ui->hov1Label_4;
  QLabel* labelBelow = bUp ? ui->hov1Label_1 : ui->hov2Label_2;
  const int variant = text.m_iLineNoteOption;
  const bool linesShown = symbol && (variant == slISOLineNoteLeveled || variant == slISOLineNoteDisplaced);
  lineAbove->setVisible(linesShown);
  lineBelow->setVisible(linesShown);
  // The buttons are unchecked when hidden, so an old choice does not return when the lines are
  // shown again.
  if (!linesShown) {
    lineAbove->setChecked(false);
    lineBelow->setChecked(false);
  }
  labelAbove->setVisible(linesShown && lineAbove->isChecked());
  labelBelow->setVisible(linesShown && lineBelow->isChecked());

  for (QComboBoxSL* combo : {seam.count, seam.length, seam.pitch}) EnableCBParam(combo, symbol, !symbol);
  seam.intermittent->setEnabled(symbol);

  const int fillet = bUp ? kFilletUp : kFilletDown;
  const int value = seam.seam->m_iOsnZnak;
  // The same letter rule as for seam 1, but without the centred spot, which concerns only the
  // upper seam 1.
  if (value == kSpot || value == fillet) {
    seam.letter->setEnabled(true);
    if (EnableSimvol(seam.letter, value == fillet, seam.seam->m_iSymbolUglHov)) {
      seam.size->SetCurrentStrDouble(std::wstring(), 2);
      seam.seam->m_sOsnRazmer.clear();
    }
    return;
  }
  seam.letter->setEnabled(false);
  seam.letter->setCurrentIndex(0);
  seam.seam->m_iSymbolUglHov = slISOSymbKatetNo;
}

bool QDialogSvHovISO::EnableSimvol(QComboBox* pCombo, bool bKatet, int& iSymbolUglHov) {
  // The old row is kept because the selection may be reset before the result is worked out. The
  // method returns true only if a depth letter was dropped, which tells the caller to empty the
  // size.
  const int index = pCombo->currentIndex();
  bool reset = false;
  // A fillet cannot keep the spot letter, and a spot cannot keep any other. With row 0 current the
  // spot case enters here too, but it changes nothing and returns false.
  if ((bKatet && index == kLetterSpot) || (!bKatet && index != kLetterSpot)) {
    reset = index == slISOSymbDepthThickHov || index == slISOSymbDepthLenHov;
    pCombo->setCurrentIndex(0);
    iSymbolUglHov = slISOSymbKatetNo;
  }
  auto* model = qobject_cast<QStandardItemModel*>(pCombo->model());
  if (!model) return reset;
  const int last = model->rowCount() - 1;
  for (int row = 1; row <= last; ++row) {
    // Row 0 is left out of the loop and stays as it was. With the six letters loaded, a fillet is
    // offered rows 1 to 4 and a spot only row 5.
    const bool offered = bKatet ? row != last : row == last;
    if (QStandardItem* item = model->item(row)) item->setEnabled(offered);
  }
  return reset;
}

// ---------------------------------------------------------------- the check before write-back

bool QDialogSvHovISO::AskIdentificationLines() {
  const CTextOboznSvHovISO& text = textISOTemp_;
  if (text.m_iLineNoteOption <= slISOLineNoteOne) return true;
  // If none of the three line settings is above zero, there is no mixture to ask about.
  if (text.m_iIdentifLine <= 0 && text.m_iIdentifLineUp <= 0 && text.m_iIdentifLineDown <= 0) return true;
  const bool seam1Without = text.m_iIdentifLine == slISOIdentifLineNo;
  // A second seam counts only if it has a symbol. For instance, a line set for seam 1 and none for
  // an upper seam 2 with a symbol leads to the question, and the answer becomes the result.
  const bool seam2UpWithout = text.m_CParamHov2Up.IsSymbol() && text.m_iIdentifLineUp == slISOIdentifLineNo;
  const bool seam2DownWithout = text.m_CParamHov2Down.IsSymbol() && text.m_iIdentifLineDown == slISOIdentifLineNo;
  if (!seam1Without && !seam2UpWithout && !seam2DownWithout) return true;
  return AskWeldQuestion(QuestionTexts({31458, 31459, 31462, 31463, 31460, 31461}));
}

// The text is a field of the record and is rewritten in place; the combo then shows the same
// string.
void QDialogSvHovISO::NormaliseField(QComboBoxSL* combo, std::wstring& text, bool bGost) {
  FormatStrParamDouble(text, bGost);
  const QSignalBlocker quiet(combo);  // the normalised text is the record's already
  combo->setCurrentText(QString::fromStdWString(text));
}

bool QDialogSvHovISO::IsValidDataObozn() {
  // The question comes first, so a refusal leaves all fields as the user typed them.
  if (!AskIdentificationLines()) return false;
  NormaliseField(ui->cBox_AngleUp, textISOTemp_.m_sAngl_widthUp, true);
  NormaliseField(ui->cBox_AngleDown, textISOTemp_.m_sAngl_widthDown, true);
  for (bool up : {true, false}) {
    const SeamControls seam = Seam(up, 1);
    NormaliseField(seam.length, seam.seam->m_sDlinaHov, true);
    NormaliseField(seam.pitch, seam.seam->m_sHagElemHov, true);
  }
  for (bool up : {true, false}) {
    for (int number : {1, 2}) {
      const SeamControls seam = Seam(up, number);
      NormaliseField(seam.size, seam.seam->m_sOsnRazmer, false);
    }
  }
  for (bool up : {true, false}) {
    const SeamControls seam = Seam(up, 2);
    NormaliseField(seam.length, seam.seam->m_sDlinaHov, true);
    NormaliseField(seam.pitch, seam.seam->m_sHagElemHov, true);
  }
  // Both checks run after the normalisation and see the rewritten strings. If one fails, the
  // dialog keeps those normalised texts.
  if (!textISOTemp_.AnalizDuim()) {
    LibMessage(30385, vtapi::vtMessageWarning, true);
    return false;
  }
  if (!textISOTemp_.AnalizDataParam()) {
    LibMessage(30386, vtapi::vtMessageWarning, true);
    return false;
  }
  return true;
}
