#include "QDialogParam16.h"

#include <QListWidget>
#include <QSignalBlocker>

#include <algorithm>
#include <string>
#include <utility>

#include "BoundedTextCopy.h"
#include "HostTextFormat.h"
#include "ODBC/LoadDataBase.h"
#include "QDialogDopParSt.h"
#include "SettingsPageLooks.h"
#include "SettingsPageRegistry.h"
#include "ui_QDialogParam16.h"

namespace {

constexpr size_t kStandardFieldSize = 32;  // wsStrStandart, with its terminator

// The designation of a list text: the text before its first run of three spaces.
std::wstring DesignationOf(const stDBStandart& entry) {
  std::wstring designation = entry.name;
  CSeamline::GetStrStandart(designation);
  return designation;
}

void Warn(int id) { LibMessage(id, vtapi::vtMessageWarning, true); }

}  // namespace

QDialogParam16::QDialogParam16(QWidget* parent)
    : QDialogBaseParam(parent, SettingsPageRegistry::PageId(16)), ui(new Ui::QDialogParam16) {
  ui->setupUi(this);
  ui->retranslateUi(this);
  const std::pair<QPushButton*, void (QDialogParam16::*)()> wiring[] = {
      {ui->pushButton_1, &QDialogParam16::OnResetParam16}, {ui->pushButton_2, &QDialogParam16::OnParamDoc},
      {ui->pushButton_3, &QDialogParam16::OnCheckedAll},   {ui->pushButton_4, &QDialogParam16::OnUnCheckedAll},
      {ui->pushButton_5, &QDialogParam16::OnDocUp},        {ui->pushButton_6, &QDialogParam16::OnDocDown},
      {ui->pushButton_7, &QDialogParam16::OnSave}};
  for (const auto& [button, slot] : wiring) connect(button, &QPushButton::clicked, this, slot);
  const auto onItem = qOverload<QListWidgetItem*>(&QDialogParam16::OnSelectItem);
  connect(ui->listWidget, &QListWidget::itemClicked, this, onItem);
  connect(ui->listWidget, &QListWidget::itemChanged, this, onItem);
  connect(ui->listWidget, &QListWidget::itemSelectionChanged, this, qOverload<>(&QDialogParam16::OnSelectItem));
  SetupDialog();
  InitParamDialog();
  SetParamDialog();
}

QDialogParam16::~QDialogParam16() { delete ui; }

void QDialogParam16::InitParamDialog() {
  SetTextToolTips(ui->listWidget, 30927, 30926, QStringLiteral("QListWidget:focus{border: 2px solid #00FFFF;}"),
                  false);
  const std::wstring folder = std::wstring(settings_pages::Record().wsPathDataWeld) + L"SysWeld/";
  bEnableButton_ = g_CSeamline->IsWriteToDir(folder.c_str(), true);
  if (!bEnableButton_) {
    for (QPushButton* button : {ui->pushButton_2, ui->pushButton_3, ui->pushButton_4, ui->pushButton_5,
                                ui->pushButton_6, ui->pushButton_7})
      button->setEnabled(false);
  }
  ui->label_2->setStyleSheet(settings_pages::kInsetStyle);
}

void QDialogParam16::SetParamDialog() {
  LoadList(true);
  const wchar_t* current = settings_pages::Record().wsStrStandart;
  for (size_t i = 0; i < param_.size(); ++i) {
    if (!IsSelStandartList(static_cast<int>(i), current)) continue;
    ui->listWidget->setCurrentRow(static_cast<int>(i));
    break;
  }
  EnabledButton();
}

void QDialogParam16::LoadList(bool bStandartWork) {
  param_.clear();
  bListRead_ = LoadDataBase(bStandartWork ? slBDStandartWork : slBDStandart, &param_, {}, {}, true, {});
  if (!bListRead_) param_.clear();
  const QSignalBlocker blocker(ui->listWidget);
  CSeamline::ClearListWidget(ui->listWidget);
  for (size_t i = 0; i < param_.size(); ++i) AddStrList(static_cast<int>(i), true);
}

void QDialogParam16::AddStrList(int index, bool bAdd) {
  const stDBStandart& entry = param_[static_cast<size_t>(index)];
  auto* item = new QListWidgetItem(QString::fromWCharArray(entry.name));
  item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
  item->setCheckState(entry.mark != 0 ? Qt::Checked : Qt::Unchecked);
  if (bAdd) {
    ui->listWidget->addItem(item);
  } else {
    ui->listWidget->insertItem(index, item);
  }
}

void QDialogParam16::EnabledButton() {
  const int row = ui->listWidget->currentRow();
  if (bEnableButton_) {
    ui->pushButton_5->setEnabled(row > 0);
    ui->pushButton_6->setEnabled(row >= 0 && row < ui->listWidget->count() - 1);
    ui->pushButton_7->setEnabled(bSave_);
  }
  SetTextComment(row);
}

void QDialogParam16::SetTextComment(int row) {
  if (row < 0 || row >= static_cast<int>(param_.size())) {
    ui->label_2->clear();
    return;
  }
  const int filtr = param_[static_cast<size_t>(row)].filtr;
  ui->label_2->setText(FormatHostText(31006, QDialogDopParSt::GetTextInfoSt(filtr, true).toStdWString(),
                                      QDialogDopParSt::GetTextInfoSt(filtr, false).toStdWString()));
}

bool QDialogParam16::IsSelStandartList(int index, const wchar_t* pwsStrStandart) const {
  if (index < 0 || index >= static_cast<int>(param_.size()) || !pwsStrStandart) return false;
  return DesignationOf(param_[static_cast<size_t>(index)]) == pwsStrStandart;
}

void QDialogParam16::OnSelectItem() { OnSelectItem(ui->listWidget->currentItem()); }

void QDialogParam16::OnSelectItem(QListWidgetItem* item) {
  if (!item) return;
  QListWidget* list = ui->listWidget;
  if (list->currentItem() != item) list->setCurrentItem(item);
  const int row = list->row(item);
  if (row < 0 || row >= static_cast<int>(param_.size())) return;
  int& mark = param_[static_cast<size_t>(row)].mark;
  const int ticked = item->checkState() == Qt::Checked ? 1 : 0;
  if (!bEnableButton_) {
    const QSignalBlocker blocker(list);
    item->setCheckState(mark != 0 ? Qt::Checked : Qt::Unchecked);
    return;
  }
  if ((mark != 0 ? 1 : 0) != ticked) {
    mark = ticked;
    bSave_ = true;
  }
  EnabledButton();
}

void QDialogParam16::SetAllMarks(bool bChecked) {
  SetCheckedAll(ui->listWidget, bChecked);
  for (stDBStandart& entry : param_) entry.mark = bChecked ? 1 : 0;
  bSave_ = true;
  EnabledButton();
}

void QDialogParam16::OnCheckedAll() { SetAllMarks(true); }

void QDialogParam16::OnUnCheckedAll() { SetAllMarks(false); }

void QDialogParam16::OnResetParam16() {
  LoadList(false);
  bSave_ = true;
  EnabledButton();
}

void QDialogParam16::UpDownStrList(bool bUp) {
  QListWidget* list = ui->listWidget;
  const int row = list->currentRow();
  const int target = bUp ? row - 1 : row + 1;
  if (row < 0 || row >= list->count() || target < 0 || target >= list->count()) return;
  {
    const QSignalBlocker blocker(list);
    delete list->takeItem(row);
    std::swap(param_[static_cast<size_t>(row)], param_[static_cast<size_t>(target)]);
    AddStrList(target, false);
  }
  list->setCurrentRow(target);
  bSave_ = true;
  EnabledButton();
}

void QDialogParam16::OnDocUp() { UpDownStrList(true); }

void QDialogParam16::OnDocDown() { UpDownStrList(false); }

void QDialogParam16::OnParamDoc() {
  QDialogDopParSt dialog(this, param_);
  if (dialog.exec() != QDialog::Accepted) return;
  bSave_ = true;
  EnabledButton();
}

void QDialogParam16::OnSave() {
  const bool anyMarked = std::any_of(param_.begin(), param_.end(), [](const stDBStandart& e) { return e.mark != 0; });
  if (!anyMarked) {
    Warn(32166);
    return;
  }
  if (SaveDataBase(slBDStandartWork, &param_, {}, {}, true)) {
    bSave_ = false;
    Warn(30961);
  } else {
    // The rewrite is one transaction: the table is as it was, the user's list stays to retry.
    Warn(30762);
  }
  EnabledButton();
}

bool QDialogParam16::TakeFirstMarkedStandard() {
  for (const stDBStandart& entry : param_) {
    if (entry.mark == 0) continue;
    const std::wstring designation = DesignationOf(entry);
    if (!wcscpy_sSL(settings_pages::Record().wsStrStandart, kStandardFieldSize, designation.c_str())) continue;
    LibMessage(FormatHostTextW(30928, designation), vtapi::vtMessageWarning, true);
    return true;
  }
  return false;
}

bool QDialogParam16::GetParamDialog() {
  if (!bListRead_) return true;
  if (ui->pushButton_7->isEnabled()) {
    Warn(31020);
    return true;
  }
  bool anyMarked = false;
  const wchar_t* current = settings_pages::Record().wsStrStandart;
  for (size_t i = 0; i < param_.size(); ++i) {
    if (param_[i].mark == 0) continue;
    anyMarked = true;
    if (IsSelStandartList(static_cast<int>(i), current)) return true;
  }
  if (!anyMarked || !TakeFirstMarkedStandard()) {
    Warn(32166);
    return false;
  }
  return true;
}

SL_SETTINGS_PAGE(16, QDialogParam16)
