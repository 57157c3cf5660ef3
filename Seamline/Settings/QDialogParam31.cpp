#include "QDialogParam31.h"

#include <QPushButton>

#include <array>

#include "SettingsNumberFields.h"
#include "SettingsPageRegistry.h"
#include "SettingsSymbolPages.h"
#include "ui_QDialogParam31.h"

namespace {

using ContactForm = Ui::QDialogParam31;
using ContactSize = settings_pages::NumberField<ContactForm, settings_pages::NumberAccessor>;
using settings_pages::NumberRun;

// Checked in this order on leaving.
const ContactSize kContactSizes[] = {
    {&ContactForm::comboBox_H, [](ParamLibCommand& r) -> double& { return r.stKontHov.dH; }, {1, 8, 0.5},
     {9, 15, 1}, 1, 15, 31783, 31785},
    {&ContactForm::comboBox_D, [](ParamLibCommand& r) -> double& { return r.stKontHov.dD; }, {0.5, 10, 0.5},
     NumberRun{}, 0.5, 10, 31784, 31787},
};
constexpr int kContactPicture = 70;

}  // namespace

QDialogParam31::QDialogParam31(QWidget* parent)
    : QDialogBaseParam(parent, SettingsPageRegistry::PageId(31)), ui(new Ui::QDialogParam31) {
  ui->setupUi(this);
  ui->retranslateUi(this);
  for (const ContactSize& field : kContactSizes) settings_pages::ConnectNumberField(this, ui->*field.box);
  connect(ui->colorButton, &QPushButton::clicked, this, &QDialogParam31::OnSetColor);
  SetupDialog();
  InitParamDialog();
  SetParamDialog();
}

QDialogParam31::~QDialogParam31() { delete ui; }

void QDialogParam31::InitParamDialog() {
  for (const ContactSize& field : kContactSizes) settings_pages::PrepareNumberField(this, ui, field);
  settings_pages::PrepareLineStyles(this, ui->comboBox_L);
  settings_pages::ShowSymbolPicture(ui->label_1, kContactPicture);
  ui->label_C->setStyleSheet(settings_pages::kInsetStyle);
}

void QDialogParam31::SetParamDialog() {
  const LibParamUOBKontHov& contact = settings_pages::Record().stKontHov;
  for (const ContactSize& field : kContactSizes) settings_pages::ShowNumberField(ui, field);
  color_ = contact.color;
  SetColorPrimer(color_, ui->label_C, true);
  settings_pages::ShowLineStyle(ui->comboBox_L, contact.iTypeLine);
}

void QDialogParam31::OnSetColor() { DialogColor(color_, ui->label_C); }

bool QDialogParam31::GetParamDialog() {
  std::array<const ContactSize*, std::size(kContactSizes)> order{&kContactSizes[0], &kContactSizes[1]};
  if (!settings_pages::StoreNumberFields<ContactForm, settings_pages::NumberAccessor>(ui, order)) return false;
  LibParamUOBKontHov& contact = settings_pages::Record().stKontHov;
  contact.color = color_;
  contact.iTypeLine = settings_pages::ChosenLineStyle(ui->comboBox_L);
  return true;
}

SL_SETTINGS_PAGE(31, QDialogParam31)
