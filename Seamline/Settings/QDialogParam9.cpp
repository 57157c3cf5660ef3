#include "QDialogParam9.h"

#include <QPushButton>

#include "SettingsPageLooks.h"
#include "SettingsPageRegistry.h"
#include "ui_QDialogParam9.h"

namespace {

using ElementForm = Ui::QDialogParam9;
using ElementOption = settings_pages::BoxBit<ElementForm>;

constexpr ElementOption kElementOptions[] = {
    {&ElementForm::checkBox_1, &ParamLibCommand::lParCom, 0x100},
    {&ElementForm::checkBox_2, &ParamLibCommand::lParCom2, 0x10},
    {&ElementForm::checkBox_3, &ParamLibCommand::lParCom, 0x800},
    {&ElementForm::checkBox_4, &ParamLibCommand::lParCom, 0x400},
    {&ElementForm::checkBox_5, &ParamLibCommand::lParCom1, 0x100},
    {&ElementForm::checkBox_6, &ParamLibCommand::lParCom1, 0x4000},
};
const char* const kGrids[] = {"2 x 2", "3 x 2", "3 x 3", "4 x 2", "4 x 3", "4 x 4", "5 x 2",
                              "5 x 3", "5 x 4", "5 x 5", "6 x 2", "6 x 3", "6 x 4", "6 x 5"};
// The picker knows one grid more (6 x 6) than the list offers.
constexpr int kPickerGrids = 15;
constexpr int kDefaultGrid = 4;
constexpr int kElementCommand = 202;

}  // namespace

QDialogParam9::QDialogParam9(QWidget* parent)
    : QDialogBaseParam(parent, SettingsPageRegistry::PageId(9)), ui(new Ui::QDialogParam9) {
  ui->setupUi(this);
  ui->retranslateUi(this);
  connect(ui->checkBox_1, &QCheckBox::clicked, this, &QDialogParam9::OnCheckedSave);
  connect(ui->checkBox_5, &QCheckBox::clicked, this, &QDialogParam9::OnCheckedView);
  connect(ui->pushButton_C, &QPushButton::clicked, this, &QDialogParam9::OnSetColor);
  connect(ui->pushButton_R, &QPushButton::clicked, this, &QDialogParam9::OnResetParam9);
  SetupDialog();
  InitParamDialog();
  SetParamDialog();
}

QDialogParam9::~QDialogParam9() { delete ui; }

void QDialogParam9::InitParamDialog() {
  settings_pages::StyleBoxes(ui, kElementOptions);
  for (const char* grid : kGrids) ui->comboBox->addItem(QString::fromLatin1(grid));
  SetTextToolTips(ui->comboBox, 30479, 30478, QString(), false);
}

void QDialogParam9::SetParamDialog() {
  const ParamLibCommand& record = settings_pages::Record();
  settings_pages::ShowBits(ui, kElementOptions);
  ui->comboBox->setCurrentIndex(record.nPage < ui->comboBox->count() ? record.nPage : -1);
  color_ = record.colorBkParam;
  SetColorPrimer(color_, ui->label_4, true);
  OnCheckedSave();
  OnCheckedView();
}

// Kept parameters bring their own grid back.
void QDialogParam9::OnCheckedSave() {
  const bool free = !ui->checkBox_1->isChecked();
  ui->label_1->setEnabled(free);
  ui->comboBox->setEnabled(free);
}

void QDialogParam9::OnCheckedView() {
  const bool newView = ui->checkBox_5->isChecked();
  if (!newView) ui->checkBox_6->setChecked(false);
  ui->checkBox_6->setEnabled(newView);
}

void QDialogParam9::OnSetColor() { DialogColor(color_, ui->label_4); }

void QDialogParam9::OnResetParam9() {
  InitParamLibCommand(&settings_pages::Record(), kElementCommand, false);
  SetParamDialog();
}

// With no entry shown a grid the picker knows is kept; any other value becomes the default grid.
bool QDialogParam9::GetParamDialog() {
  ParamLibCommand& record = settings_pages::Record();
  settings_pages::StoreBits(ui, kElementOptions);
  const int grid = ui->comboBox->currentIndex();
  if (grid >= 0)
    record.nPage = grid;
  else if (record.nPage < 0 || record.nPage >= kPickerGrids)
    record.nPage = kDefaultGrid;
  record.colorBkParam = color_;
  return true;
}

SL_SETTINGS_PAGE(9, QDialogParam9)
