/*
 * Edits two linked yes/no settings that belong to the caller: the constructor fills the boxes from
 * them, and only accept writes back, as 0 or 1.
 */
#include "QDialogSvz.h"

#include "ui_QDialogSvz.h"

// Both int32_t arguments are kept as references, so they must outlive the dialog.
QDialogSvz::QDialogSvz(QWidget* parent, const QString& qText, int32_t& iSvz, int32_t& iSvzRazmerObozn,
                       bool bModeCreate)
    : QDialogBase(parent, 1626), iSvz_(iSvz), iSvzRazmerObozn_(iSvzRazmerObozn), ui(new Ui::QDialogSvz) {
  ui->setupUi(this);
  ui->textEdit->setPlainText(qText);
  ui->checkBox_1->setChecked(iSvz_ != 0);
  ui->checkBox_2->setChecked(iSvzRazmerObozn_ != 0);
  ui->checkBox_2->setEnabled(bModeCreate);
  connect(ui->checkBox_2, &QCheckBox::clicked, this, &QDialogSvz::OnBnClickedCheck2);
  connect(ui->okButton, &QPushButton::clicked, this, &QDialogSvz::accept);
  connect(ui->cancelButton, &QPushButton::clicked, this, &QDialogBase::reject);
  connect(ui->helpButton, &QPushButton::clicked, this, &QDialogBase::OnOpenHelpDialog);
  SetupDialog(true, false, QPoint(0, 0), QSize(0, 0));
  ui->okButton->setFocus();
}

QDialogSvz::~QDialogSvz() { delete ui; }

void QDialogSvz::OnBnClickedCheck2() {
  // Clearing the second box clears the first as well; setting it leaves the first as it is.
  if (!ui->checkBox_2->isChecked()) ui->checkBox_1->setChecked(false);
}

void QDialogSvz::accept() {
  iSvz_ = ui->checkBox_1->isChecked() ? 1 : 0;
  iSvzRazmerObozn_ = ui->checkBox_2->isChecked() ? 1 : 0;
  QDialogBase::accept();
}
