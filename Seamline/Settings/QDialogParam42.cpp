/*
 * Passes two check boxes and their masks to the shared keep-on-exit helpers for styling, showing
 * and storing.
 */
#include "QDialogParam42.h"

#include <QPushButton>

#include "SettingsPageRegistry.h"
#include "ui_QDialogParam42.h"

QDialogParam42::QDialogParam42(QWidget* parent)
    : QDialogBaseParam(parent, SettingsPageRegistry::PageId(42)), ui(new Ui::QDialogParam42) {
  ui->setupUi(this);
  ui->retranslateUi(this);
  connect(ui->pushButton, &QPushButton::clicked, this, &QDialogParam42::OnResetParam42);
  InitParamDialog();
  SetupDialog();
  SetParamDialog();
}

QDialogParam42::~QDialogParam42() { delete ui; }

// The first mask differs from the one on page 41, and so does the second, so the two commands keep
// separate switches.
settings_pages::KeepOnExitBoxes QDialogParam42::Boxes() const { return {ui->checkBox_1, 0x00800000, ui->checkBox_2, 0x04000000}; }

void QDialogParam42::InitParamDialog() { settings_pages::StyleKeepOnExit(Boxes()); }

void QDialogParam42::SetParamDialog() { settings_pages::ShowKeepOnExit(Boxes()); }

// The command is reset first and the boxes are shown afterwards, so the page reflects the state
// after the reset.
void QDialogParam42::OnResetParam42() {
  settings_pages::ResetOtherJointCommand(210);
  SetParamDialog();
}

bool QDialogParam42::GetParamDialog() {
  settings_pages::StoreKeepOnExit(Boxes());
  return true;
}

SL_SETTINGS_PAGE(42, QDialogParam42)
