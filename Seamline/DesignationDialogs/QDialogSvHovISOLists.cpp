// The symbol lists of the ISO designation dialog: joint symbols above and below the reference
// line, the symbol centred on it, the supplementary symbols and the size letters.
#include <QAbstractItemView>
#include <QComboBox>

#include "CTextOboznSvHovISO.h"
#include "QComboBoxSL.h"
#include "QDialogSvHovISO.h"
#include "SLHelpers.h"
#include "ui_QDialogSvHovISO.h"
#include "DialogStyles.h"

namespace {

constexpr int kTitleSymbol = 31042;
constexpr int kTitleLetter = 30365;

// text id, value above, value below, icon above, icon below
constexpr int kJointSymbols[][5] = {
    {30008, slISONoSymbol, slISONoSymbol, 15, 15},
    {30329, slISOButtOtbHov, slISOButtOtbHovImageDown, 16, 36},
    {31435, slISOVShapedCutting, slISOVShapedCuttingImageDown, 36, 16},
    {31436, slISORoundedFlat, slISORoundedFlatImageDown, 89, 90},
    {30330, slISOButtNoEdgHov, slISOButtNoEdgHov, 17, 17},
    {30331, slISOButt2EdgHov, slISOButt2EdgHovImageDown, 18, 37},
    {30332, slISOButt1EdgHov, slISOButt1EdgHovImageDown, 19, 38},
    {30333, slISOButtW2EdgHov, slISOButtW2EdgHovImageDown, 20, 39},
    {30334, slISOButtW1EdgHov, slISOButtW1EdgHovImageDown, 21, 40},
    {30335, slISOButtCur2EdgHov, slISOButtCur2EdgHovImageDown, 22, 41},
    {30336, slISOButtCur1EdgHov, slISOButtCur1EdgHovImageDown, 23, 42},
    {30337, slISOSubcookingHov, slISOSubcookingHovImageDown, 24, 43},
    {31438, slISOCamberRoot, slISOCamberRootImageDown, 93, 94},
    {30338, slISOAngleHov, slISOAngleHovImageDown, 25, 44},
    {30339, slISOPlugHov, slISOPlugHovImageDown, 102, 103},
    {30003, slISOPointHov, slISOPointHov, 27, 27},
    {30004, slISORollerHov, slISORollerHov, 28, 28},
    {31437, slISOWeldedHairpin, slISOWeldedHairpin, 91, 91},
    {30340, slISOButtCBev2EdgHov, slISOButtCBev2EdgHovImageDown, 29, 46},
    {30341, slISOButtCBev1EdgHov, slISOButtCBev1EdgHovImageDown, 30, 47},
    {30342, slISOFaceHov, slISOFaceHovImageDown, 31, 92},
    {31439, slISOColumnSeam, slISOColumnSeamImageDown, 95, 96},
    {31440, slISOLayingNoDefined, slISOLayingNoDefined, 97, 97},
    {31441, slISORemainingLining, slISORemainingLining, 98, 98},
    {31442, slISORemovTemLining, slISORemovTemLining, 99, 99},
    {31443, slISOPlavuyushInsert, slISOPlavuyushInsert, 100, 100},
    {31444, slISOButtCuttingDef, slISOButtCuttingDef, 101, 101},
    {30343, slISONaplSurfHov, slISONaplSurfHovImageDown, 32, 48},
    {30005, slISOSurfacesHov, slISOSurfacesHov, 33, 33},
    {30006, slISOInclinedHov, slISOInclinedHov, 34, 34},
    {30007, slISODendHov, slISODendHov, 35, 35},
};

// Columns are laid out as in kJointSymbols. Only the first row has the same value and icon on both
// sides; in the others the value stored for a side belongs to that side's list, so a combo must be
// filled and searched with the same side.
constexpr int kSupplementarySymbols[][5] = {
    {30344, slISONoSymbolDop, slISONoSymbolDop, 15, 15},
    {30345, slISOFlatFormHovImageUp, slISOFlatFormHovImageDown, 49, 50},
    {30346, slISOConvexFormHovImageUp, slISOConvexFormHovImageDown, 51, 52},
    {30347, slISOConcaveFormHovImageUp, slISOConcaveFormHovImageDown, 53, 54},
    {30348, slISOSmoothEdgHovImageUp, slISOSmoothEdgHovImageDown, 55, 56},
    {31445, slISOLayingNoDefinedDopImageUp, slISOLayingNoDefinedDopImageDown, 26, 45},
    {30349, slISOProMasonryTapeImageUp, slISOProMasonryTapeImageDown, 57, 58},
    {30350, slISORemProMasonryTapeImageUp, slISORemProMasonryTapeImageDown, 59, 60},
};

// The centred list: one value and one icon for both sides.
constexpr int kCentredSymbols[][5] = {
    {30008, 0, 0, 15, 15},
    {31446, slISODividerIdentifLine, slISODividerIdentifLine, 104, 104},
    {30003, slISOPointHov, slISOPointHov, 27, 27},
    {30004, slISORollerHov, slISORollerHov, 28, 28},
    {30005, slISOSurfacesHov, slISOSurfacesHov, 33, 33},
    {30006, slISOInclinedHov, slISOInclinedHov, 34, 34},
    {30007, slISODendHov, slISODendHov, 35, 35},
};

// These are text ids only. The row number itself is what the record keeps in m_iSymbolUglHov and
// what ReplaceStrOsnRazmer and EnableSimvol compare with the slISOSymb constants, so reordering
// the rows changes the meaning of stored letters. The last row has a special role in EnableSimvol.
constexpr int kSizeLetters[] = {30351, 30352, 30353, 30354, 30355, 30356};

// Takes the table by reference so that its length comes from the type, for example 8 for
// kSupplementarySymbols. AddSymbolEntries receives only a pointer to the first row and needs this
// number beside it.
template <size_t N>
constexpr int Count(const int (&)[N][5]) {
  return static_cast<int>(N);
}

// Runs after the rows are added, so that the size hint can take them into account.
void WidenDropDown(QComboBox* qCB) { qCB->view()->setMinimumWidth(qCB->minimumSizeHint().width() + 10); }

}  // namespace

QIcon QDialogSvHovISO::GetIcon(unsigned uconId) {
  return QIcon(QStringLiteral(":/images/res/icon%1.ico").arg(uconId));
}

// Appends one row per table entry and stores the symbol value of the requested side as item data,
// which is how the other methods recognise a row. The joint entry 30329 gets icon 16 for the upper
// side and icon 36 for the lower one. Existing rows are not cleared, so filling the same combo
// twice would double the list.
void QDialogSvHovISO::AddSymbolEntries(QComboBox* qCB, const int (*entries)[5], int count, bool bUp, int iIdSel) {
  for (int i = 0; i < count; ++i) {
    const int* entry = entries[i];
    qCB->addItem(GetIcon(static_cast<unsigned>(bUp ? entry[3] : entry[4])), QStringLiteral("   ") + QLoadStr(entry[0]),
                 bUp ? entry[1] : entry[2]);
  }
  WidenDropDown(qCB);
  // The selection is looked up by item data, so it has to wait until the rows are there.
  SetCurSelComboBoxIcon(qCB, iIdSel);
}

void QDialogSvHovISO::LoadSpisokOsnObozn(QComboBox* qCB, bool bUp, int iIdSel) {
  AddSymbolEntries(qCB, kJointSymbols, Count(kJointSymbols), bUp, iIdSel);
}

void QDialogSvHovISO::LoadSpisokDopObozn(QComboBox* qCB, bool bUp, int iIdSel) {
  AddSymbolEntries(qCB, kSupplementarySymbols, Count(kSupplementarySymbols), bUp, iIdSel);
}

void QDialogSvHovISO::LoadSpisokSimmObozn(int iIdSel) {
  // Passing true for the side has no effect on the result here, because both value columns and
  // both icon columns of this table are equal.
  AddSymbolEntries(ui->cBox_Obozn, kCentredSymbols, Count(kCentredSymbols), true, iIdSel);
  ui->cBox_Obozn->setVisible(textISOTemp_.m_iIdentifLine == slISOIdentifLineNo);
}

// Unlike the symbol lists, these rows carry no item data: iIdSel is a row number. On a combo that
// starts empty the six letters make 0 to 5 valid.
void QDialogSvHovISO::LoadSpisokZnakRazmKatet(QComboBox* qCB, int iIdSel) {
  for (int id : kSizeLetters) qCB->addItem(QLoadStr(id));
  WidenDropDown(qCB);
  // A kind outside the list selects nothing.
  qCB->setCurrentIndex(iIdSel >= 0 && iIdSel < qCB->count() ? iIdSel : -1);
  SetTextToolTips(qCB, qCB->currentText(), QLoadStr(kTitleLetter), kComboFocusStyle, false);
}

// Selects the first row whose item data equals the id. In the centred list slISORollerHov stops
// the search at row 3; an id found in no row runs the index up to count() and clears the
// selection.
void QDialogSvHovISO::SetCurSelComboBoxIcon(QComboBox* qCB, int iIdSelObozn) {
  if (!qCB) return;
  int index = 0;
  while (index < qCB->count() && qCB->itemData(index).toInt() != iIdSelObozn) ++index;
  qCB->setCurrentIndex(index < qCB->count() ? index : -1);
  SetTextToolTips(qCB, qCB->currentText(), QLoadStr(kTitleSymbol), kComboFocusStyle, false);
}

// ---------------------------------------------------------------- the user's choice

void QDialogSvHovISO::StoreSymbolChoice(QComboBox* combo, int& value, int titleId) {
  // Rows added by AddSymbolEntries start with blanks, so an empty text here means that no row is
  // selected. Row 0 is chosen before the data is read, so the record gets the value of a real row.
  // The value refers to a field of the record and must be written before the preview is redrawn
  // from it.
  if (combo->currentText().isEmpty()) combo->setCurrentIndex(0);
  SetTextToolTips(combo, combo->currentText(), QLoadStr(titleId), kComboFocusStyle, false);
  value = combo->currentData().toInt();
  UpdateViewProsmotrObozn();
}

void QDialogSvHovISO::OnBoxObozn(QString text) {
  if (text.isEmpty()) ui->cBox_Obozn->setCurrentIndex(0);
  StoreSymbolChoice(ui->cBox_Obozn, textISOTemp_.m_iDopZnakIdentifLine, kTitleSymbol);
}

void QDialogSvHovISO::OnBoxOboznUp(QString text) {
  const SeamControls seam = SeamOfSender(true);
  // Without a seam for the sender, neither the record nor the preview is touched.
  if (!seam.seam) return;
  if (text.isEmpty()) seam.symbol->setCurrentIndex(0);
  StoreSymbolChoice(seam.symbol, seam.seam->m_iOsnZnak, kTitleSymbol);
}

void QDialogSvHovISO::OnBoxOboznDown(QString text) {
  const SeamControls seam = SeamOfSender(false);
  if (!seam.seam) return;
  if (text.isEmpty()) seam.symbol->setCurrentIndex(0);
  StoreSymbolChoice(seam.symbol, seam.seam->m_iOsnZnak, kTitleSymbol);
}

void QDialogSvHovISO::OnBoxOboznDop(QString text) {
  auto* combo = qobject_cast<QComboBox*>(sender());
  // One slot serves both supplementary combos and sender() tells them apart. A plain call with no
  // signal behind it has no sender and ends here.
  if (combo != ui->cBox_DopOboznUp && combo != ui->cBox_DopOboznDown) return;
  if (text.isEmpty()) combo->setCurrentIndex(0);
  StoreSymbolChoice(combo, combo == ui->cBox_DopOboznUp ? textISOTemp_.m_iDopZnakUp : textISOTemp_.m_iDopZnakDown,
                    kTitleSymbol);
}

void QDialogSvHovISO::OnBoxZnakRazmUp(QString text) {
  if (text.isEmpty() && SeamOfSender(true).letter) SeamOfSender(true).letter->setCurrentIndex(0);
  // This is a plain call within the slot, so sender() still names the letter combo, which
  // OnBoxZnakRazm checks.
  OnBoxZnakRazm(true);
}

void QDialogSvHovISO::OnBoxZnakRazmDown(QString text) {
  if (text.isEmpty() && SeamOfSender(false).letter) SeamOfSender(false).letter->setCurrentIndex(0);
  OnBoxZnakRazm(false);
}

void QDialogSvHovISO::OnBoxZnakRazm(bool bUp) {
  const SeamControls seam = SeamOfSender(bUp);
  if (!seam.seam || sender() != seam.letter) return;
  SetTextToolTips(seam.letter, seam.letter->currentText(), QLoadStr(kTitleLetter), kComboFocusStyle, false);
  const int index = seam.letter->currentIndex();
  QString size = seam.size->currentText();
  // An empty size has no letter to adapt, so only the letter choice is stored.
  if (!size.isEmpty()) {
    // The size may carry the letter a or z, which has to follow the new choice. Choosing
    // slISOSymbDepthLenHov turns "a5" into "z5", and both the combo and the record then receive
    // "z5".
    ReplaceStrOsnRazmer(index, size);
    {
      const QSignalBlocker quiet(seam.size);  // the adapted text is stored as it stands
      seam.size->setCurrentText(size);
    }
    seam.seam->m_sOsnRazmer = size.toStdWString();
  }
  seam.seam->m_iSymbolUglHov = index;
  // The validator and the preview are refreshed last, when the record already holds the new letter
  // and size.
  InitValidateOsnRazmer();
  UpdateViewProsmotrObozn();
}

// Two of the letters swap one prefix for the other and return at once, since the loop at the end
// would cut that prefix off again.
void QDialogSvHovISO::ReplaceStrOsnRazmer(int index, QString& qStr) {
  if (index == slISOSymbDepthLenHov) {
    qStr.replace(QLatin1Char('a'), QLatin1Char('z'));
    return;
  }
  if (index == slISOSymbDepthThickHov) {
    qStr.replace(QLatin1Char('z'), QLatin1Char('a'));
    return;
  }
  // For the remaining letters the text ends before the first a or z: "5z3" becomes "5", while "z5"
  // becomes empty.
  for (QLatin1Char letter : {QLatin1Char('a'), QLatin1Char('z')}) {
    const qsizetype at = qStr.indexOf(letter);
    if (at >= 0) qStr.truncate(at);
  }
}
