#include "QDialogParam23.h"

#include <QButtonGroup>
#include <QAbstractItemView>
#include <QRadioButton>

#include <string>

#include "BoundedTextCopy.h"
#include "SettingsPageLooks.h"
#include "SettingsPageRegistry.h"
#include "ui_QDialogParam23.h"

namespace {

constexpr int kDesignationSeparator = 4;
constexpr int kTableFirst = 5;
constexpr int kTableSeparator = 8;
constexpr int kSeparatorTexts[] = {30488, 30489, 30492, 30494, 30496};
constexpr QChar kEmDash = QChar(0x2014);
constexpr size_t kSeparatorField = 4;  // wsSymbolRazd, with its terminator

}  // namespace

QDialogParam23::QDialogParam23(QWidget* parent)
    : QDialogBaseParam(parent, SettingsPageRegistry::PageId(23)), designation_(new QButtonGroup(this)),
      table_(new QButtonGroup(this)), ui(new Ui::QDialogParam23) {
  ui->setupUi(this);
  ui->retranslateUi(this);
  SetupDialog();
  InitParamDialog();
  SetParamDialog();
}

QDialogParam23::~QDialogParam23() { delete ui; }

void QDialogParam23::InitParamDialog() {
  QRadioButton* const designation[] = {ui->radioButton_1, ui->radioButton_2, ui->radioButton_3, ui->radioButton_4,
                                        ui->radioButton_5};
  QRadioButton* const table[] = {ui->radioButton_6, ui->radioButton_7, ui->radioButton_8, ui->radioButton_9};
  for (int id = 0; id < 5; ++id) designation_->addButton(designation[id], id);
  for (int id = 0; id < 4; ++id) table_->addButton(table[id], kTableFirst + id);
  connect(designation_, &QButtonGroup::idClicked, this, &QDialogParam23::OnEnableParamRazdel);
  connect(table_, &QButtonGroup::idClicked, this, &QDialogParam23::OnEnableParamRazdel);
  for (int id : kSeparatorTexts) ui->comboBox->addItem(QLoadStr(id));
  ui->comboBox->view()->setMinimumWidth(180);
  SetTextToolTips(ui->comboBox, 30236, 30235, QString(), false);
}

void QDialogParam23::SetParamDialog() {
  const ParamLibCommand& record = settings_pages::Record();
  const int designation = record.iTypeRazmObozn >= 0 && record.iTypeRazmObozn <= 4 ? record.iTypeRazmObozn : 0;
  const int table = record.iTypeRazmTablHov >= 0 && record.iTypeRazmTablHov <= 3 ? record.iTypeRazmTablHov : 0;
  designation_->button(designation)->setChecked(true);
  table_->button(kTableFirst + table)->setChecked(true);
  QString search = QStringLiteral("  ") + QString::fromWCharArray(record.wsSymbolRazd);
  if (search.size() > 2 && search[2] == QLatin1Char('-')) search.replace(QLatin1Char('-'), kEmDash);
  int entry = 0;  // no match shows the first entry
  while (entry < ui->comboBox->count() && !ui->comboBox->itemText(entry).startsWith(search)) ++entry;
  ui->comboBox->setCurrentIndex(entry < ui->comboBox->count() ? entry : 0);
  OnEnableParamRazdel();
}

void QDialogParam23::OnEnableParamRazdel() {
  const bool designationSeparated = designation_->checkedId() == kDesignationSeparator;
  if (designationSeparated) table_->button(kTableSeparator)->setChecked(true);
  for (int id = kTableFirst; id < kTableSeparator; ++id) table_->button(id)->setEnabled(!designationSeparated);
  const bool separated = designationSeparated || table_->checkedId() == kTableSeparator;
  ui->label_2->setEnabled(separated);
  ui->comboBox->setEnabled(separated);
}

bool QDialogParam23::GetParamDialog() {
  ParamLibCommand& record = settings_pages::Record();
  record.iTypeRazmObozn = designation_->checkedId();
  record.iTypeRazmTablHov = table_->checkedId() - kTableFirst;
  QString text = ui->comboBox->currentText();
  text.replace(kEmDash, QLatin1Char('-'));
  if (text.size() >= 3) {
    const std::wstring separator = text.mid(2, 1).toStdWString();
    wcscpy_sSL(record.wsSymbolRazd, kSeparatorField, separator.c_str());
  }
  return true;
}

SL_SETTINGS_PAGE(23, QDialogParam23)
