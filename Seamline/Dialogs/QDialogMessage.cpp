#include "QDialogMessage.h"

#include "ui_QDialogMessage.h"

namespace {
QString FromWide(const wchar_t* text) { return QString::fromWCharArray(text); }
}  // namespace

QDialogMessage::QDialogMessage(QWidget* parent, const wchar_t* pwsText, const wchar_t* pwsCaption)
    : QDialogBase(parent, 1600), ui(new Ui::QDialogMessage) {
  ui->setupUi(this);
  SetupDialog(false, false, QPoint(0, 0), QSize(0, 0));
  setWindowFlag(Qt::WindowCloseButtonHint, false);
  SetTextMessage(pwsText, pwsCaption);
}

QDialogMessage::~QDialogMessage() { delete ui; }

void QDialogMessage::SetTextMessage(const wchar_t* pwsText, const wchar_t* pwsCaption) {
  if (pwsCaption) setWindowTitle(FromWide(pwsCaption));
  if (pwsText) ui->label->setText(FromWide(pwsText));
}
