// The non-standard seam dialog's lists: joint types with their joint-kind filter, welding
// methods with their pop-up grid, and the ready designation texts.
#include <QGridLayout>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QWidgetAction>

#include "SLHelpers.h"
#include "DialogStyles.h"
#include "ODBC/DataBaseLoaders.h"
#include "ODBC/LoadDataBase.h"
#include "QDialogNoStdHov.h"
#include "QDialogMenuTip.h"
#include "ui_QDialogNoStdHov.h"

namespace {

// Fills the joint type, welding method and ready text combos from the database and lets the user
// pick from pop-ups. arrTip_ keeps the full type list, while the type combo shows the part that
// passes the current filter, so a filter change rebuilds the combo from arrTip_ without another
// load. Choices from the type and method grids end in OnTip and OnSposob, which store the text in
// the record and redraw the preview.
const char kNoStandardFile[] = "SysWeld/NoStandart.db";
const QString kButtonFocusStyle = "QPushButton:focus{border: 2px solid #00FFFF;}";
constexpr int kTextLength = 128;
constexpr int kMethodRows = 15;
constexpr int kMethodButtonWidth = 80;

// The joint-kind letters a type of the "other" filter may not begin with.
constexpr wchar_t kLap = L'\u041D', kButt = L'\u0421', kTee = L'\u0422', kCorner = L'\u0423';

// The filter menu's texts, by filter.
constexpr int kFilterTexts[6] = {30895, 32214, 32215, 32216, 32217, 32218};

}  // namespace

void QDialogNoStdHov::InitListTipSposob() {
  std::vector<std::wstring> types;
  // A failed load leaves the list as it is, while the hints and the pop-up link below are still
  // set up.
  if (LoadDataBase(slBDValueText, &types, "TipNoStandart", "", true, kNoStandardFile)) {
    arrTip_ = std::move(types);
    UpdateTip();
    // findText gives -1 for a type the list does not have, which selects nothing; SelectListEntry
    // adds such a type later, when the row is shown.
    ui->tipCBox->setCurrentIndex(ui->tipCBox->findText(QString::fromStdWString(m_textTemp.m_sTip)));
  }
  SetTextToolTips(ui->tipCBox, 30279, 30274, kComboFocusStyle, false);
  connect(ui->tipCBox, &QWidget::customContextMenuRequested, this, &QDialogNoStdHov::OnRightClickTipCB);
  SetTextToolTips(ui->tipHovButton, 30853, 30894, kButtonFocusStyle, false);

  std::vector<std::wstring> methods;
  if (LoadDataBase(slBDValueText, &methods, "SposobNoStandart", "", true, kNoStandardFile)) {
    ui->sposobCBox->clear();
    for (const std::wstring& method : methods) ui->sposobCBox->addItem(QString::fromStdWString(method));
    ui->sposobCBox->setCurrentIndex(ui->sposobCBox->findText(QString::fromStdWString(m_textTemp.m_sSposob)));
  }
  SetTextToolTips(ui->sposobCBox, 30280, 30276, kComboFocusStyle, false);
  connect(ui->sposobCBox, &QWidget::customContextMenuRequested, this, &QDialogNoStdHov::OnRightClickSposobCB);
}

void QDialogNoStdHov::InitListText() {
  LoadDBValueText(ui->textOboznCBox, slBDValueText, "TextNoSt", -1, true, true);
  // lineEdit() is null unless the combo is editable, so this relies on the form making it so.
  ui->textOboznCBox->lineEdit()->setMaxLength(kTextLength);
  SelectListEntry(ui->textOboznCBox, m_textTemp.m_CDopZnHer.m_sText);
  SetTextToolTips(ui->textOboznCBox, 31275, 31274, kComboFocusStyle, false);
  connect(ui->textOboznCBox, &QWidget::customContextMenuRequested, this, &QDialogNoStdHov::OnRightClickTextCB);
}

void QDialogNoStdHov::UpdateTip() {
  ui->tipCBox->clear();
  const std::wstring letters = GetFiltrStr(iFiltrTip_);
  // A filter without a letter gives a null character, which no ordinary type begins with.
  const wchar_t letter = letters.empty() ? L'\0' : letters.front();
  for (const std::wstring& type : arrTip_)
    if (IsAddTip(type, iFiltrTip_, letter)) ui->tipCBox->addItem(QString::fromStdWString(type));
  ui->tipCBox->setCurrentIndex(-1);
}

bool QDialogNoStdHov::IsAddTip(const std::wstring& wsTip, int iFiltrTip, wchar_t wcFiltr) {
  if (iFiltrTip == kFilterAll || wsTip.empty()) return true;
  const wchar_t first = wsTip.front();
  if (first == wcFiltr) return true;
  if (iFiltrTip != kFilterOther) return false;
  // The last filter takes what begins with none of the four joint letters. These are Cyrillic, so
  // a type that begins with a Latin C or T passes as other.
  return first != kLap && first != kButt && first != kTee && first != kCorner;
}

void QDialogNoStdHov::OnTip(const QString& text) {
  m_textTemp.m_sTip = text.toStdWString();
  ResetParams();
  UpdateViewProsmotrObozn();
}

void QDialogNoStdHov::OnTypeTip() {
  QMenu menu(this);
  for (int filter = 0; filter < 6; ++filter) {
    QAction* action = menu.addAction(QLoadStr(kFilterTexts[filter]));
    // The filter number travels with the menu entry and is also the index into kFilterTexts, so
    // both have to keep the same order.
    action->setData(filter);
    if (filter == iFiltrTip_) action->setIcon(QIcon(":/images/res/Set.png"));
  }
  const QRect button = ui->tipHovButton->geometry();
  QAction* chosen = menu.exec(mapToGlobal(QPoint(button.left(), button.bottom())));
  // exec() returns null when the menu is dismissed, and the filter then stays.
  if (!chosen) return;
  iFiltrTip_ = chosen->data().toInt();
  ui->tipHovButton->setText(iFiltrTip_ == kFilterAll ? QLoadStr(30953)
                                                     : QString::fromStdWString(GetFiltrStr(iFiltrTip_)));
  UpdateTip();
  ResetParams();
}

// The grid of type buttons under the combo; the caption of the filter button stays.
void QDialogNoStdHov::OnRightClickTipCB(const QPoint& /*pos*/) {
  // A local copy, so a cancelled pop-up leaves the current filter alone.
  int filter = iFiltrTip_;
  QString chosen;
  QDialogMenuTip menu(ui->tipCBox, filter, chosen, &arrTip_, this);
  if (menu.exec() != QDialog::Accepted) return;
  // UpdateTip drops the selection, so the list is rebuilt for a changed filter and not otherwise.
  if (filter != iFiltrTip_) {
    iFiltrTip_ = filter;
    UpdateTip();
  }
  ui->tipCBox->setCurrentText(chosen);
  // Called directly, because setCurrentText sends no change when the chosen type is already shown,
  // and the record and the reset must follow the choice in that case too.
  OnTip(chosen);
}

void QDialogNoStdHov::OnRightClickSposobCB(const QPoint& pos) {
  QMenu menu(this);
  menu.setWindowFlags(menu.windowFlags() | Qt::NoDropShadowWindowHint);
  auto* panel = new QWidget(&menu);
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(2, 2, 2, 2);
  grid->setSpacing(2);
  const QFont font = menu.font();
  const int height = QFontMetrics(font).height() + 6;
  for (int i = 0; i < ui->sposobCBox->count(); ++i) {
    auto* button = new QToolButton(panel);
    button->setFont(font);
    button->setText(ui->sposobCBox->itemText(i));
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setAutoRaise(true);
    button->setFixedSize(kMethodButtonWidth, height);
    button->setFocusPolicy(Qt::NoFocus);
    button->setObjectName(QStringLiteral("sposob%1").arg(i));
    // Fills column by column: button 14 ends column 0, and button 17 lands in row 2 of column 1.
    grid->addWidget(button, i % kMethodRows, i / kMethodRows);
    // The reference to the local menu stays valid as long as the button exists, since the button
    // belongs to the menu's panel.
    connect(button, &QToolButton::clicked, &menu, [this, button, &menu] {
      ui->sposobCBox->setCurrentText(button->text());
      menu.close();
    });
  }
  auto* action = new QWidgetAction(&menu);
  action->setDefaultWidget(panel);
  menu.addAction(action);
  menu.exec(ui->sposobCBox->mapToGlobal(pos));
  // Runs after a dismissed menu too, and then stores the text already shown.
  OnSposob(ui->sposobCBox->currentText());
}

void QDialogNoStdHov::OnRightClickTextCB(const QPoint& pos) {
  ContextMenuCB(slCBNoStText, pos, false, slMenuEditMaxDop);
}
