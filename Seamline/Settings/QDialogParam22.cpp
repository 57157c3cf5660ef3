#include "QDialogParam22.h"

#include <QButtonGroup>
#include <QListWidget>

#include "SettingsPageLooks.h"
#include "SettingsPageRegistry.h"
#include "ui_QDialogParam22.h"

namespace {

using CheckOption = settings_pages::BoxBit<Ui::QDialogParam22>;
using CheckForm = Ui::QDialogParam22;

constexpr CheckOption kCheckOptions[] = {
    {&CheckForm::checkBox_1, &ParamLibCommand::lParCom1, 0x40000},
    {&CheckForm::checkBox_2, &ParamLibCommand::lParCom2, 0x2},
    {&CheckForm::checkBox_3, &ParamLibCommand::lParCom2, 0x1},
    {&CheckForm::checkBox_4, &ParamLibCommand::lParCom, 0x20000},
    {&CheckForm::checkBox_5, &ParamLibCommand::lParCom2, 0x8},
    {&CheckForm::checkBox_6, &ParamLibCommand::lParCom1, 0x800000},
    {&CheckForm::checkBox_7, &ParamLibCommand::lParCom1, 0x02000000},
};

// The parts compared, by list: the text of each entry; the entry's place plus the first bit is its bit.
constexpr int kStandardParts[] = {30278, 30274, 30095, 31121, 31044, 31045, 31950, 31960};
constexpr int kNonStandardParts[] = {30274, 30095, 31044, 31045, 31950, 31960};
constexpr int kStandardFirstBit = 0;
constexpr int kNonStandardFirstBit = 8;
constexpr int32_t kStandardBits = 0xFF & ~0x1;  // bits 1-7: bit 0 is always set
constexpr int32_t kNonStandardBits = 0x3E00;    // bits 9-13: bit 8 is always set
constexpr int32_t kNonStandardShown = 0x10000;  // bit 16

}  // namespace

QDialogParam22::QDialogParam22(QWidget* parent)
    : QDialogBaseParam(parent, SettingsPageRegistry::PageId(22)), kinds_(new QButtonGroup(this)),
      coincidence_(new QButtonGroup(this)), ui(new Ui::QDialogParam22) {
  ui->setupUi(this);
  ui->retranslateUi(this);
  SetupDialog();
  InitParamDialog();
  SetParamDialog();
}

QDialogParam22::~QDialogParam22() { delete ui; }

void QDialogParam22::InitParamDialog() {
  kinds_->addButton(ui->radioButton_1, 0);
  kinds_->addButton(ui->radioButton_2, 1);
  coincidence_->addButton(ui->radioButton_3, 2);
  coincidence_->addButton(ui->radioButton_4, 3);
  connect(kinds_, &QButtonGroup::idClicked, this, &QDialogParam22::OnSetTypeHov);
  connect(ui->groupBox_2, &QGroupBox::clicked, this, &QDialogParam22::OnOnOffAi);
  connect(ui->listWidget, &QListWidget::itemClicked, this, &QDialogParam22::OnOnOffChecked);
  SetTextToolTips(ui->listWidget, 31048, 31047, QStringLiteral("QListWidget:focus{border: 2px solid #00FFFF;}"),
                  false);
  lSostavControlOboznHov_ = settings_pages::Record().lSostavControlOboznHov;
  settings_pages::StyleBoxes(ui, kCheckOptions);
}

void QDialogParam22::SetParamDialog() {
  const ParamLibCommand& record = settings_pages::Record();
  kinds_->button((lSostavControlOboznHov_ & kNonStandardShown) ? 1 : 0)->setChecked(true);
  LoadListCotrolOboznHov();
  ui->groupBox_2->setChecked((record.lParCom1 & settings_pages::kIntelligentMode) != 0);
  settings_pages::ShowBits(ui, kCheckOptions);
  coincidence_->button(record.iIdAutoCreateOboznHov == 0 ? 2 : 3)->setChecked(true);
  OnOnOffAi();
}

void QDialogParam22::AddStrList(int idStr, bool bChecked) {
  auto* item = new QListWidgetItem(QLoadStr(idStr));
  item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
  item->setCheckState(bChecked ? Qt::Checked : Qt::Unchecked);
  ui->listWidget->addItem(item);
}

void QDialogParam22::LoadListCotrolOboznHov() {
  CSeamline::ClearListWidget(ui->listWidget);
  const bool nonStandard = kinds_->checkedId() == 1;
  const int firstBit = nonStandard ? kNonStandardFirstBit : kStandardFirstBit;
  const int* parts = nonStandard ? kNonStandardParts : kStandardParts;
  const int count = nonStandard ? static_cast<int>(std::size(kNonStandardParts)) : static_cast<int>(std::size(kStandardParts));
  for (int i = 0; i < count; ++i) AddStrList(parts[i], IsBit(lSostavControlOboznHov_, firstBit + i));
  if (ui->listWidget->count() > 0) ui->listWidget->item(0)->setCheckState(Qt::Checked);
}

bool QDialogParam22::NonStandardShown(bool bSetRadio) const {
  const bool nonStandardSelected = kinds_->checkedId() == 1;
  return nonStandardSelected != bSetRadio;
}

void QDialogParam22::GetParamCotrolOboznHov(bool bSetRadio) {
  const bool nonStandard = NonStandardShown(bSetRadio);
  const int firstBit = nonStandard ? kNonStandardFirstBit : kStandardFirstBit;
  int32_t& word = lSostavControlOboznHov_;
  word &= ~((nonStandard ? kNonStandardBits : kStandardBits) | kNonStandardShown);
  for (int i = 0; i < ui->listWidget->count(); ++i)
    if (ui->listWidget->item(i)->checkState() == Qt::Checked) word |= 1 << (firstBit + i);
  word |= nonStandard ? ((1 << kNonStandardFirstBit) | kNonStandardShown) : (1 << kStandardFirstBit);
}

bool QDialogParam22::IsCheckedNullStr() {
  QListWidgetItem* first = ui->listWidget->item(0);
  if (!first || first->checkState() == Qt::Checked) return true;
  LibMessage(31046, vtapi::vtMessageWarning, true);
  first->setCheckState(Qt::Checked);
  ui->listWidget->setFocus();
  return false;
}

void QDialogParam22::OnOnOffChecked(QListWidgetItem* item) {
  QListWidget* list = ui->listWidget;
  const int clicked = list->row(item);
  if (clicked < 0) return;
  list->setCurrentItem(item);
  for (int i = 0; i < list->count(); ++i) list->item(i)->setCheckState(i <= clicked ? Qt::Checked : Qt::Unchecked);
}

void QDialogParam22::OnSetTypeHov() {
  IsCheckedNullStr();
  GetParamCotrolOboznHov(true);
  LoadListCotrolOboznHov();
}

void QDialogParam22::OnOnOffAi() {
  const bool intelligent = ui->groupBox_2->isChecked();
  ui->checkBox_4->setEnabled(!intelligent);
  ui->checkBox_5->setEnabled(!intelligent);
}

bool QDialogParam22::GetParamDialog() {
  if (!IsCheckedNullStr()) return false;
  GetParamCotrolOboznHov(false);
  ParamLibCommand& record = settings_pages::Record();
  record.lSostavControlOboznHov = lSostavControlOboznHov_;
  const bool intelligent = ui->groupBox_2->isChecked();
  settings_pages::SetBit(record.lParCom1, settings_pages::kIntelligentMode, intelligent);
  if (intelligent) record.lParCom2 |= settings_pages::kSameWithOtherNumberCheck;
  settings_pages::StoreBits(ui, kCheckOptions);
  record.iIdAutoCreateOboznHov = coincidence_->checkedId() - 2;
  return true;
}

SL_SETTINGS_PAGE(22, QDialogParam22)
