/*
 * Offers one or two answers as link buttons and writes the chosen one to the caller's variable,
 * which also says on entry whether the second is offered.
 */
#include "QDialogOdinUpr.h"

#include "HelperDialogTexts.h"
#include "ui_QDialogOdinUpr.h"

QDialogOdinUpr::QDialogOdinUpr(QWidget* parent, int32_t* piTypeOdinUpr, int iNum, const QString& qStrOb)
    : QDialogBase(parent, 1632), piTypeOdinUpr_(piTypeOdinUpr), ui(new Ui::QDialogOdinUpr) {
  ui->setupUi(this);
  if (*piTypeOdinUpr_ == 0) {
    ui->linkButton_2->hide();
    ui->label_2->hide();
  }
  ui->linkButton_1->setDescription(FormatLoadStr(31185, iNum));
  ui->label_1->setText(ui->label_1->text() + qStrOb);
  connect(ui->linkButton_1, &QPushButton::clicked, this, [this] { Choose(0); });
  connect(ui->linkButton_2, &QPushButton::clicked, this, [this] { Choose(1); });
  connect(ui->cancelButton, &QPushButton::clicked, this, &QDialogBase::reject);
  connect(ui->helpButton, &QPushButton::clicked, this, &QDialogBase::OnOpenHelpDialog);
  SetupDialog(true, false, QPoint(0, 0), QSize(0, 0));
  ui->linkButton_1->setFocus();
}

QDialogOdinUpr::~QDialogOdinUpr() { delete ui; }

// Cancel does not come here and leaves the variable at its input value, so a caller must look at
// the dialog's result: an input of 1 would otherwise read as a choice of 1.
void QDialogOdinUpr::Choose(int32_t answer) {
  *piTypeOdinUpr_ = answer;
  accept();
}
