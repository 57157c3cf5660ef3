#include "QDialogParam24.h"

#include <QButtonGroup>

#include "CSeamline.h"
#include "ParamLibCommand.h"
#include "SLHelpers.h"
#include "RecordWeldPart.h"
#include "SettingsPageRegistry.h"
#include "SettingsPageLooks.h"
#include "ui_QDialogParam24.h"

namespace {

using namespace settings_pages;

// The folder of service files takes a file and its three files may be written.
bool IsDataFolderWritable(const ParamLibCommand& record) {
  const std::wstring folder = FieldString(record.wsPathDataWeld);
  if (!g_CSeamline->IsWriteToDir(folder.c_str(), false)) return false;
  for (const wchar_t* file : {L"TemplateSvHov.vle", L"ParamValue.db", L"SysWeld/Standart.db"})
    if (!CSeamline::IsFileEditWrite(folder.c_str(), file, nullptr)) return false;
  return true;
}

}  // namespace

QDialogParam24::QDialogParam24(QWidget* parent)
    : QDialogBaseParam(parent, SettingsPageRegistry::PageId(24)), ui(new Ui::QDialogParam24) {
  ui->setupUi(this);
  ui->retranslateUi(this);
  buttonGroup = new QButtonGroup(this);
  SetupDialog();
  InitParamDialog();
  SetParamDialog();
}

QDialogParam24::~QDialogParam24() { delete ui; }

void QDialogParam24::InitParamDialog() {
  buttonGroup->addButton(ui->radioButton_1, 0);
  buttonGroup->addButton(ui->radioButton_2, 1);
  buttonGroup->addButton(ui->radioButton_3, 2);
  connect(buttonGroup, &QButtonGroup::idClicked, this, &QDialogParam24::OnVisibleParamISO);
  ui->checkBox_1->setStyleSheet(kFocusStyle);
  ui->checkBox_2->setStyleSheet(kFocusStyle);
}

void QDialogParam24::SetParamDialog() {
  ParamLibCommand& record = g_CSeamline->GetParLib();
  if (record.bSettingStandart) ui->checkBox_2->setChecked(true);
  ui->checkBox_1->hide();
  switch (record.iFSParam) {
    case 2: ui->radioButton_3->setChecked(true); break;
    case 3:
    case 4:
      ui->checkBox_1->setChecked(record.iFSParam == 4);
      ui->checkBox_1->show();
      ui->radioButton_2->setChecked(true);
      break;
    default:
      record.iFSParam = 1;
      ui->radioButton_1->setChecked(true);
      break;
  }
}

void QDialogParam24::OnVisibleParamISO() {
  if (ui->radioButton_2->isChecked()) {
    ui->checkBox_1->show();
    return;
  }
  ui->checkBox_1->setChecked(false);
  ui->checkBox_1->hide();
}

// Every choice starts from the defaults, so going back here discards the later steps.
bool QDialogParam24::GetParamDialog() {
  const int id = buttonGroup->checkedId();
  const int mode = id == 0 ? 1 : id == 1 ? 3 + (ui->checkBox_1->isChecked() ? 1 : 0) : 2;
  ParamLibCommand& record = g_CSeamline->GetParLib();
  InitParamLibCommand(&record, 0, mode >= 3);
  record.iFSParam = mode;
  record.bSettingStandart = ui->checkBox_2->isChecked();
  record.bIsSaveDataWeld = IsDataFolderWritable(record);
  return true;
}

SL_SETTINGS_PAGE(24, QDialogParam24)
