#include "QDialogInfoLib.h"

#include "DialogHostScope.h"
#include "SLHelpers.h"
#include "ui_QDialogInfoLib.h"

QDialogInfoLib::QDialogInfoLib(QWidget* parent) : QDialogBase(parent, 1629), ui(new Ui::QDialogInfoLib) {
  ui->setupUi(this);
  SetupDialog(true, false, QPoint(0, 0), QSize(0, 0));
  ui->label_3->setText(ui->label_3->text() + QStringLiteral("5.0") + QLoadStr(31014));
}

QDialogInfoLib::~QDialogInfoLib() { delete ui; }

void ExecuteCommandInfoLib() {
  DialogHostScope scope;
  auto* dialog = new QDialogInfoLib(scope.parent());
  scope.exec(*dialog);
  delete dialog;
}
