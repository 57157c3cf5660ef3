#include "QDialogParam18.h"

#include "ODBC/DataBaseLoaders.h"
#include "QDialogSetting.h"
#include "SettingsPageLooks.h"
#include "SettingsPageRegistry.h"
#include "ui_QDialogParam18.h"

namespace {

using Options3D = settings_pages::BoxBit<Ui::QDialogParam18>;
using Page18 = Ui::QDialogParam18;

constexpr double kDefaultSizeMin = 0.01;
constexpr double kDefaultSizeMax = 100;

constexpr Options3D kOptions3D[] = {
    {&Page18::checkBox_1, &ParamLibCommand::lParCom1, 0x20000000},
    {&Page18::checkBox_2, &ParamLibCommand::lParCom1, 0x08000000},
    {&Page18::checkBox_3, &ParamLibCommand::lParCom2, 0x40000},
    {&Page18::checkBox_4, &ParamLibCommand::lParCom2, 0x80},
    {&Page18::checkBox_5, &ParamLibCommand::lParCom3, 0x8},
    {&Page18::checkBox_6, &ParamLibCommand::lParCom1, 0x10000000},
    {&Page18::checkBox_7, &ParamLibCommand::lParCom2, 0x8000},
};

}  // namespace

QDialogParam18::QDialogParam18(QWidget* parent)
    : QDialogBaseParam(parent, SettingsPageRegistry::PageId(18)), ui(new Ui::QDialogParam18) {
  ui->setupUi(this);
  ui->retranslateUi(this);
  connect(ui->label_P, &QLabel::linkActivated, this, &QDialogParam18::OnDialogCommand);
  connect(ui->checkBox_4, &QCheckBox::clicked, this, &QDialogParam18::OnEnableSize);
  connect(ui->comboBox, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& pos) { ContextMenu(ui->comboBox, pos); });
  connect(ui->comboBox, &QComboBox::editTextChanged, this, [this](QString text) { ui->comboBox->ValidateDouble(text); });
  SetupDialog();
  InitParamDialog();
  SetParamDialog();
}

QDialogParam18::~QDialogParam18() { delete ui; }

void QDialogParam18::InitParamDialog() {
  settings_pages::StyleBoxes(ui, kOptions3D);
  ui->comboBox->setContextMenuPolicy(Qt::CustomContextMenu);
  ui->comboBox->SetRangeDouble(kDefaultSizeMin, kDefaultSizeMax, false, 10, 2);
  LoadDBValueText(ui->comboBox, slBDValueText, "Katet", 2, true, true);
  SetTextToolTips(ui->comboBox, CSeamline::GetQStrZn(30224, kDefaultSizeMin, kDefaultSizeMax), QLoadStr(30225), QString(), false);
}

void QDialogParam18::SetParamDialog() {
  settings_pages::ShowBits(ui, kOptions3D);
  ui->comboBox->SetCurrentDouble(settings_pages::Record().dDefaultSeamSize, 2);
  OnEnableSize();
}

void QDialogParam18::OnEnableSize() {
  const bool own = !ui->checkBox_4->isChecked();
  ui->comboBox->setEnabled(own);
  ui->label_5->setEnabled(own);
}

void QDialogParam18::EnableFSSetting() { ui->label_P->setEnabled(false); }

// The page is checked as it is left; an invalid size keeps it shown.
void QDialogParam18::OnDialogCommand() {
  if (auto* dialog = qobject_cast<QDialogSetting*>(parentWidget()))
    emit dialog->signalRunDialog(SettingsPageRegistry::PageId(3));
}

bool QDialogParam18::GetParamDialog() {
  ParamLibCommand& record = settings_pages::Record();
  if (ui->comboBox->IsErrorDouble(record.dDefaultSeamSize, 30224, kDefaultSizeMin, kDefaultSizeMax)) {
    ui->comboBox->setFocus();
    return false;
  }
  settings_pages::StoreBits(ui, kOptions3D);
  return true;
}

SL_SETTINGS_PAGE(18, QDialogParam18)
