#include "QDialogParam13.h"

#include <QPushButton>

#include "QDialogMassMaterial.h"
#include "SettingsNumberFields.h"
#include "SettingsPageRegistry.h"
#include "ui_QDialogParam13.h"

namespace {

using ElementForm = Ui::QDialogParam13;
using ElementBit = settings_pages::BoxBit<ElementForm>;
using ElementSize = settings_pages::NumberField<ElementForm>;

constexpr ElementBit kElementBits[] = {
    {&ElementForm::checkBox_1, &ParamLibCommand::lParCom, 0x1000},
    {&ElementForm::checkBox_3, &ParamLibCommand::lParCom2, static_cast<int32_t>(0x80000000u)},
    {&ElementForm::checkBox_4, &ParamLibCommand::lParCom3, 0x1},
    {&ElementForm::checkBox_5, &ParamLibCommand::lParCom1, 0x10},
    {&ElementForm::checkBox_6, &ParamLibCommand::lParCom1, 0x2},
    {&ElementForm::checkBox_7, &ParamLibCommand::lParCom1, 0x4},
    {&ElementForm::checkBox_8, &ParamLibCommand::lParCom1, 0x8},
    {&ElementForm::checkBox_2, &ParamLibCommand::lParCom1, 0x200},
};

// In the order they are checked on leaving; the lengths also list 100 to 500 by 100.
const ElementSize kElementSizes[] = {
    {&ElementForm::comboBox_1, &ParamLibCommand::dDefL1L2Smin, {1, 5, 1}, {10, 90, 10}, 1, 500, 30481, 30480, 1, 6},
    {&ElementForm::comboBox_2, &ParamLibCommand::dDefL1L2Smax, {1, 5, 1}, {10, 90, 10}, 1, 500, 30481, 30480, 1, 6},
    {&ElementForm::comboBox_3, &ParamLibCommand::dRazmRazn, {0.5, 3, 0.5}, {}, 0.5, 3, 31711, 31710, 1, 4},
};

// A box that only counts while another is ticked: unticked and disabled otherwise.
void FollowBox(QCheckBox* master, QCheckBox* dependent) {
  if (!master->isChecked()) dependent->setChecked(false);
  dependent->setEnabled(master->isChecked());
}

}  // namespace

QDialogParam13::QDialogParam13(QWidget* parent)
    : QDialogBaseParam(parent, SettingsPageRegistry::PageId(13)), ui(new Ui::QDialogParam13) {
  ui->setupUi(this);
  ui->retranslateUi(this);
  for (const ElementSize& field : kElementSizes) settings_pages::ConnectNumberField(this, ui->*field.box);
  connect(ui->checkBox_1, &QCheckBox::clicked, this, &QDialogParam13::OnClicked1);
  connect(ui->checkBox_3, &QCheckBox::clicked, this, &QDialogParam13::OnClicked3);
  connect(ui->checkBox_5, &QCheckBox::clicked, this, &QDialogParam13::OnClicked5);
  connect(ui->checkBox_7, &QCheckBox::clicked, this, &QDialogParam13::OnClicked7);
  connect(ui->pushButton, &QPushButton::clicked, this, &QDialogParam13::OnEdit);
  SetupDialog();
  InitParamDialog();
  SetParamDialog();
}

QDialogParam13::~QDialogParam13() { delete ui; }

void QDialogParam13::InitParamDialog() {
  settings_pages::StyleBoxes(ui, kElementBits);
  for (const ElementSize& field : kElementSizes) settings_pages::PrepareNumberField(this, ui, field);
  for (QComboBoxSL* length : {ui->comboBox_1, ui->comboBox_2}) AddQComboBoxDouble(length, 100, 500, 100);
}

void QDialogParam13::SetParamDialog() {
  for (const ElementSize& field : kElementSizes) settings_pages::ShowNumberField(ui, field);
  settings_pages::ShowBits(ui, kElementBits);
  OnClicked1();
  OnClicked3();
  OnClicked5();
  OnClicked7();
}

void QDialogParam13::OnClicked1() { ui->groupBox_1->setEnabled(!ui->checkBox_1->isChecked()); }

void QDialogParam13::OnClicked3() {
  const bool apart = ui->checkBox_3->isChecked();
  for (QWidget* widget : {static_cast<QWidget*>(ui->checkBox_4), static_cast<QWidget*>(ui->label_4),
                          static_cast<QWidget*>(ui->comboBox_3)})
    widget->setEnabled(apart);
}

void QDialogParam13::OnClicked5() { FollowBox(ui->checkBox_5, ui->checkBox_6); }
void QDialogParam13::OnClicked7() { FollowBox(ui->checkBox_7, ui->checkBox_8); }

// The mass-per-metre dialog without a command or presets: its editing mode leads to the tables.
void QDialogParam13::OnEdit() {
  double mass = 0;
  QDialogMassMaterial dialog(this, nullptr, mass, false);
  dialog.InitStandartTipSposob(nullptr, nullptr, nullptr, nullptr);
  dialog.exec();
}

// The sizes are checked also while their fields are disabled.
bool QDialogParam13::GetParamDialog() {
  const ElementSize* order[] = {&kElementSizes[0], &kElementSizes[1], &kElementSizes[2]};
  if (!settings_pages::StoreNumberFields<ElementForm>(ui, order)) return false;
  settings_pages::StoreBits(ui, kElementBits);
  return true;
}

SL_SETTINGS_PAGE(13, QDialogParam13)
