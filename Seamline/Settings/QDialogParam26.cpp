#include "QDialogParam26.h"

#include "SettingsPageLooks.h"
#include "SettingsPageRegistry.h"
#include "ui_QDialogParam26.h"

namespace {

using EntryRule = settings_pages::BoxBit<Ui::QDialogParam26>;
using Rules = Ui::QDialogParam26;

constexpr EntryRule kEntryRules[] = {
    {&Rules::checkBox_1, &ParamLibCommand::lParCom2, 0x100},
    {&Rules::checkBox_2, &ParamLibCommand::lParCom2, 0x20000000},
    {&Rules::checkBox_3, &ParamLibCommand::lParCom2, 0x01000000},
    {&Rules::checkBox_4, &ParamLibCommand::lParCom2, 0x02000000},
    {&Rules::checkBox_5, &ParamLibCommand::lParCom2, 0x100000},
    {&Rules::checkBox_6, &ParamLibCommand::lParCom2, 0x10000000},
    {&Rules::checkBox_7, &ParamLibCommand::lParCom2, 0x04000000},
    {&Rules::checkBox_8, &ParamLibCommand::lParCom2, 0x08000000},
};

// A dependent box is open only while its controlling box is ticked, and unticked otherwise.
void Follow(QCheckBox* controlling, QCheckBox* dependent) {
  dependent->setEnabled(controlling->isChecked());
  if (!controlling->isChecked()) dependent->setChecked(false);
}

}  // namespace

QDialogParam26::QDialogParam26(QWidget* parent)
    : QDialogBaseParam(parent, SettingsPageRegistry::PageId(26)), ui(new Ui::QDialogParam26) {
  ui->setupUi(this);
  ui->retranslateUi(this);
  connect(ui->checkBox_3, &QCheckBox::clicked, this, &QDialogParam26::OnLength);
  connect(ui->checkBox_5, &QCheckBox::clicked, this, &QDialogParam26::OnCategory);
  InitParamDialog();
  SetupDialog();
  SetParamDialog();
}

QDialogParam26::~QDialogParam26() { delete ui; }

void QDialogParam26::InitParamDialog() { settings_pages::StyleBoxes(ui, kEntryRules); }

void QDialogParam26::SetParamDialog() {
  settings_pages::ShowBits(ui, kEntryRules);
  OnLength();
  OnCategory();
}

void QDialogParam26::OnLength() { Follow(ui->checkBox_3, ui->checkBox_4); }

void QDialogParam26::OnCategory() { Follow(ui->checkBox_5, ui->checkBox_6); }

bool QDialogParam26::GetParamDialog() {
  settings_pages::StoreBits(ui, kEntryRules);
  return true;
}

SL_SETTINGS_PAGE(26, QDialogParam26)
