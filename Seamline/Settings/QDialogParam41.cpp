/*
 * Runs two check boxes through the shared keep-on-exit helpers, which all take the box and mask
 * pairs from Boxes().
 */
#include "QDialogParam41.h"

#include <QPushButton>

#include "SettingsPageRegistry.h"
#include "ui_QDialogParam41.h"

QDialogParam41::QDialogParam41(QWidget* parent)
    : QDialogBaseParam(parent, SettingsPageRegistry::PageId(41)), ui(new Ui::QDialogParam41) {
  ui->setupUi(this);
  ui->retranslateUi(this);
  connect(ui->pushButton, &QPushButton::clicked, this, &QDialogParam41::OnResetParam41);
  InitParamDialog();
  SetupDialog();
  SetParamDialog();
}

QDialogParam41::~QDialogParam41() { delete ui; }

// Each mask must stay beside its own box: showing and storing both use this pairing, so a swap
// would change the meaning of saved settings.
settings_pages::KeepOnExitBoxes QDialogParam41::Boxes() const { return {ui->checkBox_1, 0x00400000, ui->checkBox_2, 0x08000000}; }

void QDialogParam41::InitParamDialog() { settings_pages::StyleKeepOnExit(Boxes()); }

void QDialogParam41::SetParamDialog() { settings_pages::ShowKeepOnExit(Boxes()); }

void QDialogParam41::OnResetParam41() {
  settings_pages::ResetOtherJointCommand(209);
  // Without this the boxes would still show their state from before the reset.
  SetParamDialog();
}

bool QDialogParam41::GetParamDialog() {
  settings_pages::StoreKeepOnExit(Boxes());
  return true;
}

SL_SETTINGS_PAGE(41, QDialogParam41)
