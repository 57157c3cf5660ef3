#include "QDialogParam37.h"

#include <QPushButton>

#include "SettingsPageLooks.h"
#include "SettingsPageRegistry.h"
#include "ui_QDialogParam37.h"

namespace {

using TotalsForm = Ui::QDialogParam37;
using TotalsOption = settings_pages::BoxBit<TotalsForm>;

constexpr TotalsOption kTotalsOptions[] = {
    {&TotalsForm::checkBox_1, &ParamLibCommand::lParCom3, 0x800},
    {&TotalsForm::checkBox_2, &ParamLibCommand::lParCom3, 0x1000},
    {&TotalsForm::checkBox_3, &ParamLibCommand::lParCom3, 0x2000},
    {&TotalsForm::checkBox_4, &ParamLibCommand::lParCom3, 0x4000},
    {&TotalsForm::checkBox_5, &ParamLibCommand::lParCom3, 0x20000},
    {&TotalsForm::checkBox_6, &ParamLibCommand::lParCom3, 0x40000},
    {&TotalsForm::checkBox_7, &ParamLibCommand::lParCom3, 0x80000},
    {&TotalsForm::checkBox_8, &ParamLibCommand::lParCom3, 0x8000},
    {&TotalsForm::checkBox_9, &ParamLibCommand::lParCom3, 0x10000},
};
constexpr int kLengthAndMassCommand = 204;

}  // namespace

QDialogParam37::QDialogParam37(QWidget* parent)
    : QDialogBaseParam(parent, SettingsPageRegistry::PageId(37)), ui(new Ui::QDialogParam37) {
  ui->setupUi(this);
  ui->retranslateUi(this);
  connect(ui->checkBox_3, &QCheckBox::clicked, this, &QDialogParam37::OnShoWDialog);
  connect(ui->pushButton, &QPushButton::clicked, this, &QDialogParam37::OnResetParam37);
  InitParamDialog();
  SetupDialog();
  SetParamDialog();
}

QDialogParam37::~QDialogParam37() { delete ui; }

void QDialogParam37::InitParamDialog() { settings_pages::StyleBoxes(ui, kTotalsOptions); }

void QDialogParam37::SetParamDialog() {
  settings_pages::ShowBits(ui, kTotalsOptions);
  OnShoWDialog();
}

// A dialog opened at every start leaves nothing for Ctrl to ask.
void QDialogParam37::OnShoWDialog() {
  const bool always = ui->checkBox_3->isChecked();
  if (always) ui->checkBox_4->setChecked(false);
  ui->checkBox_4->setEnabled(!always);
}

void QDialogParam37::OnResetParam37() {
  InitParamLibCommand(&settings_pages::Record(), kLengthAndMassCommand, false);
  SetParamDialog();
}

bool QDialogParam37::GetParamDialog() {
  settings_pages::StoreBits(ui, kTotalsOptions);
  return true;
}

SL_SETTINGS_PAGE(37, QDialogParam37)
