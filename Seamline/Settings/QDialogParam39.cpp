#include "QDialogParam39.h"

#include <QPushButton>

#include <algorithm>

#include "SettingsOtherJointPages.h"
#include "SettingsPageLooks.h"
#include "SettingsPageRegistry.h"
#include "ui_QDialogParam39.h"

namespace {

using SolderingForm = Ui::QDialogParam39;
using SolderingOption = settings_pages::BoxBit<SolderingForm>;

constexpr SolderingOption kSolderingOptions[] = {
    {&SolderingForm::checkBox_1, &ParamLibCommand::lParCom3, 0x00100000},
    {&SolderingForm::checkBox_2, &ParamLibCommand::lParCom3, static_cast<int32_t>(0x80000000u)},
    {&SolderingForm::checkBox_3, &ParamLibCommand::lParCom3, 0x02000000},
    {&SolderingForm::checkBox_4, &ParamLibCommand::lParCom3, 0x10000000},
    {&SolderingForm::checkBox_5, &ParamLibCommand::lParCom4, 0x1},
    {&SolderingForm::checkBox_6, &ParamLibCommand::lParCom4, 0x2},
};
constexpr int kSolderingCommand = 206;
constexpr int kRoughnessSigns = 3;

}  // namespace

QDialogParam39::QDialogParam39(QWidget* parent)
    : QDialogBaseParam(parent, SettingsPageRegistry::PageId(39)), ui(new Ui::QDialogParam39) {
  ui->setupUi(this);
  ui->retranslateUi(this);
  connect(ui->checkBox_4, &QCheckBox::clicked, this, &QDialogParam39::OnChecked4);
  connect(ui->checkBox_5, &QCheckBox::clicked, this, &QDialogParam39::OnChecked5);
  connect(ui->comboBox, &QComboBox::textActivated, this, &QDialogParam39::OnCangedBox);
  connect(ui->pushButton, &QPushButton::clicked, this, &QDialogParam39::OnResetParam39);
  InitParamDialog();
  SetupDialog();
  SetParamDialog();
}

QDialogParam39::~QDialogParam39() { delete ui; }

void QDialogParam39::InitParamDialog() {
  settings_pages::StyleBoxes(ui, kSolderingOptions);
  LoadSpisokZnHerh(ui->comboBox);
}

void QDialogParam39::SetParamDialog() {
  const int32_t sign = settings_pages::Record().iTypeOtherZnHerh;
  settings_pages::ShowBits(ui, kSolderingOptions);
  ui->comboBox->setCurrentIndex(sign >= 0 && sign < kRoughnessSigns ? sign : 0);
  OnCangedBox(ui->comboBox->currentText());
  OnChecked4();
}

// The dash stands between the designation and sizes written above the shelf only.
void QDialogParam39::OnChecked4() {
  if (!ui->checkBox_4->isChecked()) ui->checkBox_5->setChecked(false);
}

void QDialogParam39::OnChecked5() {
  if (ui->checkBox_5->isChecked()) ui->checkBox_4->setChecked(true);
}

void QDialogParam39::OnCangedBox(QString text) { SetTextToolTips(ui->comboBox, text, QLoadStr(30975), QString(), false); }

void QDialogParam39::OnResetParam39() {
  settings_pages::ResetOtherJointCommand(kSolderingCommand);
  SetParamDialog();
}

bool QDialogParam39::GetParamDialog() {
  settings_pages::StoreBits(ui, kSolderingOptions);
  settings_pages::Record().iTypeOtherZnHerh = std::max(ui->comboBox->currentIndex(), 0);
  return true;
}

SL_SETTINGS_PAGE(39, QDialogParam39)
