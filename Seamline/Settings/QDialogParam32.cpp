#include "QDialogParam32.h"

#include <array>

#include "SettingsNumberFields.h"
#include "SettingsPageRegistry.h"
#include "SettingsSymbolPages.h"
#include "ui_QDialogParam32.h"

namespace {

using RivetForm = Ui::QDialogParam32;
using RivetSize = settings_pages::NumberField<RivetForm, settings_pages::NumberAccessor>;
using settings_pages::NumberRun;

// Checked in this order on leaving.
const RivetSize kRivetSizes[] = {
    {&RivetForm::comboBox_H, [](ParamLibCommand& r) -> double& { return r.stElzaklHov.dH; }, {2, 8, 0.5},
     {9, 15, 1}, 2, 15, 31783, 31785},
    {&RivetForm::comboBox_D, [](ParamLibCommand& r) -> double& { return r.stElzaklHov.dD; }, {1, 10, 0.5},
     NumberRun{}, 1, 10, 31784, 31787},
};
constexpr int kRivetPicture = 71;

}  // namespace

QDialogParam32::QDialogParam32(QWidget* parent)
    : QDialogBaseParam(parent, SettingsPageRegistry::PageId(32)), ui(new Ui::QDialogParam32) {
  ui->setupUi(this);
  ui->retranslateUi(this);
  for (const RivetSize& field : kRivetSizes) settings_pages::ConnectNumberField(this, ui->*field.box);
  SetupDialog();
  InitParamDialog();
  SetParamDialog();
}

QDialogParam32::~QDialogParam32() { delete ui; }

void QDialogParam32::InitParamDialog() {
  for (const RivetSize& field : kRivetSizes) settings_pages::PrepareNumberField(this, ui, field);
  settings_pages::PrepareLineStyles(this, ui->comboBox_L);
  settings_pages::ShowSymbolPicture(ui->label_1, kRivetPicture);
}

void QDialogParam32::SetParamDialog() {
  for (const RivetSize& field : kRivetSizes) settings_pages::ShowNumberField(ui, field);
  settings_pages::ShowLineStyle(ui->comboBox_L, settings_pages::Record().stElzaklHov.iTypeLine);
}

bool QDialogParam32::GetParamDialog() {
  std::array<const RivetSize*, std::size(kRivetSizes)> order{&kRivetSizes[0], &kRivetSizes[1]};
  if (!settings_pages::StoreNumberFields<RivetForm, settings_pages::NumberAccessor>(ui, order)) return false;
  settings_pages::Record().stElzaklHov.iTypeLine = settings_pages::ChosenLineStyle(ui->comboBox_L);
  return true;
}

SL_SETTINGS_PAGE(32, QDialogParam32)
