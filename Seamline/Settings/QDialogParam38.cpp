#include "QDialogParam38.h"

#include <QButtonGroup>
#include <QListWidget>
#include <QPushButton>

#include <cstring>
#include <iterator>

#include "SettingsPageLooks.h"
#include "SettingsPageRegistry.h"
#include "ui_QDialogParam38.h"

namespace {

constexpr int kCommonWord = 4;      // lInterfaseParCom[4]: what the five commands share
constexpr int kFirstKindWord = 5;   // lInterfaseParCom[5 + kind]: the controls a kind hides
constexpr int32_t kHideLengthAndMass = 0x1;
constexpr int32_t kFixedName = 0x2;
constexpr int32_t kSolderedByDesignation = 0x4;
constexpr int32_t kKeepFilledName = 0x8;
constexpr int32_t kCursorInformation = 0x10;

// The rows of the hidden-control list: the control's caption and its bit; the riveted kind lists
// the first three only.
struct HiddenControlRow {
  int text;
  int32_t bit;
};
constexpr HiddenControlRow kHiddenControlRows[] = {
    {30559, 0x4}, {32046, 0x10}, {32047, 0x40}, {32114, 0x100}, {32043, 0x1},
    {32044, 0x2}, {32045, 0x8},  {30234, 0x20}, {32065, 0x80},
};
constexpr int kRivetingRows = 3;

}  // namespace

QDialogParam38::QDialogParam38(QWidget* parent)
    : QDialogBaseParam(parent, SettingsPageRegistry::PageId(38)), kinds_(new QButtonGroup(this)),
      names_(new QButtonGroup(this)), ui(new Ui::QDialogParam38) {
  ui->setupUi(this);
  ui->retranslateUi(this);
  connect(ui->pushButton_1, &QPushButton::clicked, this, &QDialogParam38::OnCheckedAll);
  connect(ui->pushButton_2, &QPushButton::clicked, this, &QDialogParam38::OnUnCheckedAll);
  connect(ui->pushButton_3, &QPushButton::clicked, this, &QDialogParam38::OnSetGost);
  SetupDialog();
  InitParamDialog();
  SetParamDialog();
}

QDialogParam38::~QDialogParam38() { delete ui; }

void QDialogParam38::InitParamDialog() {
  QRadioButton* kinds[] = {ui->radioButton_1, ui->radioButton_2, ui->radioButton_3, ui->radioButton_4,
                           ui->radioButton_5};
  for (int id = 0; id < slObOtherCount; ++id) kinds_->addButton(kinds[id], id);
  connect(kinds_, &QButtonGroup::idClicked, this, &QDialogParam38::OnSetTypeConnect);
  ui->radioButton_5->hide();
  names_->addButton(ui->radioButton_6, 0);
  names_->addButton(ui->radioButton_7, 1);
  std::memcpy(lInterfaseParCom_.data(), &settings_pages::Record().lInterfaseParCom[kFirstKindWord],
              sizeof lInterfaseParCom_);
  SetTextToolTips(ui->listWidget, 32042, 32041, QString(), false);
  ui->listWidget->setStyleSheet(QStringLiteral("QListWidget:focus{border: 2px solid #00FFFF;}"));
  for (QCheckBox* box : {ui->checkBox_1, ui->checkBox_2, ui->checkBox_3, ui->checkBox_4})
    box->setStyleSheet(settings_pages::kFocusStyle);
}

// A kind outside those with a radio shown (riveted included) shows and edits the soldered kind.
void QDialogParam38::SetParamDialog() {
  const int32_t kind = settings_pages::Record().iTypeOther;
  iTypeOtherTmp_ = (kind >= slObGlue && kind <= slObBrackets) ? kind : slObSoldering;
  kinds_->button(iTypeOtherTmp_)->setChecked(true);
  LoadList();
  ui->checkBox_1->setChecked(IsParInterfase(kCursorInformation, kCommonWord));
  ui->checkBox_2->setChecked(IsParInterfase(kHideLengthAndMass, kCommonWord));
  ui->checkBox_3->setChecked(IsParInterfase(kSolderedByDesignation, kCommonWord));
  ui->checkBox_4->setChecked(IsParInterfase(kKeepFilledName, kCommonWord));
  names_->button(IsParInterfase(kFixedName, kCommonWord) ? 1 : 0)->setChecked(true);
  ui->checkBox_2->hide();
}

bool QDialogParam38::IsRivetingShown() const { return ui->radioButton_5->isChecked(); }

void QDialogParam38::LoadList() {
  CSeamline::ClearListWidget(ui->listWidget);
  const int32_t word = lInterfaseParCom_[iTypeOtherTmp_];
  const int rows = IsRivetingShown() ? kRivetingRows : static_cast<int>(std::size(kHiddenControlRows));
  for (int i = 0; i < rows; ++i) AddStrList(kHiddenControlRows[i].text, (word & kHiddenControlRows[i].bit) != 0);
}

void QDialogParam38::AddStrList(int idString, bool bChecked) {
  auto* item = new QListWidgetItem(QLoadStr(idString), ui->listWidget);
  item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
  item->setCheckState(bChecked ? Qt::Checked : Qt::Unchecked);
}

// The shown kind's word is rebuilt from its rows: bits without a row end clear.
void QDialogParam38::GetChekStrList() {
  int32_t word = 0;
  for (int i = 0; i < ui->listWidget->count() && i < static_cast<int>(std::size(kHiddenControlRows)); ++i)
    if (ui->listWidget->item(i)->checkState() == Qt::Checked) word |= kHiddenControlRows[i].bit;
  lInterfaseParCom_[iTypeOtherTmp_] = word;
}

void QDialogParam38::OnSetTypeConnect() {
  const int kind = kinds_->checkedId();
  if (kind < 0 || kind >= slObOtherCount) return;
  GetChekStrList();
  iTypeOtherTmp_ = kind;
  LoadList();
}

void QDialogParam38::OnCheckedAll() { SetCheckedAll(ui->listWidget, true); }

void QDialogParam38::OnUnCheckedAll() { SetCheckedAll(ui->listWidget, false); }

// Only the page's copy takes the values of the standard; the record stays as it is.
void QDialogParam38::OnSetGost() {
  ParamLibCommand& record = settings_pages::Record();
  int32_t saved[kInterfaseParComCount];
  std::memcpy(saved, record.lInterfaseParCom, sizeof saved);
  InitInterfaseOtherParCom(&record);
  std::memcpy(lInterfaseParCom_.data(), &record.lInterfaseParCom[kFirstKindWord], sizeof lInterfaseParCom_);
  std::memcpy(record.lInterfaseParCom, saved, sizeof saved);
  LoadList();
}

bool QDialogParam38::GetParamDialog() {
  ParamLibCommand& record = settings_pages::Record();
  GetChekStrList();
  record.iTypeOther = iTypeOtherTmp_;
  std::memcpy(&record.lInterfaseParCom[kFirstKindWord], lInterfaseParCom_.data(), sizeof lInterfaseParCom_);
  int32_t common = 0;
  if (ui->checkBox_1->isChecked()) common |= kCursorInformation;
  if (ui->checkBox_2->isChecked()) common |= kHideLengthAndMass;
  if (ui->checkBox_3->isChecked()) common |= kSolderedByDesignation;
  if (ui->checkBox_4->isChecked()) common |= kKeepFilledName;
  if (names_->checkedId() == 1) common |= kFixedName;
  record.lInterfaseParCom[kCommonWord] = common;
  return true;
}

SL_SETTINGS_PAGE(38, QDialogParam38)
