#include "QDialogParam20.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QRadioButton>

#include "SettingsPageLooks.h"
#include "SettingsPageRegistry.h"
#include "ui_QDialogParam20.h"

namespace {

using Param20InterfaceForm = Ui::QDialogParam20;

constexpr int kParam20InterfaceWord = 1;  // the construction-element command's interface word
constexpr int32_t kParam20NamedByVariant = 0x100, kParam20NamedByDesignation = 0x200;
constexpr int32_t kParam20KeepFilledName = 0x4000;
constexpr int32_t kParam20FirstWidthBit = 0x10000;  // bits 16 to 19: one way of sizing the table's columns
constexpr int kParam20WidthEntries = 4;

QCheckBox* Param20InterfaceForm::*const kParam20HiddenParts[] = {
    &Param20InterfaceForm::checkBox_1, &Param20InterfaceForm::checkBox_2, &Param20InterfaceForm::checkBox_3,
    &Param20InterfaceForm::checkBox_4};

int32_t& Param20InterfaceWord() { return settings_pages::Record().lInterfaseParCom[kParam20InterfaceWord]; }

}  // namespace

QDialogParam20::QDialogParam20(QWidget* parent)
    : QDialogBaseParam(parent, SettingsPageRegistry::PageId(20)), ui(new Ui::QDialogParam20) {
  ui->setupUi(this);
  ui->retranslateUi(this);
  SetupDialog();
  InitParamDialog();
  SetParamDialog();
}

QDialogParam20::~QDialogParam20() { delete ui; }

void QDialogParam20::InitParamDialog() {
  ui->buttonGroup->setId(ui->radioButton_1, 0);
  ui->buttonGroup->setId(ui->radioButton_2, 1);
  ui->buttonGroup->setId(ui->radioButton_3, 2);
  for (QCheckBox* Param20InterfaceForm::*box : kParam20HiddenParts)
    (ui->*box)->setStyleSheet(settings_pages::kFocusStyle);
  ui->checkBox_5->setStyleSheet(settings_pages::kFocusStyle);
  for (int entry = 0; entry < kParam20WidthEntries; ++entry) ui->comboBox->addItem(QLoadStr(32314 + entry));
  SetTextToolTips(ui->comboBox, 32319, 32318, QStringLiteral("QComboBox:focus{border: 2px solid #00FFFF;}"), false);
}

void QDialogParam20::SetParamDialog() {
  const int32_t word = Param20InterfaceWord();
  for (size_t i = 0; i < std::size(kParam20HiddenParts); ++i)
    (ui->*kParam20HiddenParts[i])->setChecked((word & (1 << i)) != 0);
  ui->checkBox_5->setChecked((word & kParam20KeepFilledName) != 0);
  int entry = kParam20WidthEntries - 1;
  for (int i = kParam20WidthEntries - 2; i >= 0; --i)
    if (word & (kParam20FirstWidthBit << i)) entry = i;
  ui->comboBox->setCurrentIndex(entry);
  QRadioButton* name = (word & kParam20NamedByVariant) ? ui->radioButton_2
                       : (word & kParam20NamedByDesignation) ? ui->radioButton_3
                                                      : ui->radioButton_1;
  name->setChecked(true);
}

// The word is built anew: what the page does not show ends clear.
bool QDialogParam20::GetParamDialog() {
  int32_t word = 0;
  for (size_t i = 0; i < std::size(kParam20HiddenParts); ++i)
    if ((ui->*kParam20HiddenParts[i])->isChecked()) word |= 1 << i;
  word |= kParam20FirstWidthBit << std::max(ui->comboBox->currentIndex(), 0);
  const int name = ui->buttonGroup->checkedId();
  if (name == 1) word |= kParam20NamedByVariant;
  if (name == 2) word |= kParam20NamedByDesignation;
  if (ui->checkBox_5->isChecked()) word |= kParam20KeepFilledName;
  Param20InterfaceWord() = word;
  return true;
}

SL_SETTINGS_PAGE(20, QDialogParam20)
