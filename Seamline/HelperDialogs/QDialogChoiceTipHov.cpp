/*
 * Offers four joint kinds as buttons and answers through the caller's string, which is held by
 * reference and so must outlive the dialog.
 */
#include "QDialogChoiceTipHov.h"

#include "HelperDialogTexts.h"
#include "ui_QDialogChoiceTipHov.h"

QDialogChoiceTipHov::QDialogChoiceTipHov(QWidget* parent, int iTypeObozn, std::wstring& wsStandart)
    : QDialogBase(parent, 1641), wsStandart_(wsStandart), ui(new Ui::QDialogChoiceTipHov) {
  ui->setupUi(this);
  const QString intro = iTypeObozn != 0 ? QLoadStr(31930) : FormatLoadStr(31931, wsStandart_);
  ui->label_1->setText(intro + QLoadStr(31929));
  // Cleared only after the intro text has used the standard's name; from here on the string holds
  // nothing but the answer.
  wsStandart_.clear();
  connect(ui->linkButton_1, &QPushButton::clicked, this, [this] { Choose(L'\u0421'); });
  connect(ui->linkButton_2, &QPushButton::clicked, this, [this] { Choose(L'\u0423'); });
  connect(ui->linkButton_3, &QPushButton::clicked, this, [this] { Choose(L'\u0422'); });
  connect(ui->linkButton_4, &QPushButton::clicked, this, [this] { Choose(L'\u041D'); });
  connect(ui->cancelButton, &QPushButton::clicked, this, &QDialogBase::reject);
  connect(ui->helpButton, &QPushButton::clicked, this, &QDialogBase::OnOpenHelpDialog);
  SetupDialog(true, false, QPoint(0, 0), QSize(0, 0));
  ui->linkButton_1->setFocus();
}

QDialogChoiceTipHov::~QDialogChoiceTipHov() { delete ui; }

// The letter is stored before accept, so it is in place when the caller sees the dialog accepted.
void QDialogChoiceTipHov::Choose(wchar_t letter) {
  wsStandart_.assign(1, letter);
  accept();
}
