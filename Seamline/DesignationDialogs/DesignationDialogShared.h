#pragma once
// Helpers the designation dialogs of this folder share.
#include <QString>
#include <QTextEdit>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "QDialogBase.h"
#include "SLHelpers.h"

namespace seam_dialog {

inline const QString kInsetLabelStyle = "QLabel{border-style: inset; border-width: 1px;}";

// lParCom2: a designation that states its length may go without a size; bit 25 extends that to
// a leg.
constexpr int32_t kPlainLengthAcceptedBit = 1 << 24;
constexpr int32_t kLegLengthAcceptedBit = 1 << 25;

inline int WidthOf(const QWidget* widget) { return widget->geometry().width(); }

// The joint-size fields of a GOST dialog's parameters panel: face and back, size and meniscus,
// with their captions.
template <class Form>
std::vector<QWidget*> JointSizeFieldsOf(Form* ui) {
  return {ui->label_9,  ui->paramUpLabel,   ui->razUpDCBox,   ui->meniskUpLabel,   ui->meniskUpCBox,   ui->meniskUpCButton,
          ui->label_10, ui->paramDownLabel, ui->razDownDCBox, ui->meniskDownLabel, ui->meniskDownCBox, ui->meniskDownCButton};
}

// A size variable (name, value) has a name.
inline bool HasName(const wchar_t (&variable)[2][10]) { return variable[0][0] != L'\0'; }

// A warning of the check before OK; always false, the check failed.
inline bool Warn(int id) {
  LibMessage(id, vtapi::vtMessageWarning, false);
  return false;
}

// The seam number of the number field: 0 when it is not a number in 32-bit range.
inline int32_t SeamNumber(const QString& text) {
  bool ok = false;
  const qlonglong value = text.trimmed().toLongLong(&ok);
  return ok && value >= INT32_MIN && value <= INT32_MAX ? static_cast<int32_t>(value) : 0;
}

// The combos and text edits the standard and non-standard seam forms both have (same names).
template <class Form>
QWidget* SharedCombo(Form* ui, QDialogBase::slTypeComboBox type) {
  switch (type) {
    case QDialogBase::slCBNum: return ui->numCBox;
    case QDialogBase::slCBHerohUp: return ui->herUpCBox;
    case QDialogBase::slCBHerohDown: return ui->herDownCBox;
    case QDialogBase::slCBLen:
    case QDialogBase::slCBAnglL: return ui->lenCBox;
    case QDialogBase::slCBOverlap: return ui->overlapCBox;
    case QDialogBase::slCBDepth: return ui->depthCBox;
    case QDialogBase::slCBHag:
    case QDialogBase::slCBAnglH: return ui->hagCBox;
    case QDialogBase::slCBRazmSUp: return ui->razUpSCBox;
    case QDialogBase::slCBRazmSDown: return ui->razDownSCBox;
    case QDialogBase::slCBRazmDUp: return ui->razUpDCBox;
    case QDialogBase::slCBRazmDDown: return ui->razDownDCBox;
    case QDialogBase::slCBMeniskUp: return ui->meniskUpCBox;
    case QDialogBase::slCBMeniskDown: return ui->meniskDownCBox;
    default: return nullptr;
  }
}

template <class Form>
QTextEdit* SharedTextEdit(Form* ui, QDialogBase::slTypeTextEdit type) {
  if (type == QDialogBase::slTEKategText) return ui->kategTextEdit;
  if (type == QDialogBase::slTESuffiksText) return ui->suffiksTEdit;
  return nullptr;
}

}  // namespace seam_dialog
