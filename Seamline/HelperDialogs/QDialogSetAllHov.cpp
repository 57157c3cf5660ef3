/*
 * Shows the counts of a ParamIntellectSetCountAll record, takes a radio button for how long the
 * answer holds and a link button for the answer itself, and writes both back through Answer(). The
 * record is held by reference, so it must outlive the dialog; cancelling leaves it as it came.
 */
#include "QDialogSetAllHov.h"

#include "HelperDialogTexts.h"
#include "ui_QDialogSetAllHov.h"

QDialogSetAllHov::QDialogSetAllHov(QWidget* parent, ParamIntellectSetCountAll& stParam)
    : QDialogBase(parent, 1633), stParam_(stParam), ui(new Ui::QDialogSetAllHov) {
  ui->setupUi(this);
  connect(ui->linkButton_1, &QPushButton::clicked, this, &QDialogSetAllHov::OnLinkButton1);
  connect(ui->linkButton_2, &QPushButton::clicked, this, &QDialogSetAllHov::OnLinkButton2);
  connect(ui->linkButton_3, &QPushButton::clicked, this, &QDialogSetAllHov::OnLinkButton3);
  connect(ui->buttonGroup, &QButtonGroup::buttonClicked, this, &QDialogSetAllHov::OnClickedRadio);
  connect(ui->cancelButton, &QPushButton::clicked, this, &QDialogBase::reject);
  connect(ui->helpButton, &QPushButton::clicked, this, &QDialogBase::OnOpenHelpDialog);
  SetupDialog(true, false, QPoint(0, 0), QSize(0, 0));
  InitDialogSetAllHov();
  ui->linkButton_1->setFocus();
}

QDialogSetAllHov::~QDialogSetAllHov() { delete ui; }

void QDialogSetAllHov::InitDialogSetAllHov() {
  // Explicit ids make checkedId() return 0 to 2, the values Answer() stores; ids that Qt assigns
  // by itself are negative.
  ui->buttonGroup->setId(ui->radioButton_1, 0);
  ui->buttonGroup->setId(ui->radioButton_2, 1);
  ui->buttonGroup->setId(ui->radioButton_3, 2);
  const bool numbered = stParam_.iNum != 0;
  const QString number = numbered ? QStringLiteral("№%1").arg(stParam_.iNum) : QLoadStr(31202);
  // The number or "без номера" on a line of its own, so that the whole choice stays readable.
  const QString whose = numbered ? QLoadStr(31203) + number : QLoadStr(31202);
  ui->radioButton_3->setText(ui->radioButton_3->text().trimmed() + QLatin1Char('\n') + whose.trimmed());
  ui->radioButton_1->setChecked(true);
  // setChecked() does not emit buttonClicked, so the hint for the first choice is set by hand.
  OnClickedRadio();
  // For iCountAllOb 10, iCountDoc 6 and iCountNewOb 4, carried is 2; the buttons then describe
  // totals of 14, 10 and 6.
  const int carried = stParam_.iCountDoc - stParam_.iCountNewOb;
  ui->label_1->setText(FormatLoadStr(31195, number.toStdWString(), std::wstring(stParam_.wsOb), stParam_.iCountAllOb,
                                     carried, stParam_.iCountNewOb));
  ui->linkButton_1->setDescription(FormatLoadStr(31204, stParam_.iCountAllOb + stParam_.iCountNewOb,
                                                 stParam_.iCountAllOb, stParam_.iCountNewOb));
  ui->linkButton_2->setDescription(FormatLoadStr(31205, stParam_.iCountAllOb));
  ui->linkButton_3->setDescription(FormatLoadStr(31204, stParam_.iCountDoc, carried, stParam_.iCountNewOb));
}

void QDialogSetAllHov::OnClickedRadio() {
  ui->label_2->setText(QLoadStr(ui->buttonGroup->checkedId() == 0 ? 31206 : 31208));
}

void QDialogSetAllHov::Answer(int32_t setCountAll) {
  // Both fields are filled before accept() ends the dialog.
  stParam_.iSetCountAll = setCountAll;
  stParam_.iIDSetCountAll = ui->buttonGroup->checkedId();
  accept();
}
