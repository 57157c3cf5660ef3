#include "QDialogParam33.h"

#include <array>

#include "SettingsNumberFields.h"
#include "SettingsPageRegistry.h"
#include "SettingsSymbolPages.h"
#include "ui_QDialogParam33.h"

namespace {

using SpotForm = Ui::QDialogParam33;
using SpotSize = settings_pages::NumberField<SpotForm, settings_pages::NumberAccessor>;

const SpotSize kSpotHeight = {&SpotForm::comboBox_H, [](ParamLibCommand& r) -> double& { return r.stPointHov.dH; },
                              {1, 8, 0.5}, {9, 15, 1}, 1, 15, 31783, 31785};
constexpr int kSpotPicture = 72;

}  // namespace

QDialogParam33::QDialogParam33(QWidget* parent)
    : QDialogBaseParam(parent, SettingsPageRegistry::PageId(33)), ui(new Ui::QDialogParam33) {
  ui->setupUi(this);
  ui->retranslateUi(this);
  settings_pages::ConnectNumberField(this, ui->comboBox_H);
  SetupDialog();
  InitParamDialog();
  SetParamDialog();
}

QDialogParam33::~QDialogParam33() { delete ui; }

void QDialogParam33::InitParamDialog() {
  settings_pages::PrepareNumberField(this, ui, kSpotHeight);
  settings_pages::PrepareLineStyles(this, ui->comboBox_L);
  settings_pages::ShowSymbolPicture(ui->label_1, kSpotPicture);
}

void QDialogParam33::SetParamDialog() {
  settings_pages::ShowNumberField(ui, kSpotHeight);
  settings_pages::ShowLineStyle(ui->comboBox_L, settings_pages::Record().stPointHov.iTypeLine);
}

bool QDialogParam33::GetParamDialog() {
  const std::array<const SpotSize*, 1> order{&kSpotHeight};
  if (!settings_pages::StoreNumberFields<SpotForm, settings_pages::NumberAccessor>(ui, order)) return false;
  settings_pages::Record().stPointHov.iTypeLine = settings_pages::ChosenLineStyle(ui->comboBox_L);
  return true;
}

SL_SETTINGS_PAGE(33, QDialogParam33)
