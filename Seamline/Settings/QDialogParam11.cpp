#include "QDialogParam11.h"

#include "CSeamline.h"
#include "ODBC/DataBaseLoaders.h"
#include "QDialogSetting.h"
#include "SettingsPageRegistry.h"
#include "ui_QDialogParam11.h"

namespace {

// The designation (the text before three spaces) and the comment (the rest, trimmed) of an entry.
void SplitStandardEntry(const QString& entry, std::wstring& designation, std::wstring& comment) {
  QString cut = entry;
  const bool split = CSeamline::GetStrStandart(cut);
  designation = cut.toStdWString();
  comment = split ? entry.mid(cut.size()).trimmed().toStdWString() : std::wstring();
}

QDialogSetting* SettingsOf(QWidget* page) { return qobject_cast<QDialogSetting*>(page->parentWidget()); }

}  // namespace

QDialogParam11::QDialogParam11(QWidget* parent)
    : QDialogBaseParam(parent, SettingsPageRegistry::PageId(11)), ui(new Ui::QDialogParam11) {
  ui->setupUi(this);
  ui->retranslateUi(this);
  connect(ui->pushButton_1, &QPushButton::clicked, this, &QDialogParam11::OnMasterGraf);
  connect(ui->pushButton_2, &QPushButton::clicked, this, &QDialogParam11::OnMasterOpisParam);
  connect(ui->pushButton_3, &QPushButton::clicked, this, &QDialogParam11::OnMasterParam);
  connect(ui->pushButton_4, &QPushButton::clicked, this, &QDialogParam11::OnMasterAnaliz);
  SetupDialog();
  InitParamDialog();
  SetParamDialog();
}

QDialogParam11::~QDialogParam11() { delete ui; }

void QDialogParam11::InitParamDialog() {
  LoadDBStandartName(ui->comboBox, false, true, 0);
  SetTextToolTips(ui->comboBox, 30045, 30044, QString(), false);
  const bool any = ui->comboBox->count() > 0;
  for (QPushButton* button : {ui->pushButton_1, ui->pushButton_2, ui->pushButton_3, ui->pushButton_4})
    button->setEnabled(any);
  ui->pushButton_1->hide();
  ui->pushButton_4->hide();
}

void QDialogParam11::SetParamDialog() {
  if (ui->comboBox->count() == 0) return;
  const QDialogSetting* settings = SettingsOf(this);
  QString designation = settings ? QString::fromStdWString(settings->GetStandartHablon()) : QString();
  CSeamline::GetStrStandart(designation);
  int found = 0;
  for (int i = 0; i < ui->comboBox->count(); ++i) {
    if (!designation.isEmpty() && ui->comboBox->itemText(i).startsWith(designation)) {
      found = i;
      break;
    }
  }
  ui->comboBox->setCurrentIndex(found);
}

bool QDialogParam11::GetParamDialog() {
  if (ui->comboBox->count() == 0) return true;
  if (ui->comboBox->currentIndex() < 0) ui->comboBox->setCurrentIndex(0);
  std::wstring designation, comment;
  SplitStandardEntry(ui->comboBox->currentText(), designation, comment);
  if (QDialogSetting* settings = SettingsOf(this)) settings->SetParamHablon(designation, comment, iTypeHablon_);
  return true;
}

void QDialogParam11::RequestWizard(int kind) {
  iTypeHablon_ = kind;
  accept();
}

void QDialogParam11::OnMasterGraf() { RequestWizard(0); }

void QDialogParam11::OnMasterOpisParam() { RequestWizard(1); }

void QDialogParam11::OnMasterParam() { RequestWizard(2); }

void QDialogParam11::OnMasterAnaliz() { RequestWizard(3); }

SL_SETTINGS_PAGE(11, QDialogParam11)
