#include "QDialogParam15.h"

#include "SettingsPageLooks.h"
#include "SettingsPageRegistry.h"
#include "ui_QDialogParam15.h"

namespace {

using Findings = settings_pages::BoxBit<Ui::QDialogParam15>;
using Form = Ui::QDialogParam15;

using settings_pages::kIntelligentMode;
using settings_pages::kSameWithOtherNumberCheck;

constexpr Findings kFindings[] = {
    {&Form::checkBox_1, &ParamLibCommand::lParCom2, kSameWithOtherNumberCheck},
    {&Form::checkBox_2, &ParamLibCommand::lParCom1, 0x1},
    {&Form::checkBox_3, &ParamLibCommand::lParCom1, 0x20000},
    {&Form::checkBox_4, &ParamLibCommand::lParCom1, 0x10000},
    {&Form::checkBox_5, &ParamLibCommand::lParCom1, 0x200000},
    {&Form::checkBox_6, &ParamLibCommand::lParCom2, 0x1000},
    {&Form::checkBox_7, &ParamLibCommand::lParCom2, 0x2000},
    {&Form::checkBox_8, &ParamLibCommand::lParCom2, 0x800},
    {&Form::checkBox_9, &ParamLibCommand::lParCom2, 0x4000},
    {&Form::checkBox_10, &ParamLibCommand::lParCom2, 0x10000},
    {&Form::checkBox_11, &ParamLibCommand::lParCom, 0x400000},
    {&Form::checkBox_12, &ParamLibCommand::lParCom, 0x800000},
    {&Form::checkBox_13, &ParamLibCommand::lParCom, 0x1000000},
};

}  // namespace

QDialogParam15::QDialogParam15(QWidget* parent)
    : QDialogBaseParam(parent, SettingsPageRegistry::PageId(15)), ui(new Ui::QDialogParam15) {
  ui->setupUi(this);
  ui->retranslateUi(this);
  SetupDialog();
  InitParamDialog();
  SetParamDialog();
}

QDialogParam15::~QDialogParam15() { delete ui; }

void QDialogParam15::InitParamDialog() { settings_pages::StyleBoxes(ui, kFindings); }

void QDialogParam15::SetParamDialog() {
  ParamLibCommand& record = settings_pages::Record();
  const bool intelligent = (record.lParCom1 & kIntelligentMode) != 0;
  if (intelligent) record.lParCom2 |= kSameWithOtherNumberCheck;
  settings_pages::ShowBits(ui, kFindings);
  ui->checkBox_1->setEnabled(!intelligent);
}

bool QDialogParam15::GetParamDialog() {
  settings_pages::StoreBits(ui, kFindings);
  return true;
}

SL_SETTINGS_PAGE(15, QDialogParam15)
