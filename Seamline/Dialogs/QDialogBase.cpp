#include "QDialogBase.h"

#include <QComboBox>
#include <QCursor>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <algorithm>
#include <string>

#include "CSeamline.h"
#include "QComboBoxSL.h"
#include "QMenuItem.h"
#include "SLConfigFiles.h"
#include "SLHelpers.h"

namespace {

constexpr int32_t kCursorIntoDialogs = 0x20;  // lParCom2: dialogs bring the mouse cursor into themselves

// "DialogWH{id}.cfg": client width and height, then the frame's top-left corner.
struct DialogGeometryRecord {
  int32_t width;
  int32_t height;
  int32_t x;
  int32_t y;
};
static_assert(sizeof(DialogGeometryRecord) == 16);

const QString kFocusedButtonStyle = QStringLiteral("QPushButton:focus{border: 2px solid #00FFFF;}");

std::wstring GeometryFileName(int id) { return L"DialogWH" + std::to_wstring(id) + L".cfg"; }

QPoint CentredOn(const QRect& screen, const QSize& frame) {
  return {(screen.width() - frame.width()) / 2, (screen.height() - frame.height()) / 2};
}

}  // namespace

// A tool window from the start: changing the flags once the children exist makes the window again
// with all of them. A dialog that sets its own flags becomes a tool window when it is set up.
QDialogBase::QDialogBase(QWidget* parent, int id) : QDialog(parent), slHelpID_(id) { setWindowFlag(Qt::Tool); }

// The focus style is set as the dialog is polished, before its children are: each widget is
// styled once, when it is first shown, instead of again for every widget made after it.
bool QDialogBase::event(QEvent* event) {
  if (event->type() == QEvent::Polish) ApplyFocusStyle();
  return QDialog::event(event);
}

void QDialogBase::AddFocusStyle(const QString& rules) {
  focusRules_ += rules;
  if (!styleSheet().isEmpty()) setStyleSheet(kFocusedButtonStyle + focusRules_);
}

void QDialogBase::ApplyFocusStyle() {
  if (focusStyleWanted_ && styleSheet().isEmpty()) setStyleSheet(kFocusedButtonStyle + focusRules_);
}

QDialogBase::~QDialogBase() = default;

void QDialogBase::SetupDialog(bool bSetCursor, bool bSetPos, QPoint posNew, QSize sizeNew) {
  bSetPos_ = bSetPos;
  if (windowType() != Qt::Tool) setWindowFlag(Qt::Tool);
  for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
  const QRect screen = CSeamline::GetRectScreen();
  const QPoint centred = CentredOn(screen, frameGeometry().size());
  QPoint position = centred;
  if (bSetPos_) {
    QRect stored;
    SaveReadWidthHeightDialog(stored, false);
    const bool sizeGiven = sizeNew.width() != 0 || sizeNew.height() != 0;
    const QSize size = sizeGiven ? sizeNew : QSize(stored.width(), stored.height());
    if (layout()) layout()->activate();
    resize(size);
    const bool posGiven = posNew.x() != 0 || posNew.y() != 0;
    const QPoint recentred = CentredOn(screen, frameGeometry().size());
    const QPoint fallback = posGiven ? centred : recentred;
    position = posGiven ? posNew : recentred;
    if (position.x() < 0 || position.x() > screen.width()) position.setX(fallback.x());
    if (position.y() < 0 || position.y() > screen.height()) position.setY(fallback.y());
  }
  move(position);
  if (bSetCursor && g_CSeamline && g_CSeamline->IsParCom2(kCursorIntoDialogs)) SetCursorToDialog(position);
  setWindowState(Qt::WindowActive);
  focusStyleWanted_ = true;
  if (testAttribute(Qt::WA_WState_Polished)) ApplyFocusStyle();
}

void QDialogBase::SaveReadWidthHeightDialog(QRect& rect, bool bSave) {
  DialogGeometryRecord record{};
  const std::wstring file = GeometryFileName(slHelpID_);
  if (bSave) {
    record = {rect.right() - rect.left() + 1, rect.bottom() - rect.top() + 1, rect.left(), rect.top()};
    SaveLoadParamCommLibFileConfig(&record, sizeof record, true, 0, file.c_str());
    return;
  }
  SaveLoadParamCommLibFileConfig(&record, sizeof record, false, 0, file.c_str());
  rect = QRect(record.x, record.y, record.width, record.height);
}

void QDialogBase::StoreGeometry() {
  QRect rect(frameGeometry().topLeft(), size());
  SaveReadWidthHeightDialog(rect, true);
}

void QDialogBase::SaveDialogPos() { StoreGeometry(); }

void QDialogBase::TakeCtrlOfClosingEvent() {
  bCtrl_ = lastInputModifiers_.testFlag(Qt::ControlModifier);
  lastInputModifiers_ = Qt::NoModifier;
}

void QDialogBase::accept() {
  TakeCtrlOfClosingEvent();
  if (bSetPos_) StoreGeometry();
  QDialog::accept();
}

void QDialogBase::reject() {
  TakeCtrlOfClosingEvent();
  if (bSetPos_) StoreGeometry();
  QDialog::reject();
}

// Remembers the modifiers of the input event that is being delivered, so that accept and
// reject know whether Ctrl was held when they were triggered.
bool QDialogBase::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::KeyPress:
      lastInputModifiers_ = static_cast<QInputEvent*>(event)->modifiers();
      break;
    default: break;
  }
  return QDialog::eventFilter(watched, event);
}

void QDialogBase::keyPressEvent(QKeyEvent* event) {
  lastInputModifiers_ = event->modifiers();
  if (event->key() == Qt::Key_F1) {
    CSeamline::OpenHelpLib(slHelpID_);
    event->accept();
  } else if (event->key() == Qt::Key_Escape) {
    reject();
    event->accept();
  }
}

void QDialogBase::OpenHelpDialog(int iHelpID) { CSeamline::OpenHelpLib(iHelpID > 0 ? iHelpID : slHelpID_); }

void QDialogBase::OnOpenHelpDialog() { CSeamline::OpenHelpLib(slHelpID_); }

void QDialogBase::SetCursorToDialog(QPoint& topLeft) {
  QWidget* parent = parentWidget();
  if (!parent) return;
  const QPoint cursor = parent->mapFromGlobal(QCursor::pos());
  const QRect frame = frameGeometry();
  const bool inside = cursor.x() > frame.left() && cursor.x() < frame.right() && cursor.y() > frame.top() &&
                      cursor.y() < frame.bottom();
  if (!inside) QCursor::setPos(topLeft.x() + frame.width() / 2, topLeft.y() + frame.height() / 2);
}

void QDialogBase::ShowWholeTextInToolTip(QComboBox* combo) {
  if (!combo) return;
  const QString tip = combo->toolTip();
  const auto show = [combo, tip](const QString& text) {
    if (text.isEmpty() || tip.isEmpty()) {
      combo->setToolTip(text.isEmpty() ? tip : text);
    } else if (Qt::mightBeRichText(tip)) {
      combo->setToolTip(QStringLiteral("<p>%1</p>").arg(text.toHtmlEscaped()) + tip);
    } else {
      combo->setToolTip(text + QLatin1Char('\n') + tip);
    }
  };
  show(combo->currentText());
  connect(combo, &QComboBox::currentTextChanged, combo, show);
}

void QDialogBase::ShowWholeTextsInToolTips(QListWidget* list) {
  if (!list) return;
  for (int row = 0; row < list->count(); ++row) list->item(row)->setToolTip(list->item(row)->text());
}

void QDialogBase::SetTextToolTips(QWidget* widget, int iIdText, int iIdTitle, QString styleSheet, bool bTipsAll) {
  SetTextToolTips(widget, QLoadStr(iIdText), QLoadStr(iIdTitle), std::move(styleSheet), bTipsAll);
}

void QDialogBase::SetTextToolTips(QWidget* widget, const QString& text, const QString& title, QString styleSheet,
                                  bool bTipsAll) {
  if (g_CSeamline) g_CSeamline->SetTextToolTips(widget, text, title, styleSheet, bTipsAll);
}

void QDialogBase::SaveSizeDialog(std::wstring fileName) {
  const QRect screen = CSeamline::GetRectScreen();
  m_stSizeDlg.width = std::min(width(), (screen.right() - screen.left()) - 19);
  m_stSizeDlg.height = std::min(height(), (screen.bottom() - screen.top()) - 19);
  SaveLoadParamCommLibFileConfig(&m_stSizeDlg, sizeof m_stSizeDlg, true, 0, fileName.c_str());
}

void QDialogBase::LoadSizeDialog(std::wstring fileName) {
  SaveLoadParamCommLibFileConfig(&m_stSizeDlg, sizeof m_stSizeDlg, false, 0, fileName.c_str());
}

QLineEdit* QDialogBase::GetLineEditCB(QWidget* widget, bool) {
  QComboBox* combo = GetComboBox(widget);
  return combo ? combo->lineEdit() : nullptr;
}

QComboBox* QDialogBase::GetComboBox(QWidget* widget) { return qobject_cast<QComboBox*>(widget); }

QComboBoxSL* QDialogBase::GetComboBoxSL(QWidget* widget) { return qobject_cast<QComboBoxSL*>(widget); }

void QDialogBase::ContextMenuCB(slTypeComboBox type, const QPoint& pos, bool, slMenuEditItem typeMenu) {
  QWidget* widget = GetWidgetCB(type);
  QLineEdit* lineEdit = GetLineEditCB(widget, false);
  if (!lineEdit) return;
  QMenuItem menu(lineEdit, nullptr, typeMenu, this);
  m_typeCBTmp = type;
  menu.exec(widget->mapToGlobal(pos));
}

void QDialogBase::ContextMenuTE(slTypeTextEdit type, const QPoint& pos) {
  QTextEdit* textEdit = GetTextEdit(type);
  if (!textEdit) return;
  QMenuItem menu(nullptr, textEdit, slMenuEditMax, this);
  m_typeTETmp = type;
  menu.exec(textEdit->mapToGlobal(pos));
}

void QDialogBase::ClearTableWidget(QTableWidget* table, bool bDelColumn) {
  if (!table) return;
  table->setRowCount(0);
  if (bDelColumn) table->setColumnCount(0);
}

QWidget* QDialogBase::GetWidgetCB(slTypeComboBox) { return nullptr; }
QTextEdit* QDialogBase::GetTextEdit(slTypeTextEdit) { return nullptr; }
std::string QDialogBase::GetImeTablDBRazm(slTypeComboBox) { return {}; }
void QDialogBase::GetMinMaxRazm(slTypeComboBox, double&, double&) {}
void QDialogBase::AddListStrParam(const vtapi::IViewPtr&, const vtapi::IVeltraAPIObjectPtr&, bool, int, int) {}
int QDialogBase::GetLenTextEdit(QTextEdit*) { return 0; }
