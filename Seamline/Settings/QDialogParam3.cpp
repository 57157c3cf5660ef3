#include "QDialogParam3.h"

#include <QAbstractItemView>
#include <QIcon>
#include <QPushButton>

#include <cstring>

#include "CSeamline.h"
#include "ODBC/DataBaseLoaders.h"
#include "QDialogBase.h"
#include "QDialogQuestion.h"
#include "ArchiveFunction.h"
#include "BoundedTextCopy.h"
#include "SLConfigFiles.h"
#include "SettingsPageLooks.h"
#include "SettingsPageRegistry.h"
#include "ui_QDialogParam3.h"

namespace {

using CommandOption = settings_pages::BoxBit<Ui::QDialogParam3>;
using CommandForm = Ui::QDialogParam3;

constexpr CommandOption kCommandOptions[] = {
    {&CommandForm::checkBox_1, &ParamLibCommand::lParCom, 0x20},
    {&CommandForm::checkBox_2, &ParamLibCommand::lParCom, 0x40},
    {&CommandForm::checkBox_3, &ParamLibCommand::lParCom1, 0x01000000},
    {&CommandForm::checkBox_4, &ParamLibCommand::lParCom2, 0x200},
    {&CommandForm::checkBox_8, &ParamLibCommand::lParCom4, 0x10},
    {&CommandForm::checkBox_5, &ParamLibCommand::lParCom1, 0x800},
    {&CommandForm::checkBox_6, &ParamLibCommand::lParCom, 0x40000},
    {&CommandForm::checkBox_7, &ParamLibCommand::lParCom1, 0x400},
};
constexpr int kFirstKindText = 30046;
constexpr int kKindCount = 7;
constexpr int kRoughnessCount = 3;
constexpr int kDesignationCommand = 200;
const QString kStandardSeparator = QStringLiteral("   ");
// The closed kind list shows only the icon of its entry; the tooltip names it.
const QString kIconOnlyStyle =
    QStringLiteral("QComboBox{color: transparent;} QComboBox QAbstractItemView{color: palette(text);}");

// A stored index outside a fixed list shows and stores its first entry.
int WithinList(int32_t& index, int count) {
  if (index < 0 || index >= count) index = 0;
  return index;
}

}  // namespace

QDialogParam3::QDialogParam3(QWidget* parent)
    : QDialogBaseParam(parent, SettingsPageRegistry::PageId(3)), ui(new Ui::QDialogParam3) {
  ui->setupUi(this);
  ui->retranslateUi(this);
  connect(ui->checkBox_1, &QCheckBox::clicked, this, &QDialogParam3::OnChecked1);
  connect(ui->checkBox_2, &QCheckBox::clicked, this, &QDialogParam3::OnChecked2);
  connect(ui->comboBox_1, &QComboBox::textActivated, this, &QDialogParam3::OnCangedBox1);
  connect(ui->comboBox_3, &QComboBox::textActivated, this, &QDialogParam3::OnCangedBox3);
  connect(ui->pushButton_1, &QPushButton::clicked, this, &QDialogParam3::OnEditor);
  connect(ui->pushButton_2, &QPushButton::clicked, this, &QDialogParam3::OnResetParam3);
  SetupDialog();
  InitParamDialog();
  SetParamDialog();
}

QDialogParam3::~QDialogParam3() { delete ui; }

void QDialogParam3::InitParamDialog() {
  settings_pages::StyleBoxes(ui, kCommandOptions);
  LoadSpisokTip();
  LoadDBStandartName(ui->comboBox_2, false, false, 0);
  SetTextToolTips(ui->comboBox_2, 30045, 30044, QString(), false);
  QDialogBase::ShowWholeTextInToolTip(ui->comboBox_2);
  LoadSpisokZnHerh(ui->comboBox_3);
  ui->comboBox_1->setStyleSheet(kIconOnlyStyle);
}

void QDialogParam3::LoadSpisokTip() {
  for (int i = 0; i < kKindCount; ++i) ui->comboBox_1->addItem(QLoadStr(kFirstKindText + i));
  ui->comboBox_1->view()->setFixedWidth(200);
}

void QDialogParam3::SetIconSpisokTip(bool bEnable) {
  const int first = bEnable ? 8 : 1;
  for (int i = 0; i < kKindCount; ++i)
    ui->comboBox_1->setItemIcon(i, QIcon(QStringLiteral(":/images/res/bitmap%1.ico").arg(first + i)));
}

void QDialogParam3::SetParamDialog() {
  ParamLibCommand& record = settings_pages::Record();
  settings_pages::ShowBits(ui, kCommandOptions);
  ui->comboBox_1->setCurrentIndex(WithinList(record.lIndexTip, kKindCount));
  OnCangedBox1(ui->comboBox_1->currentText());
  SelectStandard(QString::fromWCharArray(record.wsStrStandart));
  ui->comboBox_3->setCurrentIndex(WithinList(record.iTypeZnHerh, kRoughnessCount));
  OnCangedBox3(ui->comboBox_3->currentText());
  OnChecked1();
  OnChecked2();
}

// The entry whose designation is the stored one; an entry that merely begins with it only when
// none is exact; entry 0 otherwise.
void QDialogParam3::SelectStandard(const QString& standard) {
  int prefix = -1;
  for (int i = 0; i < ui->comboBox_2->count(); ++i) {
    const QString entry = ui->comboBox_2->itemText(i);
    if (entry == standard || entry.startsWith(standard + kStandardSeparator)) {
      ui->comboBox_2->setCurrentIndex(i);
      return;
    }
    if (prefix < 0 && !standard.isEmpty() && entry.startsWith(standard)) prefix = i;
  }
  ui->comboBox_2->setCurrentIndex(prefix > 0 ? prefix : 0);
}

void QDialogParam3::OnChecked1() {
  const bool free = !ui->checkBox_1->isChecked();
  ui->label_1->setEnabled(free);
  ui->comboBox_1->setEnabled(free);
  SetIconSpisokTip(free);
}

void QDialogParam3::OnChecked2() {
  const bool free = !ui->checkBox_2->isChecked();
  ui->label_2->setEnabled(free);
  ui->comboBox_2->setEnabled(free);
}

void QDialogParam3::OnCangedBox1(QString text) { SetTextToolTips(ui->comboBox_1, text, QLoadStr(30042), QString(), false); }

void QDialogParam3::OnCangedBox3(QString text) { SetTextToolTips(ui->comboBox_3, text, QLoadStr(30975), QString(), false); }

void QDialogParam3::EnableFSSetting() { ui->pushButton_1->setEnabled(false); }

// The folders of the service files belong to the installation, not to the command: they stay.
void QDialogParam3::OnResetParam3() {
  ParamLibCommand& record = settings_pages::Record();
  wchar_t folder[260];
  wchar_t writable[260];
  std::memcpy(folder, record.wsPathDataWeld, sizeof folder);
  std::memcpy(writable, record.wsPathDataWeldWrite, sizeof writable);
  InitParamLibCommand(&record, kDesignationCommand, false);
  std::memcpy(record.wsPathDataWeld, folder, sizeof folder);
  std::memcpy(record.wsPathDataWeldWrite, writable, sizeof writable);
  SetParamDialog();
}

bool QDialogParam3::IsRecordChanged() const {
  ParamLibCommand stored = settings_pages::Record();
  LoadParamCommLibFileConfig(&stored);
  return std::memcmp(&stored, &settings_pages::Record(), sizeof stored) != 0;
}

// The editor runs beside the host; the settings dialog closes, and this run's changes are kept
// only when the user says so. The question is gone before the dialog closes, since closing it
// deletes the page.
void QDialogParam3::OnEditor() {
  const std::wstring library = std::wstring(settings_pages::Record().wsPathDataWeldWrite) + L"TemplateSvHov.vle";
  if (!RunEditLibrary(library.c_str())) return;
  GetParamDialog();
  const bool keep = IsRecordChanged() && AskToKeepChanges();
  if (keep)
    accept();
  else
    reject();
}

bool QDialogParam3::AskToKeepChanges() {
  QDialogQuestion question(this);
  question.SetTextDialogAndButton(32390, 32391, 0, nullptr);
  question.SetTextDialogAndButton(32392, 32393, 1, nullptr);
  question.SetTextDialogAndButton(32394, 32395, 2, nullptr);
  return question.exec() == QDialog::Accepted;
}

bool QDialogParam3::GetParamDialog() {
  ParamLibCommand& record = settings_pages::Record();
  settings_pages::StoreBits(ui, kCommandOptions);
  record.lIndexTip = ui->comboBox_1->currentIndex();
  QString standard = ui->comboBox_2->currentText();
  if (CSeamline::GetStrStandart(standard)) {
    const std::wstring designation = standard.toStdWString();
    wcscpy_sSL(record.wsStrStandart, 32, designation.c_str());  // a designation too long is left out
  }
  record.iTypeZnHerh = ui->comboBox_3->currentIndex();
  return true;
}

SL_SETTINGS_PAGE(3, QDialogParam3)
