/*
 * Edits eleven numeric sizes and two switches. Ten sizes come from a fixed table, while the sign
 * size has two descriptions that share one combo box but use different record members. The
 * fixed-size box decides which description is in force, both when the field is shown and when it
 * is stored. Storing checks the numbers first and writes the two switches only after that
 * succeeds.
 */
#include "QDialogParam6.h"

#include <QCheckBox>

#include <array>

#include "SettingsNumberFields.h"
#include "SettingsPageRegistry.h"
#include "ui_QDialogParam6.h"

namespace {

using SizeForm = Ui::QDialogParam6;
using SizeField = settings_pages::NumberField<SizeForm>;
using settings_pages::NumberRun;

using settings_pages::kFromTwoTo5;
using settings_pages::kFromZeroTo5;
using settings_pages::kHalvesTo5;
using settings_pages::kUnitsTo10;
using settings_pages::kUnitsTo15;
// Together with the next run this offers 5, 6, 7, 8, 9 and then 10, 15, 20, 25, 30, so the steps
// widen without a repeated value.
constexpr NumberRun kFiveToNine{5, 9, 1};
constexpr NumberRun kFivesTo30{10, 30, 5};
constexpr int32_t kFixedSignSize = 0x80;       // lParCom bit 7
constexpr int32_t kPointsInFirstLine = 0x20;  // lParCom4 bit 5
// Zero-based place of the sign size in the checking order, so 2 means field 3.
constexpr size_t kSignField = 2;

const SizeField kFixedSign{&SizeForm::comboBox_3, &ParamLibCommand::r_z_xy_ISO, kFiveToNine, kFivesTo30, 5, 30,
                           30077, 30076};
// Offers 1 to 5 in steps of 0.5, and its own record member keeps the multiple apart from the fixed
// length.
const SizeField kRelativeSign{&SizeForm::comboBox_3, &ParamLibCommand::s_z_xy_ISO, {1, 5, 0.5}, {}, 1, 5,
                              30079, 30078, 1, 4};

// Fields 1 to 11; the sign size (field 3) depends on the fixed-size box and stands apart.
const std::array<SizeField, 10> kSizes = {{
    {&SizeForm::comboBox_1, &ParamLibCommand::l_p_x_ISO, kFiveToNine, kFivesTo30, 5, 30, 30073, 30072},
    {&SizeForm::comboBox_2, &ParamLibCommand::r_h_xy_ISO, kFromTwoTo5, kUnitsTo15, 2, 15, 30075, 30074},
    {&SizeForm::comboBox_4, &ParamLibCommand::p_l_y_ISO, kHalvesTo5, kUnitsTo10, 0.5, 10, 30081, 30080},
    {&SizeForm::comboBox_5, &ParamLibCommand::p_l_x_ISO, kFromZeroTo5, kUnitsTo15, 0, 15, 30082, 30080},
    {&SizeForm::comboBox_6, &ParamLibCommand::h_h_x_ISO, kFromTwoTo5, kUnitsTo15, 2, 15, 30084, 30083},
    {&SizeForm::comboBox_7, &ParamLibCommand::l_h_x_ISO, kHalvesTo5, kUnitsTo10, 0.5, 10, 30085, 30083},
    {&SizeForm::comboBox_8, &ParamLibCommand::h_z_y_ISO, kFromTwoTo5, kUnitsTo15, 2, 15, 30087, 30086},
    {&SizeForm::comboBox_9, &ParamLibCommand::w_z_x_ISO, kFromTwoTo5, kUnitsTo15, 2, 15, 30088, 30086},
    {&SizeForm::comboBox_10, &ParamLibCommand::o_f_y_ISO, kFromZeroTo5, kUnitsTo10, 0, 10, 30089, 30086},
    {&SizeForm::comboBox_11, &ParamLibCommand::h_f_y_ISO, kFromTwoTo5, kUnitsTo10, 2, 10, 30090, 30086},
}};

}  // namespace

QDialogParam6::QDialogParam6(QWidget* parent)
    : QDialogBaseParam(parent, SettingsPageRegistry::PageId(6)), ui(new Ui::QDialogParam6) {
  ui->setupUi(this);
  ui->retranslateUi(this);
  for (const SizeField& field : kSizes) settings_pages::ConnectNumberField(this, ui->*field.box);
  // The sign box is missing from kSizes and is shared by two descriptions, so it is connected here
  // just once.
  settings_pages::ConnectNumberField(this, ui->comboBox_3);
  connect(ui->checkBox, &QCheckBox::clicked, this, &QDialogParam6::OnClickedCheck);
  SetupDialog();
  InitParamDialog();
  SetParamDialog();
}

QDialogParam6::~QDialogParam6() { delete ui; }

void QDialogParam6::InitParamDialog() {
  ui->checkBox->setStyleSheet(settings_pages::kFocusStyle);
  ui->checkBox_1->setStyleSheet(settings_pages::kFocusStyle);
  // The sign field is left out here because its description depends on the check box;
  // OnClickedCheck prepares it.
  for (const SizeField& field : kSizes) settings_pages::PrepareNumberField(this, ui, field);
}

void QDialogParam6::SetParamDialog() {
  const ParamLibCommand& record = settings_pages::Record();
  for (const SizeField& field : kSizes) settings_pages::ShowNumberField(ui, field);
  ui->checkBox->setChecked((record.lParCom & kFixedSignSize) != 0);
  // Must follow setChecked, which emits no clicked signal, and it reads the box to choose the
  // member to show.
  OnClickedCheck();
  ui->checkBox_1->setChecked((record.lParCom4 & kPointsInFirstLine) != 0);
}

// The sign size is a length while fixed and a multiple of the text height otherwise; the field
// shows the stored value of the member in force, dropping what was typed.
void QDialogParam6::OnClickedCheck() {
  const bool fixed = ui->checkBox->isChecked();
  const SizeField& sign = fixed ? kFixedSign : kRelativeSign;
  // The offered values and limits differ between the two descriptions, so the combo box is
  // prepared again before a number is shown.
  settings_pages::PrepareNumberField(this, ui, sign);
  ui->label_M->setText(QLoadStr(fixed ? 30071 : 30070));
  settings_pages::ShowNumberField(ui, sign);
}

bool QDialogParam6::GetParamDialog() {
  // Just the member in force is stored; the other keeps its earlier number for when the box is
  // switched back.
  const SizeField& sign = ui->checkBox->isChecked() ? kFixedSign : kRelativeSign;
  std::array<const SizeField*, kSizes.size() + 1> order{};
  // Merges the sign field into the table order. Places 0 and 1 take kSizes[0] and kSizes[1], place
  // 2 takes the sign, and place 3 goes on with kSizes[2], because field does not advance at the
  // sign.
  for (size_t i = 0, field = 0; i < order.size(); ++i)
    order[i] = i == kSignField ? &sign : &kSizes[field++];
  // Leaving here keeps both switch bits as they were when a number is refused.
  if (!settings_pages::StoreNumberFields<SizeForm>(ui, order)) return false;
  ParamLibCommand& record = settings_pages::Record();
  settings_pages::SetBit(record.lParCom, kFixedSignSize, ui->checkBox->isChecked());
  settings_pages::SetBit(record.lParCom4, kPointsInFirstLine, ui->checkBox_1->isChecked());
  return true;
}

SL_SETTINGS_PAGE(6, QDialogParam6)
