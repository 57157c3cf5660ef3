#include "QDialogParam12.h"

#include <QPushButton>

#include <iterator>

#include "SettingsPageLooks.h"
#include "SettingsPageRegistry.h"
#include "ui_QDialogParam12.h"

namespace {

using TableForm = Ui::QDialogParam12;
using TableOption = settings_pages::BoxBit<TableForm>;

constexpr TableOption kTableOptions[] = {
    {&TableForm::checkBox_1, &ParamLibCommand::lParCom, 0x4000000},
    {&TableForm::checkBox_2, &ParamLibCommand::lParCom, 0x8000000},
    {&TableForm::checkBox_3, &ParamLibCommand::lParCom, 0x20000000},
    {&TableForm::checkBox_4, &ParamLibCommand::lParCom3, 0x2},
    {&TableForm::checkBox_5, &ParamLibCommand::lParCom1, 0x80000},
    {&TableForm::checkBox_6, &ParamLibCommand::lParCom, 0x40000000},
    {&TableForm::checkBox_7, &ParamLibCommand::lParCom3, 0x4},
    {&TableForm::checkBox_8, &ParamLibCommand::lParCom, 0x10000000},
};
// lParCom bit 31: the table follows GOST R ISO or ISO (DIN)
constexpr int32_t kNotNationalStandard = static_cast<int32_t>(0x80000000u);
const wchar_t* const kStandards[] = {L"ГОСТ ", L"ГОСТ Р ИСО", L"ISO(DIN)"};
constexpr int kTableCommand = 228;

}  // namespace

QDialogParam12::QDialogParam12(QWidget* parent)
    : QDialogBaseParam(parent, SettingsPageRegistry::PageId(12)), ui(new Ui::QDialogParam12) {
  ui->setupUi(this);
  ui->retranslateUi(this);
  connect(ui->checkBox_3, &QCheckBox::clicked, this, &QDialogParam12::OnClickedCekBox);
  connect(ui->checkBox_4, &QCheckBox::clicked, this, &QDialogParam12::OnClickedCekBox);
  connect(ui->pushButton, &QPushButton::clicked, this, &QDialogParam12::OnResetParam12);
  SetupDialog();
  InitParamDialog();
  SetParamDialog();
}

QDialogParam12::~QDialogParam12() { delete ui; }

void QDialogParam12::InitParamDialog() {
  settings_pages::StyleBoxes(ui, kTableOptions);
  for (const wchar_t* standard : kStandards) ui->comboBox->addItem(QString::fromWCharArray(standard));
  SetTextToolTips(ui->comboBox, 30846, 30845, QString(), false);
}

void QDialogParam12::SetParamDialog() {
  settings_pages::ShowBits(ui, kTableOptions);
  ui->comboBox->setCurrentIndex(settings_pages::Record().iTableStandart);
  OnClickedCekBox();
}

// With both designation checks off there is no information window to skip; the tick stays.
void QDialogParam12::OnClickedCekBox() {
  ui->checkBox_5->setEnabled(!(ui->checkBox_3->isChecked() && ui->checkBox_4->isChecked()));
}

// The standard goes back to the first entry as well: leaving would set bit 31 again otherwise.
void QDialogParam12::OnResetParam12() {
  InitParamLibCommand(&settings_pages::Record(), kTableCommand, false);
  settings_pages::Record().iTableStandart = 0;
  SetParamDialog();
}

bool QDialogParam12::GetParamDialog() {
  ParamLibCommand& record = settings_pages::Record();
  settings_pages::StoreBits(ui, kTableOptions);
  const int standard = ui->comboBox->currentIndex();
  record.iTableStandart = (standard >= 0 && standard < static_cast<int>(std::size(kStandards))) ? standard : 0;
  settings_pages::SetBit(record.lParCom, kNotNationalStandard, record.iTableStandart != 0);
  return true;
}

SL_SETTINGS_PAGE(12, QDialogParam12)
