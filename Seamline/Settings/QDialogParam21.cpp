#include "QDialogParam21.h"

#include <QButtonGroup>

#include "SettingsPageLooks.h"
#include "SettingsPageRegistry.h"
#include "ui_QDialogParam21.h"

namespace {

constexpr int kTableWord = 2;  // lInterfaseParCom[2]: the weld-seam table command
constexpr int32_t kNoHeaderPreview = 0x1;
constexpr int32_t kNameWithStyle = 0x100;
constexpr int32_t kStyleNameOnly = 0x200;

}  // namespace

QDialogParam21::QDialogParam21(QWidget* parent)
    : QDialogBaseParam(parent, SettingsPageRegistry::PageId(21)), names_(new QButtonGroup(this)),
      ui(new Ui::QDialogParam21) {
  ui->setupUi(this);
  ui->retranslateUi(this);
  SetupDialog();
  InitParamDialog();
  SetParamDialog();
}

QDialogParam21::~QDialogParam21() { delete ui; }

void QDialogParam21::InitParamDialog() {
  names_->addButton(ui->radioButton_1, 0);
  names_->addButton(ui->radioButton_2, 1);
  names_->addButton(ui->radioButton_3, 2);
  ui->checkBox->setStyleSheet(settings_pages::kFocusStyle);
}

void QDialogParam21::SetParamDialog() {
  const int32_t word = settings_pages::Record().lInterfaseParCom[kTableWord];
  ui->checkBox->setChecked((word & kNoHeaderPreview) != 0);
  const int name = (word & kNameWithStyle) ? 1 : (word & kStyleNameOnly) ? 2 : 0;
  names_->button(name)->setChecked(true);
}

bool QDialogParam21::GetParamDialog() {
  int32_t word = ui->checkBox->isChecked() ? kNoHeaderPreview : 0;
  if (names_->checkedId() == 1) word |= kNameWithStyle;
  if (names_->checkedId() == 2) word |= kStyleNameOnly;
  settings_pages::Record().lInterfaseParCom[kTableWord] = word;
  return true;
}

SL_SETTINGS_PAGE(21, QDialogParam21)
