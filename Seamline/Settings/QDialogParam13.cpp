#include "QDialogParam13.h"

#include <QPushButton>

#include "QDialogMassMaterial.h"
#include "SettingsNumberFields.h"
#include "SettingsPageRegistry.h"
#include "ui_QDialogParam13.h"

namespace {

using Param13Form = Ui::QDialogParam13;
using Param13ElementBit = settings_pages::BoxBit<Param13Form>;
using Param13ElementSize = settings_pages::NumberField<Param13Form>;

constexpr Param13ElementBit kParam13ElementBits[] = {
    {&Param13Form::checkBox_1, &ParamLibCommand::lParCom, 0x1000},
    {&Param13Form::checkBox_3, &ParamLibCommand::lParCom2, static_cast<int32_t>(0x80000000u)},
    {&Param13Form::checkBox_4, &ParamLibCommand::lParCom3, 0x1},
    {&Param13Form::checkBox_5, &ParamLibCommand::lParCom1, 0x10},
    {&Param13Form::checkBox_6, &ParamLibCommand::lParCom1, 0x2},
    {&Param13Form::checkBox_7, &ParamLibCommand::lParCom1, 0x4},
    {&Param13Form::checkBox_8, &ParamLibCommand::lParCom1, 0x8},
    {&Param13Form::checkBox_2, &ParamLibCommand::lParCom1, 0x200},
};

// In the order they are checked on leaving; the lengths also list 100 to 500 by 100.
const Param13ElementSize kParam13ElementSizes[] = {
    {&Param13Form::comboBox_1, &ParamLibCommand::dDefL1L2Smin, {1, 5, 1}, {10, 90, 10}, 1, 500, 30481, 30480, 1, 6},
    {&Param13Form::comboBox_2, &ParamLibCommand::dDefL1L2Smax, {1, 5, 1}, {10, 90, 10}, 1, 500, 30481, 30480, 1, 6},
    {&Param13Form::comboBox_3, &ParamLibCommand::dRazmRazn, {0.5, 3, 0.5}, {}, 0.5, 3, 31711, 31710, 1, 4},
};

// A box that only counts while another is ticked: unticked and disabled otherwise.
void Param13FollowBox(QCheckBox* master, QCheckBox* dependent) {
  if (!master->isChecked()) dependent->setChecked(false);
  dependent->setEnabled(master->isChecked());
}

}  // namespace

QDialogParam13::QDialogParam13(QWidget* parent)
    : QDialogBaseParam(parent, SettingsPageRegistry::PageId(13)), ui(new Ui::QDialogParam13) {
  ui->setupUi(this);
  ui->retranslateUi(this);
  for (const Param13ElementSize& field : kParam13ElementSizes) settings_pages::ConnectNumberField(this, ui->*field.box);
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
  settings_pages::StyleBoxes(ui, kParam13ElementBits);
  for (const Param13ElementSize& field : kParam13ElementSizes) settings_pages::PrepareNumberField(this, ui, field);
  for (QComboBoxSL* length : {ui->comboBox_1, ui->comboBox_2}) AddQComboBoxDouble(length, 100, 500, 100);
}

void QDialogParam13::SetParamDialog() {
  for (const Param13ElementSize& field : kParam13ElementSizes) settings_pages::ShowNumberField(ui, field);
  settings_pages::ShowBits(ui, kParam13ElementBits);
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

void QDialogParam13::OnClicked5() { Param13FollowBox(ui->checkBox_5, ui->checkBox_6); }
void QDialogParam13::OnClicked7() { Param13FollowBox(ui->checkBox_7, ui->checkBox_8); }

// The mass-per-metre dialog without a command or presets: its editing mode leads to the tables.
void QDialogParam13::OnEdit() {
  double mass = 0;
  QDialogMassMaterial dialog(this, nullptr, mass, false);
  dialog.InitStandartTipSposob(nullptr, nullptr, nullptr, nullptr);
  dialog.exec();
}

// The sizes are checked also while their fields are disabled.
bool QDialogParam13::GetParamDialog() {
  const Param13ElementSize* order[] = {&kParam13ElementSizes[0], &kParam13ElementSizes[1], &kParam13ElementSizes[2]};
  if (!settings_pages::StoreNumberFields<Param13Form>(ui, order)) return false;
  settings_pages::StoreBits(ui, kParam13ElementBits);
  return true;
}

SL_SETTINGS_PAGE(13, QDialogParam13)
