#include "QDialogParam14.h"

#include <QLabel>
#include <QPushButton>

#include "QDialogSetting.h"
#include "SettingsPageLooks.h"
#include "SettingsPageRegistry.h"
#include "ui_QDialogParam14.h"

namespace {

using RequirementForm = Ui::QDialogParam14;
using RequirementOption = settings_pages::BoxBit<RequirementForm>;

constexpr RequirementOption kRequirementOptions[] = {
    {&RequirementForm::checkBox_1, &ParamLibCommand::lParCom1, 0x40},
    {&RequirementForm::checkBox_2, &ParamLibCommand::lParCom1, 0x20},
    {&RequirementForm::checkBox_3, &ParamLibCommand::lParCom1, 0x80},
    {&RequirementForm::checkBox_4, &ParamLibCommand::lParCom1, 0x8000},
    {&RequirementForm::checkBox_5, &ParamLibCommand::lParCom2, 0x20000},
};
constexpr int kRequirementCommand = 201;
constexpr int kCompositionPage = 7;

}  // namespace

QDialogParam14::QDialogParam14(QWidget* parent)
    : QDialogBaseParam(parent, SettingsPageRegistry::PageId(14)), ui(new Ui::QDialogParam14) {
  ui->setupUi(this);
  ui->retranslateUi(this);
  connect(ui->pushButton, &QPushButton::clicked, this, &QDialogParam14::OnResetParam14);
  connect(ui->label_3, &QLabel::linkActivated, this, &QDialogParam14::OnRunDialogTT);
  connect(ui->checkBox_3, &QCheckBox::clicked, this, &QDialogParam14::OnWinTT);
  InitParamDialog();
  SetupDialog();
  SetParamDialog();
}

QDialogParam14::~QDialogParam14() { delete ui; }

void QDialogParam14::InitParamDialog() { settings_pages::StyleBoxes(ui, kRequirementOptions); }

void QDialogParam14::SetParamDialog() {
  settings_pages::ShowBits(ui, kRequirementOptions);
  OnWinTT();
}

// Text typed in the document's window excludes a separate window.
void QDialogParam14::OnWinTT() {
  const bool inDocument = ui->checkBox_3->isChecked();
  if (inDocument) ui->checkBox_4->setChecked(false);
  ui->checkBox_4->setEnabled(!inDocument);
}

// The first-start setup offers no way to another page.
void QDialogParam14::EnableFSSetting() {
  ui->label_2->hide();
  ui->label_3->hide();
}

void QDialogParam14::OnResetParam14() {
  InitParamLibCommand(&settings_pages::Record(), kRequirementCommand, false);
  SetParamDialog();
}

void QDialogParam14::OnRunDialogTT() {
  if (auto* dialog = qobject_cast<QDialogSetting*>(parentWidget()))
    emit dialog->signalRunDialog(SettingsPageRegistry::PageId(kCompositionPage));
}

bool QDialogParam14::GetParamDialog() {
  settings_pages::StoreBits(ui, kRequirementOptions);
  return true;
}

SL_SETTINGS_PAGE(14, QDialogParam14)
