#include "QDialogUpr.h"

#include "CWeldSymbols.h"
#include "ui_QDialogUpr.h"

namespace {
constexpr int32_t kKindSimplified = 3;
}

QDialogUpr::QDialogUpr(QWidget* parent, CWeldSymbols* pCWeldSymbol)
    : QDialogBaseWeld(parent, pCWeldSymbol, 1639), pCWeld_(pCWeldSymbol), ui(new Ui::QDialogUpr) {
  ui->setupUi(this);
  connect(ui->okButton, &QPushButton::clicked, this, &QDialogUpr::accept);
  connect(ui->cancelButton, &QPushButton::clicked, this, &QDialogUpr::reject);
  connect(ui->helpButton, &QPushButton::clicked, this, &QDialogBase::OnOpenHelpDialog);
  SetupDialog(true, false, QPoint(0, 0), QSize(0, 0));
  InitParamUpDownAngVspSing(ui->obUpDownGroup, ui->obUpRButton, ui->obDownRButton, ui->obMontCButton,
                            ui->obKonturCButton);
  m_bInitDialog = false;
}

QDialogUpr::~QDialogUpr() { delete ui; }

// The side and the two signs go to the command, which brings its panel, the leader and an edited
// designation up to date as for every kind.
void QDialogUpr::accept() {
  GetParamUpDownAngVspSing(ui->obUpDownGroup, ui->obMontCButton, ui->obKonturCButton);
  TakeCtrlOfClosingEvent();
  if (pCWeld_) {
    pCWeld_->UpdateContrlFromDialogTextSeam(kKindSimplified);
    pCWeld_->UpdateEditTextObozn(true);
  }
  QDialogBase::accept();
}

void QDialogUpr::reject() {
  TakeCtrlOfClosingEvent();
  if (pCWeld_) pCWeld_->UpdateEditTextObozn(false);
  QDialogBase::reject();
}
