// The value fields of the ISO designation dialog: main sizes, counts, lengths and pitches of
// the seams, angle or width of each side, their input rules, live checks, inch mode and the
// context menus of their value lists.
#include <QPushButton>

#include "CSeamline.h"
#include "ODBC/DataBaseLoaders.h"
#include "QComboBoxSL.h"
#include "QDialogSvHovISO.h"
#include "SLHelpers.h"
#include "ui_QDialogSvHovISO.h"
#include "DialogStyles.h"

namespace {


// Fills the value lists of the dialog, sets their input rules and copies what the user types into
// the working record textISOTemp_. A loader selects the stored value and sets the rule; a
// validating slot then checks an edit, stores its text and refreshes the preview. Seam fields are
// reached through Seam and SeamOfSender with pointers to members, while angle or width has one
// combo box per side. The inch flag and the two angle flags of the record decide which rule and
// which check apply, so a mode change must store its flag before the rules are set again.
constexpr int kCountMin = 1, kCountMax = 1000, kCountLength = 7;
constexpr double kSizeMin = 0.01, kSizeMax = 100;
// The limits serve both the input rule and the tooltip of a field, so a change here keeps the hint
// and the accepted range in step.
constexpr double kLengthMin = 0.01, kLengthMax = 10000;
constexpr double kAngleMax = 160, kWidthMax = 100;
// kLegLength goes with main sizes and with the rules used in inch mode; kDecimalLength goes with
// plain decimal input.
constexpr int kDecimalLength = 10, kLegLength = 13, kDecimals = 2;

// Every value field may stay empty: its list offers the empty value first, so that the first
// entry of a list is "no value", as clearing and the enable rules take it.
void LoadValueList(QComboBox* combo, const char* table) {
  LoadDBValueText(combo, slBDValueText, table, -1, true, true);
  // The search comes first so that a table which already supplied an empty entry does not get a
  // second one.
  if (combo->findText(QString()) < 0) combo->insertItem(0, QString());
}

}  // namespace

// ---------------------------------------------------------------- loaders

void QDialogSvHovISO::LoadCountElements(QComboBoxSL* pCBoxSL, const std::wstring& wsZn) {
  // The parameter is a reference and may refer to a string of the record, so the value to select
  // is copied before the list is touched.
  const std::wstring value = wsZn;
  const QSignalBlocker quiet(pCBoxSL);  // filling the list is no edit of the record
  LoadValueList(pCBoxSL, "NElemHovISO");
  FindSelectStrComboBox(pCBoxSL, value, true);
  // A loader can run more than once for the same combo box. Without the unique connection, every
  // further run would make one right click call the slot once more.
  connect(pCBoxSL, &QWidget::customContextMenuRequested, this, &QDialogSvHovISO::OnRightClickCount,
          Qt::UniqueConnection);
  pCBoxSL->SetRangeInt(kCountMin, kCountMax, kCountLength, true);
  SetTextToolTips(pCBoxSL, CSeamline::GetQStrZn(30364, kCountMin, kCountMax), QLoadStr(30363), kComboFocusStyle,
                  false);
}

// bZnak and bZnakA tell the rule which letter may stand before the size. They have to agree with
// what InitValidateOsnRazmer derives from the letter list, since that method later sets the same
// rule again.
void QDialogSvHovISO::LoadOsnRazmer(QComboBoxSL* pCBoxSL, const std::wstring& wsZn, bool bZnak, bool bZnakA) {
  const std::wstring value = wsZn;
  const QSignalBlocker quiet(pCBoxSL);
  LoadValueList(pCBoxSL, "OsnRazmISO");
  FindSelectStrComboBox(pCBoxSL, value, true);
  connect(pCBoxSL, &QWidget::customContextMenuRequested, this, &QDialogSvHovISO::OnRightClickRazmer,
          Qt::UniqueConnection);
  pCBoxSL->SetRangeKatetISO(kSizeMin, kSizeMax, true, textISOTemp_.m_bDuim, bZnak, bZnakA, kLegLength, kDecimals);
  SetTextToolTips(pCBoxSL, CSeamline::GetQStrZn(30367, kSizeMin, kSizeMax), QLoadStr(30366), kComboFocusStyle,
                  false);
}

void QDialogSvHovISO::LoadLen(QComboBoxSL* pCBoxSL, const std::wstring& wsZn) {
  const std::wstring value = wsZn;
  const QSignalBlocker quiet(pCBoxSL);
  LoadValueList(pCBoxSL, "LhovISO");
  FindSelectStrComboBox(pCBoxSL, value, true);
  connect(pCBoxSL, &QWidget::customContextMenuRequested, this, &QDialogSvHovISO::OnRightClickLen,
          Qt::UniqueConnection);
  // The rule comes from SetLengthRule, as for the pitch, so that loading and a later switch of
  // inch mode give the field the same limits.
  SetLengthRule(pCBoxSL);
  SetTextToolTips(pCBoxSL, CSeamline::GetQStrZn(30286, kLengthMin, kLengthMax), QLoadStr(30285), kComboFocusStyle,
                  false);
}

void QDialogSvHovISO::LoadHag(QComboBoxSL* pCBoxSL, const std::wstring& wsZn) {
  const std::wstring value = wsZn;
  const QSignalBlocker quiet(pCBoxSL);
  LoadValueList(pCBoxSL, "HagISO");
  FindSelectStrComboBox(pCBoxSL, value, true);
  connect(pCBoxSL, &QWidget::customContextMenuRequested, this, &QDialogSvHovISO::OnRightClickHag,
          Qt::UniqueConnection);
  SetLengthRule(pCBoxSL);
  SetTextToolTips(pCBoxSL, CSeamline::GetQStrZn(30362, kLengthMin, kLengthMax), QLoadStr(30361), kComboFocusStyle,
                  false);
}

void QDialogSvHovISO::LoadAnglWidth(QComboBoxSL* pCBoxSL, const std::wstring& wsZn, bool bAngl) {
  const std::wstring value = wsZn;
  const QSignalBlocker quiet(pCBoxSL);
  // This list changes between the angle table and the width table, so the entries of the previous
  // mode must go before the new ones are loaded.
  pCBoxSL->clear();
  LoadValueList(pCBoxSL, bAngl ? "AnglISO" : "WRazdISO");
  FindSelectStrComboBox(pCBoxSL, value, true);
  SetWidthRule(pCBoxSL, bAngl);
  if (bAngl)
    SetTextToolTips(pCBoxSL, CSeamline::GetQStrZn(30358, 0, kAngleMax), QLoadStr(30357), kComboFocusStyle, false);
  else
    SetTextToolTips(pCBoxSL, CSeamline::GetQStrZn(30360, 0, kWidthMax), QLoadStr(30359), kComboFocusStyle, false);
}

// ---------------------------------------------------------------- rules

void QDialogSvHovISO::SetLengthRule(QComboBoxSL* combo) {
  // Inch mode uses the leg rule, whose counterpart in ValidateValue takes "/" as separator;
  // otherwise the field takes a decimal with two places. Rule and check must branch on the same
  // flag.
  if (textISOTemp_.m_bDuim)
    combo->SetRangeKatet(kLengthMin, kLengthMax, kLegLength, kDecimals);
  else
    combo->SetRangeDouble(kLengthMin, kLengthMax, true, kDecimalLength, kDecimals);
}

void QDialogSvHovISO::SetWidthRule(QComboBoxSL* combo, bool bAngl) {
  // The angle is tested before inch mode because an angle stays decimal in either unit. With bAngl
  // set and inches on, the range is still 0 to 160 as a decimal; with bAngl clear, it is 0 to 100
  // under the leg rule.
  if (bAngl)
    combo->SetRangeDouble(0, kAngleMax, true, kDecimalLength, kDecimals);
  else if (textISOTemp_.m_bDuim)
    combo->SetRangeKatet(0, kWidthMax, kLegLength, kDecimals);
  else
    combo->SetRangeDouble(0, kWidthMax, true, kDecimalLength, kDecimals);
}

// Sets again the rules that depend on inch mode. Counts are left out because they are integers in
// both modes and keep the rule from LoadCountElements.
void QDialogSvHovISO::InitValidateParam() {
  for (bool up : {true, false}) {
    for (int number : {1, 2}) {
      const SeamControls seam = Seam(up, number);
      SetLengthRule(seam.length);
      SetLengthRule(seam.pitch);
    }
  }
  InitValidateWidth();
  InitValidateOsnRazmer();
}

void QDialogSvHovISO::InitValidateWidth() {
  SetWidthRule(ui->cBox_AngleUp, textISOTemp_.m_bAngl_widthUp);
  SetWidthRule(ui->cBox_AngleDown, textISOTemp_.m_bAngl_widthDown);
}

void QDialogSvHovISO::InitValidateOsnRazmer() {
  for (bool up : {true, false}) {
    for (int number : {1, 2}) {
      const SeamControls seam = Seam(up, number);
      // The two flags are read from the letter list of the same seam. With slISOSymbDepthLenHov
      // selected they are true and false; with slISOSymbDepthThickHov both are true.
      seam.size->SetRangeKatetISO(kSizeMin, kSizeMax, true, textISOTemp_.m_bDuim, IsSymbolOsnRazmer(seam.letter, 0),
                                  IsSymbolOsnRazmer(seam.letter, 1), kLegLength, kDecimals);
    }
  }
}

// Tells whether the letter list stands on a size letter: iZnak 0 accepts either letter, 1 the
// thickness letter, 2 the length letter. The list index is compared directly with the constants,
// so the order of the entries must match them. A null combo box or another iZnak gives false.
bool QDialogSvHovISO::IsSymbolOsnRazmer(QComboBox* pCombo, int iZnak) {
  if (!pCombo) return false;
  const int index = pCombo->currentIndex();
  switch (iZnak) {
    case 0: return index == slISOSymbDepthThickHov || index == slISOSymbDepthLenHov;
    case 1: return index == slISOSymbDepthThickHov;
    case 2: return index == slISOSymbDepthLenHov;
    default: return false;
  }
}

// ---------------------------------------------------------------- live checks

void QDialogSvHovISO::ValidateOsnRazmer(bool bUp, QString text) {
  // Both seams of a side share this slot, so the sender decides which record is written. Called
  // outside a signal there is no sender, and nothing is stored.
  const SeamControls seam = SeamOfSender(bUp);
  if (!seam.seam) return;
  QString letter;
  // At most one of the two tests can hold, as both look at the same index. With neither letter
  // selected, the check receives an empty letter.
  if (IsSymbolOsnRazmer(seam.letter, 1)) letter = QStringLiteral("a");
  if (IsSymbolOsnRazmer(seam.letter, 2)) letter = QStringLiteral("z");
  seam.size->ValidateDoubleISO(text, textISOTemp_.m_bDuim, letter);
  seam.seam->m_sOsnRazmer = text.toStdWString();
  UpdateViewProsmotrObozn();
}

// One body for count, length and pitch: field picks the control and value the string it is stored
// in. Callers must pass a matching pair, because the compiler accepts any combination of these
// members.
void QDialogSvHovISO::ValidateValue(bool bUp, QComboBoxSL* SeamControls::*field,
                                    std::wstring CParamOboznSvHovISO::*value, QString text, bool integer) {
  const SeamControls seam = SeamOfSender(bUp);
  // SeamOfSender finds the seam, but not which of its controls sent the signal. The comparison
  // keeps, for example, a text from the pitch field out of the length string.
  if (!seam.seam || sender() != seam.*field) return;
  QComboBoxSL* combo = seam.*field;
  if (integer)
    combo->ValidateInt(text);
  else if (textISOTemp_.m_bDuim)
    combo->ValidateDoubleKatet(text, QStringLiteral("/"));
  else
    combo->ValidateDouble(text);
  // The text is stored after the check and before the refresh, since the preview is drawn from the
  // record.
  seam.seam->*value = text.toStdWString();
  UpdateViewProsmotrObozn();
}

void QDialogSvHovISO::ValidateAnglWidth(bool bUp, QString text) {
  QComboBoxSL* combo = bUp ? ui->cBox_AngleUp : ui->cBox_AngleDown;
  const bool angle = bUp ? textISOTemp_.m_bAngl_widthUp : textISOTemp_.m_bAngl_widthDown;
  // The test mirrors SetWidthRule: only a width in inch mode is checked as a fraction. No sender
  // is needed, as bUp alone identifies the combo box.
  if (!angle && textISOTemp_.m_bDuim)
    combo->ValidateDoubleKatet(text, QStringLiteral("/"));
  else
    combo->ValidateDouble(text);
  (bUp ? textISOTemp_.m_sAngl_widthUp : textISOTemp_.m_sAngl_widthDown) = text.toStdWString();
  UpdateViewProsmotrObozn();
}

void QDialogSvHovISO::OnValidateOsnRazmerUp(QString text) { ValidateOsnRazmer(true, text); }
void QDialogSvHovISO::OnValidateOsnRazmerDown(QString text) { ValidateOsnRazmer(false, text); }
void QDialogSvHovISO::OnValidateCountElementUp(QString text) {
  ValidateValue(true, &SeamControls::count, &CParamOboznSvHovISO::m_sNElemHov, text, true);
}
void QDialogSvHovISO::OnValidateCountElementDown(QString text) {
  ValidateValue(false, &SeamControls::count, &CParamOboznSvHovISO::m_sNElemHov, text, true);
}
void QDialogSvHovISO::OnValidateLenUp(QString text) {
  ValidateValue(true, &SeamControls::length, &CParamOboznSvHovISO::m_sDlinaHov, text, false);
}
void QDialogSvHovISO::OnValidateLenDown(QString text) {
  ValidateValue(false, &SeamControls::length, &CParamOboznSvHovISO::m_sDlinaHov, text, false);
}
void QDialogSvHovISO::OnValidateHagUp(QString text) {
  ValidateValue(true, &SeamControls::pitch, &CParamOboznSvHovISO::m_sHagElemHov, text, false);
}
void QDialogSvHovISO::OnValidateHagDown(QString text) {
  ValidateValue(false, &SeamControls::pitch, &CParamOboznSvHovISO::m_sHagElemHov, text, false);
}
void QDialogSvHovISO::OnValidateAnglWidthUp(QString text) { ValidateAnglWidth(true, text); }
void QDialogSvHovISO::OnValidateAnglWidthDown(QString text) { ValidateAnglWidth(false, text); }

// These slots pass the text on by a direct call, so sender() inside the validating slot still
// returns the combo box that emitted the signal.
void QDialogSvHovISO::OnOsnRazmerUp(QString text) { OnValidateOsnRazmerUp(text); }
void QDialogSvHovISO::OnOsnRazmerDown(QString text) { OnValidateOsnRazmerDown(text); }
void QDialogSvHovISO::OnCountElementUp(QString text) { OnValidateCountElementUp(text); }
void QDialogSvHovISO::OnCountElementDown(QString text) { OnValidateCountElementDown(text); }
void QDialogSvHovISO::OnLenUp(QString text) { OnValidateLenUp(text); }
void QDialogSvHovISO::OnLenDown(QString text) { OnValidateLenDown(text); }
void QDialogSvHovISO::OnHagUp(QString text) { OnValidateHagUp(text); }
void QDialogSvHovISO::OnHagDown(QString text) { OnValidateHagDown(text); }
void QDialogSvHovISO::OnAnglWidthUp(QString text) { OnValidateAnglWidthUp(text); }
void QDialogSvHovISO::OnAnglWidthDown(QString text) { OnValidateAnglWidthDown(text); }

// ---------------------------------------------------------------- modes

void QDialogSvHovISO::OnDyim() {
  // The flag must be stored first, because the rules set by InitValidateParam read it from the
  // record.
  textISOTemp_.m_bDuim = ui->ckBox_Dyim->isChecked();
  InitValidateParam();
  UpdateViewProsmotrObozn();
}

void QDialogSvHovISO::OnAnglWidth() {
  // The flag and the text are held as references, so assignments through a side change the record
  // itself.
  const struct {
    QPushButton* button;
    bool& angle;
    std::wstring& text;
    QComboBoxSL* combo;
  } sides[] = {{ui->pB_AnglUp, textISOTemp_.m_bAngl_widthUp, textISOTemp_.m_sAngl_widthUp, ui->cBox_AngleUp},
               {ui->pB_AnglDown, textISOTemp_.m_bAngl_widthDown, textISOTemp_.m_sAngl_widthDown,
                ui->cBox_AngleDown}};
  for (const auto& side : sides) {
    // Both buttons lead here. The side whose button differs from its stored flag is the one that
    // was switched; the other keeps its value and its list.
    if (side.button->isChecked() == side.angle) continue;
    side.angle = side.button->isChecked();
    // A value does not carry over between the modes: 120 is within the angle range but beyond the
    // width limit of 100. The string is cleared here because LoadAnglWidth blocks the signals of
    // the combo box, so no slot would do it.
    side.text.clear();
    LoadAnglWidth(side.combo, std::wstring(), side.angle);
  }
  UpdateViewProsmotrObozn();
}

// ---------------------------------------------------------------- context menus

void QDialogSvHovISO::OnRightClickCount(const QPoint& pos) { ContextMenuCB(slCBNEl, pos, true, slMenuEditDop); }
void QDialogSvHovISO::OnRightClickRazmer(const QPoint& pos) {
  ContextMenuCB(slCBOsnRazmerISO, pos, true, slMenuEditDop);
}
void QDialogSvHovISO::OnRightClickLen(const QPoint& pos) { ContextMenuCB(slCBLenISO, pos, true, slMenuEditDop); }
void QDialogSvHovISO::OnRightClickHag(const QPoint& pos) { ContextMenuCB(slCBHagISO, pos, true, slMenuEditDop); }
// The type follows the current mode, so that the menu refers to the table from which the list was
// loaded.
void QDialogSvHovISO::OnRightClickAnglWidthUp(const QPoint& pos) {
  ContextMenuCB(textISOTemp_.m_bAngl_widthUp ? slCBAnglISO : slCBWRazdISO, pos, true, slMenuEditDop);
}
void QDialogSvHovISO::OnRightClickAnglWidthDown(const QPoint& pos) {
  ContextMenuCB(textISOTemp_.m_bAngl_widthDown ? slCBAnglISO : slCBWRazdISO, pos, true, slMenuEditDop);
}

// Finds the combo box that a list type refers to. A type such as slCBLenISO fits four controls,
// one per seam, so keyboard focus decides between them; the two roughness lists have their own
// types and need no focus. The result is null when no matching control has focus, and callers must
// expect that.
QWidget* QDialogSvHovISO::GetWidgetCB(slTypeComboBox type) {
  if (type == slCBHerohISOUp) return ui->cBox_HerUp;
  if (type == slCBHerohISODown) return ui->cBox_HerDown;
  QWidget* focused = focusWidget();
  const auto owns = [focused](QWidget* combo) {
    // In an editable combo box the inner line edit holds the focus, hence the test for a
    // descendant as well as for the control itself.
    return focused && (focused == combo || combo->isAncestorOf(focused));
  };
  QComboBoxSL* SeamControls::*field = nullptr;
  switch (type) {
    case slCBLenISO: field = &SeamControls::length; break;
    case slCBHagISO: field = &SeamControls::pitch; break;
    case slCBNEl: field = &SeamControls::count; break;
    case slCBOsnRazmerISO: field = &SeamControls::size; break;
    case slCBAnglISO:
    case slCBWRazdISO:
      // Angle and width share the same two controls, so either type searches both sides.
      for (QWidget* combo : {static_cast<QWidget*>(ui->cBox_AngleUp), static_cast<QWidget*>(ui->cBox_AngleDown)})
        if (owns(combo)) return combo;
      return nullptr;
    default: return nullptr;
  }
  for (bool up : {true, false}) {
    for (int number : {1, 2}) {
      // The member pointer chosen above is applied to the four seams in turn, which keeps the
      // search the same for length, pitch, count and size.
      QComboBoxSL* combo = Seam(up, number).*field;
      if (owns(combo)) return combo;
    }
  }
  return nullptr;
}
