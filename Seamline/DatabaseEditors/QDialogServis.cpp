#include "QDialogServis.h"

#include <QSignalBlocker>

#include "CSeamline.h"
#include "DatabaseEditorFiles.h"
#include "ODBC/DataBaseLoaders.h"
#include "SLHelpers.h"
#include "ui_QDialogServis.h"

namespace {

constexpr int kServisId = 1621;
constexpr int kParamTableHelpShift = 2000;
constexpr int kDeleteBit = 1, kParamTableBit = 2, kTemplatesBit = 4;

struct ServisTexts {
  int title, first, second;
  const char* page;
};
constexpr ServisTexts kDescriptionTexts{30615, 30616, 30617, "FileOpisPer_info.html"};
constexpr ServisTexts kParamTableTexts{30618, 30619, 30620, "FileParamPer_info.html"};

QString DesignationOf(const QString& entry) {
  QString designation = entry;
  CSeamline::GetStrStandart(designation);
  return designation;
}

}  // namespace

QDialogServis::QDialogServis(QWidget* parent, QString& standard, QString& tip, int& command, bool permission)
    : QDialogBase(parent, kServisId), qStandart_(standard), qTip_(tip), iCommand_(command), bOpisPer_(command > 0),
      bDel_(permission), ui(new Ui::QDialogServis) {
  iCommand_ = 0;
  ui->setupUi(this);
  const ServisTexts& texts = bOpisPer_ ? kDescriptionTexts : kParamTableTexts;
  setWindowTitle(QLoadStr(texts.title));
  ui->rb_1->setText(QLoadStr(texts.first));
  ui->rb_2->setText(QLoadStr(texts.second));
  if (!bOpisPer_) {
    ui->cb_removeParam->hide();
    SetHelpID(kServisId + kParamTableHelpShift);
  }
  SetupDialog(true, false, QPoint(), QSize());
  connect(ui->pb_ok, &QPushButton::clicked, this, &QDialogServis::accept);
  connect(ui->pb_cancel, &QPushButton::clicked, this, &QDialogServis::reject);
  connect(ui->pb_help, &QPushButton::clicked, this, &QDialogBase::OnOpenHelpDialog);
  connect(ui->pb_detail, &QPushButton::clicked, this, &QDialogServis::OnDetail);
  connect(ui->rb_1, &QRadioButton::clicked, this, &QDialogServis::OnRadio);
  connect(ui->rb_2, &QRadioButton::clicked, this, &QDialogServis::OnRadio);
  InitDialog();
  connect(ui->cb_standart, &QComboBox::activated, this, &QDialogServis::OnChangeStandart);
}

QDialogServis::~QDialogServis() { delete ui; }

void QDialogServis::InitDialog() {
  ui->label_4->setText(qStandart_ + QStringLiteral("-") + qTip_);
  ui->label_4->setStyleSheet(database_editors::kInsetStyle);
  ui->rb_1->setChecked(true);
  ui->cb_removeParam->setStyleSheet(database_editors::kCheckFocus);
  ui->cb_removeTemplate->setStyleSheet(database_editors::kCheckFocus);
  LoadDBStandartName(ui->cb_standart, false, true, 0);
  SelectStandard();
  SetTextToolTips(ui->cb_standart, 30045, 30278, database_editors::kComboFocus, false);
  LoadTip(false);
  SetTextToolTips(ui->cb_type, 30279, 30274, database_editors::kComboFocus, false);
  if (!bDel_) {
    ui->rb_1->setEnabled(false);
    ui->rb_2->setEnabled(false);
    ui->pb_ok->setEnabled(false);
  }
  EnableControlServis();
}

// The first entry that begins with the standard held (letters without case), else the first.
void QDialogServis::SelectStandard() {
  const QSignalBlocker blocker(ui->cb_standart);
  int found = 0;
  for (int i = 0; i < ui->cb_standart->count(); ++i) {
    if (!qStandart_.isEmpty() && ui->cb_standart->itemText(i).startsWith(qStandart_, Qt::CaseInsensitive)) {
      found = i;
      break;
    }
  }
  ui->cb_standart->setCurrentIndex(ui->cb_standart->count() > 0 ? found : -1);
}

void QDialogServis::LoadTip(bool bUpdate) {
  if (bUpdate) {
    const QString chosen = DesignationOf(ui->cb_standart->currentText());
    if (chosen == qStandart_) return;
    qStandart_ = chosen;
  }
  std::wstring standard = qStandart_.toStdWString();
  ui->cb_type->clear();
  LoadDBTip(ui->cb_type, standard, std::wstring(), std::wstring());
  const int found = ui->cb_type->findText(qTip_, Qt::MatchExactly | Qt::MatchCaseSensitive);
  ui->cb_type->setCurrentIndex(found >= 0 ? found : (ui->cb_type->count() > 0 ? 0 : -1));
}

void QDialogServis::EnableControlServis() {
  const bool take = ui->rb_1->isChecked() && bDel_;
  ui->cb_removeParam->setEnabled(!take && bDel_);
  ui->cb_removeTemplate->setEnabled(!take && bDel_);
  ui->label_1->setEnabled(take);
  ui->cb_standart->setEnabled(take);
  ui->label_2->setEnabled(take);
  ui->cb_type->setEnabled(take);
  SelectStandard();
  LoadTip(false);
}

void QDialogServis::OnRadio() { EnableControlServis(); }

void QDialogServis::OnChangeStandart() { LoadTip(true); }

void QDialogServis::OnDetail() {
  const ServisTexts& texts = bOpisPer_ ? kDescriptionTexts : kParamTableTexts;
  database_editors::OpenInfoPage(database_editors::InfoPage(QString(), QString::fromLatin1(texts.page)));
}

void QDialogServis::accept() {
  qTip_ = ui->cb_type->currentText();
  iCommand_ = 0;
  if (ui->rb_2->isChecked()) {
    iCommand_ = kDeleteBit;
    if (ui->cb_removeParam->isChecked() && !ui->cb_removeParam->isHidden()) iCommand_ |= kParamTableBit;
    if (ui->cb_removeTemplate->isChecked()) iCommand_ |= kTemplatesBit;
  }
  QDialogBase::accept();
}
