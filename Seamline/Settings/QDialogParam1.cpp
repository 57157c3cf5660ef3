#include "QDialogParam1.h"

#include <QCheckBox>

#include "CSeamline.h"
#include "ParamLibCommand.h"
#include "SLHelpers.h"
#include "SettingsPageRegistry.h"
#include "ui_QDialogParam1.h"

namespace {

struct BoxBit {
  QCheckBox* Ui::QDialogParam1::*box;
  int32_t ParamLibCommand::*word;
  int32_t bit;
};

constexpr BoxBit kBits[] = {
    {&Ui::QDialogParam1::checkBox_1, &ParamLibCommand::lParCom, 0x1},
    {&Ui::QDialogParam1::checkBox_2, &ParamLibCommand::lParCom, 0x2},
    {&Ui::QDialogParam1::checkBox_3, &ParamLibCommand::lParCom, 0x8},
    {&Ui::QDialogParam1::checkBox_4, &ParamLibCommand::lParCom, 0x4},
    {&Ui::QDialogParam1::checkBox_5, &ParamLibCommand::lParCom, 0x10000},
    {&Ui::QDialogParam1::checkBox_6, &ParamLibCommand::lParCom2, 0x40},
    {&Ui::QDialogParam1::checkBox_7, &ParamLibCommand::lParCom2, 0x20},
    {&Ui::QDialogParam1::checkBox_8, &ParamLibCommand::lParCom1, 0x4000000},
};

}  // namespace

QDialogParam1::QDialogParam1(QWidget* parent)
    : QDialogBaseParam(parent, SettingsPageRegistry::PageId(1)), ui(new Ui::QDialogParam1) {
  ui->setupUi(this);
  ui->retranslateUi(this);
  connect(ui->checkBox_1, &QCheckBox::clicked, this, &QDialogParam1::OnHints);
  connect(ui->checkBox_2, &QCheckBox::clicked, this, &QDialogParam1::OnHeading);
  InitParamDialog();
  SetupDialog();
  SetParamDialog();
}

QDialogParam1::~QDialogParam1() { delete ui; }

void QDialogParam1::InitParamDialog() {
  for (const BoxBit& entry : kBits)
    (ui->*entry.box)->setStyleSheet(QStringLiteral("QCheckBox:focus{outline: 1px dotted #000000;}"));
}

void QDialogParam1::SetParamDialog() {
  const ParamLibCommand& record = g_CSeamline->GetParLib();
  for (const BoxBit& entry : kBits) (ui->*entry.box)->setChecked((record.*entry.word & entry.bit) != 0);
  OnHints();
}

bool QDialogParam1::GetParamDialog() {
  ParamLibCommand& record = g_CSeamline->GetParLib();
  for (const BoxBit& entry : kBits) {
    if ((ui->*entry.box)->isChecked()) {
      record.*entry.word |= entry.bit;
    } else {
      record.*entry.word &= ~entry.bit;
    }
  }
  return true;
}

void QDialogParam1::OnHints() {
  const bool hints = ui->checkBox_1->isChecked();
  ui->checkBox_2->setEnabled(hints);
  ui->checkBox_4->setEnabled(hints);
  OnHeading();
}

void QDialogParam1::OnHeading() { ui->checkBox_3->setEnabled(ui->checkBox_1->isChecked() && ui->checkBox_2->isChecked()); }

SL_SETTINGS_PAGE(1, QDialogParam1)
