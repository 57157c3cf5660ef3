#include "QDialogParam25.h"

#include "CSeamline.h"
#include "ParamLibCommand.h"
#include "SLConfigFiles.h"
#include "SLHelpers.h"
#include "SettingsPageRegistry.h"
#include "ui_QDialogParam25.h"

QDialogParam25::QDialogParam25(QWidget* parent)
    : QDialogBaseParam(parent, SettingsPageRegistry::PageId(25)), ui(new Ui::QDialogParam25) {
  ui->setupUi(this);
  ui->retranslateUi(this);
  InitParamDialog();
  SetupDialog();
  SetParamDialog();
}

QDialogParam25::~QDialogParam25() { delete ui; }

void QDialogParam25::InitParamDialog() {
  ui->checkBox->setStyleSheet(QStringLiteral("QCheckBox:focus{outline: 1px dotted #000000;}"));
}

void QDialogParam25::SetParamDialog() {
  const ParamLibCommand& record = g_CSeamline->GetParLib();
  const std::wstring profiles = GetSysPathSeamline(L"Profiles/", false);
  const bool offer = record.iFSParam >= 3 && !profiles.empty() && g_CSeamline->IsWriteToDir(profiles.c_str(), false);
  ui->checkBox->setVisible(offer);
  ui->checkBox->setChecked(offer);
  ui->label_3->setVisible(offer);
  ui->label_1->setText(QLoadStr(offer ? 31414 : record.iFSParam == 2 ? 31413 : 31412));
  ui->label_2->setVisible(!record.bIsSaveDataWeld);
}

bool QDialogParam25::GetParamDialog() {
  ParamLibCommand& record = g_CSeamline->GetParLib();
  if (ui->checkBox->isChecked() && record.iFSParam > 0) record.iFSParam = -record.iFSParam;
  return true;
}

SL_SETTINGS_PAGE(25, QDialogParam25)
