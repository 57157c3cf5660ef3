#include "QDialogParam20.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QRadioButton>

#include "SettingsPageLooks.h"
#include "SettingsPageRegistry.h"
#include "ui_QDialogParam20.h"

namespace {

using InterfaceForm = Ui::QDialogParam20;

constexpr int kInterfaceWord = 1;  // the construction-element command's interface word
constexpr int32_t kNamedByVariant = 0x100, kNamedByDesignation = 0x200, kKeepFilledName = 0x4000;
constexpr int32_t kFirstWidthBit = 0x10000;  // bits 16 to 19: one way of sizing the table's columns
constexpr int kWidthEntries = 4;

QCheckBox* InterfaceForm::*const kHiddenParts[] = {&InterfaceForm::checkBox_1, &InterfaceForm::checkBox_2,
                                                    &InterfaceForm::checkBox_3, &InterfaceForm::checkBox_4};

int32_t& ConstrInterfaceWord() { return settings_pages::Record().lInterfaseParCom[kInterfaceWord]; }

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
  for (QCheckBox* InterfaceForm::*box : kHiddenParts) (ui->*box)->setStyleSheet(settings_pages::kFocusStyle);
  ui->checkBox_5->setStyleSheet(settings_pages::kFocusStyle);
  for (int entry = 0; entry < kWidthEntries; ++entry) ui->comboBox->addItem(QLoadStr(32314 + entry));
  SetTextToolTips(ui->comboBox, 32319, 32318, QStringLiteral("QComboBox:focus{border: 2px solid #00FFFF;}"), false);
}

void QDialogParam20::SetParamDialog() {
  const int32_t word = ConstrInterfaceWord();
  for (size_t i = 0; i < std::size(kHiddenParts); ++i) (ui->*kHiddenParts[i])->setChecked((word & (1 << i)) != 0);
  ui->checkBox_5->setChecked((word & kKeepFilledName) != 0);
  int entry = kWidthEntries - 1;
  for (int i = kWidthEntries - 2; i >= 0; --i)
    if (word & (kFirstWidthBit << i)) entry = i;
  ui->comboBox->setCurrentIndex(entry);
  QRadioButton* name = (word & kNamedByVariant) ? ui->radioButton_2
                       : (word & kNamedByDesignation) ? ui->radioButton_3
                                                      : ui->radioButton_1;
  name->setChecked(true);
}

// The word is built anew: what the page does not show ends clear.
bool QDialogParam20::GetParamDialog() {
  int32_t word = 0;
  for (size_t i = 0; i < std::size(kHiddenParts); ++i)
    if ((ui->*kHiddenParts[i])->isChecked()) word |= 1 << i;
  word |= kFirstWidthBit << std::max(ui->comboBox->currentIndex(), 0);
  const int name = ui->buttonGroup->checkedId();
  if (name == 1) word |= kNamedByVariant;
  if (name == 2) word |= kNamedByDesignation;
  if (ui->checkBox_5->isChecked()) word |= kKeepFilledName;
  ConstrInterfaceWord() = word;
  return true;
}

SL_SETTINGS_PAGE(20, QDialogParam20)
