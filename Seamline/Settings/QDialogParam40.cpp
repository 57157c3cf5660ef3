/*
 * Ties one check box to bit 0x00200000 through the shared keep-on-exit helpers, with Boxes() as
 * the single description they all work from.
 */
#include "QDialogParam40.h"

#include <QPushButton>

#include "SettingsPageRegistry.h"
#include "ui_QDialogParam40.h"

QDialogParam40::QDialogParam40(QWidget* parent)
    : QDialogBaseParam(parent, SettingsPageRegistry::PageId(40)), ui(new Ui::QDialogParam40) {
  ui->setupUi(this);
  ui->retranslateUi(this);
  connect(ui->pushButton, &QPushButton::clicked, this, &QDialogParam40::OnResetParam40);
  InitParamDialog();
  SetupDialog();
  SetParamDialog();
}

QDialogParam40::~QDialogParam40() { delete ui; }

// This page has no second box, hence the null pointer and the zero mask.
settings_pages::KeepOnExitBoxes QDialogParam40::Boxes() const { return {ui->checkBox, 0x00200000, nullptr, 0}; }

void QDialogParam40::InitParamDialog() { settings_pages::StyleKeepOnExit(Boxes()); }

void QDialogParam40::SetParamDialog() { settings_pages::ShowKeepOnExit(Boxes()); }

void QDialogParam40::OnResetParam40() {
  settings_pages::ResetOtherJointCommand(207);
  // Shows the box again after the reset, so it does not keep a state from before it.
  SetParamDialog();
}

bool QDialogParam40::GetParamDialog() {
  settings_pages::StoreKeepOnExit(Boxes());
  return true;
}

SL_SETTINGS_PAGE(40, QDialogParam40)
