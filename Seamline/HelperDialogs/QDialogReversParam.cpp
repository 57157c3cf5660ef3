/*
 * Offers three link buttons and reports the choice through two channels: accept() or reject() as
 * the dialog result, and *bExit_, which only the third button sets, to tell its rejection from the
 * others.
 */
#include "QDialogReversParam.h"

#include "ui_QDialogReversParam.h"

QDialogReversParam::QDialogReversParam(QWidget* parent, bool bAutoReversParam, bool* bExit)
    : QDialogBase(parent, 1619), bExit_(bExit), ui(new Ui::QDialogReversParam) {
  ui->setupUi(this);
  *bExit_ = false;
  if (!bAutoReversParam) ui->linkButton_1->hide();
  connect(ui->linkButton_1, &QPushButton::clicked, this, &QDialogBase::accept);
  connect(ui->linkButton_2, &QPushButton::clicked, this, &QDialogBase::reject);
  connect(ui->linkButton_3, &QPushButton::clicked, this, [this] {
    *bExit_ = true;
    reject();
  });
  connect(ui->cancelButton, &QPushButton::clicked, this, &QDialogBase::reject);
  connect(ui->helpButton, &QPushButton::clicked, this, &QDialogBase::OnOpenHelpDialog);
  // Focus starts on the second button when no automatic change is on offer.
  SetupDialog(true, false, QPoint(0, 0), QSize(0, 0));
  (bAutoReversParam ? ui->linkButton_1 : ui->linkButton_2)->setFocus();
}

QDialogReversParam::~QDialogReversParam() { delete ui; }
