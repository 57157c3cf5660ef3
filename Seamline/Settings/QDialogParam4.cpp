/*
 * Binds eight check boxes, a hidden-number colour and a three-way list to the shared settings
 * record. One table pairs the boxes with bits spread over three words and drives their styling,
 * display and storing, so a new option needs one new row. The colour is held in color_ between
 * loading and storing. Choices reach the record in GetParamDialog, while loading only corrects a
 * list value outside 0 to 2.
 */
#include "QDialogParam4.h"

#include <QPushButton>

#include "QDialogQuestion.h"
#include "SettingsPageLooks.h"
#include "SettingsPageRegistry.h"
#include "ui_QDialogParam4.h"

namespace {

using GostOption = settings_pages::BoxBit<Ui::QDialogParam4>;
using GostForm = Ui::QDialogParam4;

constexpr GostOption kGostOptions[] = {
    {&GostForm::checkBox_1, &ParamLibCommand::lParCom, 0x10},
    {&GostForm::checkBox_2, &ParamLibCommand::lParCom2, 0x400},
    {&GostForm::checkBox_3, &ParamLibCommand::lParCom, 0x200},
    {&GostForm::checkBox_4, &ParamLibCommand::lParCom, 0x80000},
    {&GostForm::checkBox_5, &ParamLibCommand::lParCom1, 0x100000},
    {&GostForm::checkBox_6, &ParamLibCommand::lParCom1, 0x1000},
    {&GostForm::checkBox_7, &ParamLibCommand::lParCom1, 0x2000},
    {&GostForm::checkBox_8, &ParamLibCommand::lParCom1, 0x400000},
};
// The position of a text is the number stored in iTypeDrawSumm, so reordering these changes what
// saved settings mean.
constexpr int kCountTexts[] = {30872, 30873, 30874};
constexpr int kCountAsked = 2;

}  // namespace

QDialogParam4::QDialogParam4(QWidget* parent)
    : QDialogBaseParam(parent, SettingsPageRegistry::PageId(4)), ui(new Ui::QDialogParam4) {
  ui->setupUi(this);
  ui->retranslateUi(this);
  connect(ui->pushButton_S, &QPushButton::clicked, this, &QDialogParam4::OnSettingParam);
  connect(ui->pushButton_C, &QPushButton::clicked, this, &QDialogParam4::OnSetColor);
  connect(ui->checkBox_4, &QCheckBox::clicked, this, &QDialogParam4::OnEnableColor);
  connect(ui->comboBox, &QComboBox::currentIndexChanged, this, &QDialogParam4::OnSelectList);
  SetupDialog();
  InitParamDialog();
  SetParamDialog();
}

QDialogParam4::~QDialogParam4() { delete ui; }

void QDialogParam4::InitParamDialog() {
  settings_pages::StyleBoxes(ui, kGostOptions);
  for (int id : kCountTexts) ui->comboBox->addItem(QLoadStr(id));
  SetTextToolTips(ui->comboBox, 30871, 30870, QString(), false);
  ui->pushButton_S->setEnabled(g_CSeamline->IsDoc());
}

void QDialogParam4::SetParamDialog() {
  ParamLibCommand& record = settings_pages::Record();
  settings_pages::ShowBits(ui, kGostOptions);
  color_ = record.colorHide;
  // A stored 3 or -1 matches no list row, so it becomes 0 in the record itself before being shown.
  if (record.iTypeDrawSumm < 0 || record.iTypeDrawSumm > 2) record.iTypeDrawSumm = 0;
  ui->comboBox->setCurrentIndex(record.iTypeDrawSumm);
  // Set after the stored index is shown; otherwise a stored 2 would open the question while the
  // page is being built.
  bInit_ = true;
  // Setting a check box from code does not emit clicked, so the colour controls are brought into
  // line by hand.
  OnEnableColor();
}

void QDialogParam4::OnEnableColor() {
  const bool highlighted = ui->checkBox_4->isChecked();
  ui->label_2->setEnabled(highlighted);
  ui->pushButton_C->setEnabled(highlighted);
  SetColorPrimer(color_, ui->label_3, highlighted);
}

void QDialogParam4::OnSetColor() { DialogColor(color_, ui->label_3); }

// Choosing row 2 asks for confirmation, and any result but Accepted falls back to row 0, not to
// the row chosen before. That fallback enters this slot again and returns at once, because 0 is
// not kCountAsked.
void QDialogParam4::OnSelectList() {
  if (!bInit_ || ui->comboBox->currentIndex() != kCountAsked) return;
  QDialogQuestion question(this);
  question.SetTextDialogAndButton(30875, 31227, 0, nullptr);
  question.SetTextDialogAndButton(31228, 31229, 1, nullptr);
  question.SetTextDialogAndButton(31230, 31231, 2, nullptr);
  if (question.exec() != QDialog::Accepted) ui->comboBox->setCurrentIndex(0);
}

void QDialogParam4::OnSettingParam() {
  if (g_VeltraApp) g_VeltraApp->RunHostCommand(settings_pages::kHostLeaderSettings, false);
}

bool QDialogParam4::GetParamDialog() {
  ParamLibCommand& record = settings_pages::Record();
  settings_pages::StoreBits(ui, kGostOptions);
  record.colorHide = color_;
  record.iTypeDrawSumm = ui->comboBox->currentIndex();
  return true;
}

SL_SETTINGS_PAGE(4, QDialogParam4)
