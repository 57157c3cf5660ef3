/*
 * Gives the pages of the settings dialog their common behaviour: tooltips, the edit menu, filling
 * of lists, colour choice and access to the library's parameter flags. Tooltips and flags go
 * through the global g_CSeamline, and the code copes with its absence by showing no tip and
 * reading flags as unset. A colour passes from the host's choice dialog through DialogColor to
 * SetColorPrimer, which paints the sample label. Closing is not done by the page itself but handed
 * to the parent dialog by slot name.
 */
#include "QDialogBaseParam.h"

#include <QComboBox>
#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "CSeamline.h"
#include "DialogHostScope.h"
#include "QMenuItem.h"
#include "SLHelpers.h"
#include "SLNumberText.h"

QDialogBaseParam::QDialogBaseParam(QWidget* parent, int id) : QWidget(parent), slHelpID_(id) {}

QDialogBaseParam::~QDialogBaseParam() = default;

void QDialogBaseParam::SetupDialog() {
  setWindowFlags(Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
  setStyleSheet(QStringLiteral("QComboBox:focus{border: 2px solid #00FFFF;}"));
}

void QDialogBaseParam::SetTextToolTips(QWidget* widget, int iIdText, int iIdTitle, QString styleSheet,
                                       bool bTipsAll) {
  SetTextToolTips(widget, QLoadStr(iIdText), QLoadStr(iIdTitle), std::move(styleSheet), bTipsAll);
}

void QDialogBaseParam::SetTextToolTips(QWidget* widget, const QString& text, const QString& title, QString styleSheet,
                                       bool bTipsAll) {
  if (g_CSeamline) g_CSeamline->SetTextToolTips(widget, text, title, styleSheet, bTipsAll);
}

void QDialogBaseParam::ContextMenu(QComboBox* combo, const QPoint& pos) {
  // A combo box that is not editable has no line edit, and then no menu is shown.
  if (!combo || !combo->lineEdit()) return;
  QMenuItem menu(combo->lineEdit(), nullptr, slMenuEditMin, nullptr);
  menu.exec(combo->mapToGlobal(pos));
}

void QDialogBaseParam::LoadSpisokZnHerh(QComboBox* combo) {
  if (!combo) return;
  combo->addItem(QIcon(QStringLiteral(":/images/res/bitmap15.ico")), QLoadStr(30972));
  combo->addItem(QIcon(QStringLiteral(":/images/res/bitmap16.ico")), QLoadStr(30973));
  combo->addItem(QIcon(QStringLiteral(":/images/res/bitmap17.ico")), QLoadStr(30974));
  combo->view()->setFixedWidth(230);
}

// Each value is from + i x step, so no rounding error accumulates over the list; the last one
// is the last below to + step. A step that is not above 0 adds nothing (it would never end).
void QDialogBaseParam::AddQComboBoxDouble(QComboBox* combo, double from, double to, double step) {
  // Writing the test as !(step > 0) also turns away a NaN step, which "step <= 0" would let
  // through.
  if (!combo || !(to + step > from) || !(step > 0)) return;
  // The small margin keeps a value equal to to + step from slipping in through rounding. From 1 to
  // 2 by 0.5 the end lies just under 2.5, so 1, 1.5 and 2 are listed. From 0 to 1 by 0.4 the last
  // value is 1.2, above to.
  const double end = to + step - step * 1e-9;
  for (int i = 0;; ++i) {
    const double value = from + i * step;
    if (!(value < end)) break;
    QString text = BoundText(value, 2);
    TrimParamNull(text);
    combo->addItem(text);
  }
}

// Returns the position of the property with this id and leaves error untouched; empty pointers in
// the vector are skipped. If there is none, the result is -1 and error gets a message with the id
// in place of "{}", so the result must be tested before it is used as an index.
int32_t QDialogBaseParam::GetIndexAddProperty(std::vector<vtapi::IPropertyPtr>& properties, vtapi::NumericId id,
                                              std::wstring& error) {
  for (size_t i = 0; i < properties.size(); ++i)
    if (properties[i] && properties[i]->GetId() == id) return static_cast<int32_t>(i);
  error = LoadStr(30010);
  const size_t braces = error.find(L"{}");
  if (braces != std::wstring::npos) error.replace(braces, 2, std::to_wstring(id));
  return -1;
}

void QDialogBaseParam::DialogColor(COLORREF_QT& color, QLabel* sample) {
  vtapi::IApplicationDialogsUtilsPtr utils = GetDialogsUtils();
  // The choice works on a copy, so a cancelled dialog leaves both the colour and its sample as
  // they were.
  uint32_t chosen = color;
  if (!utils || !utils->ChoiceColor(GetMainWindowHandle(), LoadStr(32162), chosen)) return;
  color = chosen & 0x00FFFFFF;
  if (sample) SetColorPrimer(color, sample, true);
}

void QDialogBaseParam::SetColorPrimer(COLORREF_QT& color, QLabel* sample, bool bEnable) {
  if (!sample) return;
  sample->setVisible(bEnable);
  if (!bEnable) return;
  // COLORREF has red in the low byte, a style sheet wants it first, so red and blue change places:
  // 0x00102030 becomes 0x302010.
  const uint32_t rgb = ((color & 0xFF) << 16) | (color & 0xFF00) | ((color >> 16) & 0xFF);
  // Padding to six digits is needed because leading zeros are lost in the conversion: pure blue,
  // 0x00FF0000, would otherwise give "#FF" instead of "#0000FF".
  sample->setStyleSheet(
      QStringLiteral("QLabel{border-style: inset; border-width: 1px; background-color: #%1;}")
          .arg(QString::number(rgb, 16).toUpper(), 6, QLatin1Char('0')));
}

void QDialogBaseParam::SetCheckedAll(QListWidget* list, bool bChecked) {
  if (!list) return;
  for (int i = 0; i < list->count(); ++i) list->item(i)->setCheckState(bChecked ? Qt::Checked : Qt::Unchecked);
}

// The parent is recognised by class name and called through Qt's meta-object system, so this code
// needs no header of it. The names passed must stay slots or invokable methods there, since the
// compiler does not check them. With another parent, or none, nothing happens.
void QDialogBaseParam::CloseSettings(const char* slot) {
  QWidget* parent = parentWidget();
  if (parent && parent->inherits("QDialogSetting")) QMetaObject::invokeMethod(parent, slot);
}

void QDialogBaseParam::reject() { CloseSettings("reject"); }
void QDialogBaseParam::accept() { CloseSettings("accept"); }

bool QDialogBaseParam::IsParCom(int32_t lParam) const { return g_CSeamline && g_CSeamline->IsParCom(lParam); }
bool QDialogBaseParam::IsParCom1(int32_t lParam) const { return g_CSeamline && g_CSeamline->IsParCom1(lParam); }
bool QDialogBaseParam::IsParCom2(int32_t lParam) const { return g_CSeamline && g_CSeamline->IsParCom2(lParam); }
bool QDialogBaseParam::IsParCom3(int32_t lParam) const { return g_CSeamline && g_CSeamline->IsParCom3(lParam); }
bool QDialogBaseParam::IsParCom4(int32_t lParam) const { return g_CSeamline && g_CSeamline->IsParCom4(lParam); }
bool QDialogBaseParam::IsParInterfase(int32_t lParam, int iDopIntefase) const {
  return g_CSeamline && g_CSeamline->IsParInterfase(lParam, iDopIntefase);
}
