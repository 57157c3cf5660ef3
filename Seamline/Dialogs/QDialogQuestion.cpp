#include "QDialogQuestion.h"

#include "SLHelpers.h"
#include "ui_QDialogQuestion.h"

QDialogQuestion::QDialogQuestion(QWidget* parent) : QDialogBase(parent, 1609), ui(new Ui::QDialogQuestion) {
  ui->setupUi(this);
  connect(ui->helpButton, &QPushButton::clicked, this, &QDialogBase::OnOpenHelpDialog);
  const QIcon icon = QIcon::fromTheme(QStringLiteral("-1"), QIcon(QStringLiteral(".")));
  ui->linkButton_Ok->setIcon(icon);
  ui->linkButton_Cancel->setIcon(icon);
  SetupDialog(true, false, QPoint(0, 0), QSize(0, 0));
  ui->linkButton_Ok->setFocus();
}

QDialogQuestion::~QDialogQuestion() { delete ui; }

// Sets the texts of one target; a null text is left as it is.
void QDialogQuestion::SetTexts(const QString* text, const QString* comment, int iTypeButton, QIcon* pIcon) {
  switch (iTypeButton) {
    case 0:
      if (text) ui->label_1->setText(*text);
      if (comment) ui->label_2->setText(*comment);
      break;
    case 1:
    case 2: {
      QCommandLinkButton* button = iTypeButton == 1 ? ui->linkButton_Ok : ui->linkButton_Cancel;
      if (text) button->setText(*text);
      if (comment) button->setDescription(*comment);
      if (pIcon) button->setIcon(*pIcon);
      break;
    }
    default: break;
  }
}

void QDialogQuestion::SetTextDialogAndButton(int iIDStr, int iIDStrComm, int iTypeButton, QIcon* pIcon) {
  const QString text = iIDStr > 0 ? QLoadStr(iIDStr) : QString();
  const QString comment = iIDStrComm > 0 ? QLoadStr(iIDStrComm) : QString();
  SetTexts(iIDStr > 0 ? &text : nullptr, iIDStrComm > 0 ? &comment : nullptr, iTypeButton, pIcon);
}

void QDialogQuestion::SetTextDialogAndButton(const wchar_t* pwsStr, const wchar_t* pwsStrComm, int iTypeButton,
                                             QIcon* pIcon) {
  const QString text = pwsStr ? QString::fromWCharArray(pwsStr) : QString();
  const QString comment = pwsStrComm ? QString::fromWCharArray(pwsStrComm) : QString();
  SetTexts(pwsStr ? &text : nullptr, pwsStrComm ? &comment : nullptr, iTypeButton, pIcon);
}
