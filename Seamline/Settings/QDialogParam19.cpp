#include "QDialogParam19.h"

#include <QButtonGroup>

#include <algorithm>

#include "SettingsPageLooks.h"
#include "SettingsPageRegistry.h"
#include "ui_QDialogParam19.h"

namespace {

constexpr int kWeldDesignationWord = 0;  // lInterfaseParCom[0]: the weld designation command
constexpr int32_t kShortName = 0x100;
constexpr int32_t kDesignationName = 0x200;
constexpr int32_t kNameFormats[] = {0, 0x4000, 0xC000};
constexpr int32_t kFullNameFormat = 0x8000;

struct InterfaceBox {
  QCheckBox* Ui::QDialogParam19::*box;
  int32_t bit;
};

constexpr InterfaceBox kInterfaceBoxes[] = {
    {&Ui::QDialogParam19::checkBox_1, 0x400},   {&Ui::QDialogParam19::checkBox_2, 0x8},
    {&Ui::QDialogParam19::checkBox_3, 0x1},     {&Ui::QDialogParam19::checkBox_4, 0x2},
    {&Ui::QDialogParam19::checkBox_5, 0x10},    {&Ui::QDialogParam19::checkBox_6, 0x4},
    {&Ui::QDialogParam19::checkBox_7, 0x800},   {&Ui::QDialogParam19::checkBox_8, 0x10000},
    {&Ui::QDialogParam19::checkBox_9, 0x20},    {&Ui::QDialogParam19::checkBox_10, 0x40},
    {&Ui::QDialogParam19::checkBox_11, 0x1000}, {&Ui::QDialogParam19::checkBox_12, 0x2000},
};

int32_t& InterfaceWord() { return settings_pages::Record().lInterfaseParCom[kWeldDesignationWord]; }

}  // namespace

QDialogParam19::QDialogParam19(QWidget* parent)
    : QDialogBaseParam(parent, SettingsPageRegistry::PageId(19)), names_(new QButtonGroup(this)),
      ui(new Ui::QDialogParam19) {
  ui->setupUi(this);
  ui->retranslateUi(this);
  SetupDialog();
  InitParamDialog();
  SetParamDialog();
}

QDialogParam19::~QDialogParam19() { delete ui; }

void QDialogParam19::InitParamDialog() {
  for (const InterfaceBox& entry : kInterfaceBoxes) (ui->*entry.box)->setStyleSheet(settings_pages::kFocusStyle);
  names_->addButton(ui->radioButton_1, 0);
  names_->addButton(ui->radioButton_2, 1);
  names_->addButton(ui->radioButton_3, 2);
  connect(names_, &QButtonGroup::idClicked, this, &QDialogParam19::OnClickedRadio);
  for (int id : {31907, 31908, 31909}) ui->comboBox->addItem(QLoadStr(id));
  SetTextToolTips(ui->comboBox, 31911, 31910, QString(), false);
}

void QDialogParam19::SetParamDialog() {
  for (const InterfaceBox& entry : kInterfaceBoxes)
    (ui->*entry.box)->setChecked(g_CSeamline->IsParInterfase(entry.bit, kWeldDesignationWord));
  const int32_t word = InterfaceWord();
  const int name = (word & kShortName) ? 1 : (word & kDesignationName) ? 2 : 0;
  names_->button(name)->setChecked(true);
  const int format = (word & kFullNameFormat) ? 2 : (word & kNameFormats[1]) ? 1 : 0;
  ui->comboBox->setCurrentIndex(format);
  OnClickedRadio();
}

void QDialogParam19::OnClickedRadio() {
  const bool designation = names_->checkedId() == 2;
  ui->label->setEnabled(designation);
  ui->comboBox->setEnabled(designation);
}

bool QDialogParam19::GetParamDialog() {
  int32_t word = 0;
  for (const InterfaceBox& entry : kInterfaceBoxes)
    if ((ui->*entry.box)->isChecked()) word |= entry.bit;
  if (names_->checkedId() == 1) word |= kShortName;
  if (names_->checkedId() == 2) word |= kDesignationName;
  word |= kNameFormats[std::clamp(ui->comboBox->currentIndex(), 0, 2)];
  InterfaceWord() = word;
  return true;
}

SL_SETTINGS_PAGE(19, QDialogParam19)
