/*
 * Edits twelve numeric offsets and sizes, all described by rows of one table. A row names the
 * combo box, the record member, the runs of offered values, the limits and the message texts, and
 * the same rows serve for connecting, preparing, showing and storing. The order of the rows is
 * also the order in which the fields are checked, so moving a row changes which bad value is met
 * first.
 */
#include "QDialogParam5.h"

#include <QPushButton>

#include <array>

#include "SettingsNumberFields.h"
#include "SettingsPageRegistry.h"
#include "ui_QDialogParam5.h"

namespace {

using OffsetForm = Ui::QDialogParam5;
using Offset = settings_pages::NumberField<OffsetForm>;
using settings_pages::NumberRun;

using settings_pages::kFromTwoTo5;
using settings_pages::kFromZeroTo5;
using settings_pages::kHalvesTo5;
using settings_pages::kUnitsTo10;
using settings_pages::kUnitsTo15;
// Stands in the second place for fields whose values fit one run. The widths, for instance, use 50
// to 100 in steps of 5, which gives 50, 55 and so on up to 100.
constexpr NumberRun kNoRun{};

// In the order they are checked on leaving: the offsets 1-8, then the heights before the widths.
const Offset kOffsets[] = {
    {&OffsetForm::comboBox_1, &ParamLibCommand::p_t_y_ISO, kHalvesTo5, kUnitsTo10, 0.5, 10, 30056, 30064},
    {&OffsetForm::comboBox_2, &ParamLibCommand::np_t_x_ISO, kFromZeroTo5, kUnitsTo15, 0, 15, 30057, 30064},
    {&OffsetForm::comboBox_3, &ParamLibCommand::npz_t_x_ISO, kFromTwoTo5, kUnitsTo15, 2, 15, 30058, 30064},
    {&OffsetForm::comboBox_4, &ParamLibCommand::kp_t_x_ISO, kFromZeroTo5, kUnitsTo15, 0, 15, 30059, 30064},
    {&OffsetForm::comboBox_5, &ParamLibCommand::z_t_x_ISO, kFromZeroTo5, kUnitsTo10, 0, 10, 30060, 30065},
    {&OffsetForm::comboBox_6, &ParamLibCommand::p_s_x_ISO, kFromTwoTo5, kUnitsTo15, 2, 15, 30061, 30066},
    {&OffsetForm::comboBox_7, &ParamLibCommand::s_t_xy_ISO, kHalvesTo5, kUnitsTo10, 0.5, 10, 30062, 30067},
    {&OffsetForm::comboBox_8, &ParamLibCommand::z_z_y_ISO, kHalvesTo5, kUnitsTo10, 0.5, 10, 30063, 30068},
    {&OffsetForm::comboBox_9, &ParamLibCommand::h2_ISO, kFromTwoTo5, kNoRun, 2, 5, 31771, 31777},
    {&OffsetForm::comboBox_11, &ParamLibCommand::h5_ISO, kFromTwoTo5, kNoRun, 2, 5, 31771, 31777},
    {&OffsetForm::comboBox_10, &ParamLibCommand::w2_ISO, {50, 100, 5}, kNoRun, 50, 100, 31772, 31778, 100},
    {&OffsetForm::comboBox_12, &ParamLibCommand::w5_ISO, {50, 100, 5}, kNoRun, 50, 100, 31772, 31778, 100},
};

}  // namespace

QDialogParam5::QDialogParam5(QWidget* parent)
    : QDialogBaseParam(parent, SettingsPageRegistry::PageId(5)), ui(new Ui::QDialogParam5) {
  ui->setupUi(this);
  ui->retranslateUi(this);
  for (const Offset& field : kOffsets) settings_pages::ConnectNumberField(this, ui->*field.box);
  connect(ui->pushButton, &QPushButton::clicked, this, &QDialogParam5::OnSettingFont);
  SetupDialog();
  // The fields are prepared before the stored numbers are shown in them.
  InitParamDialog();
  SetParamDialog();
}

QDialogParam5::~QDialogParam5() { delete ui; }

void QDialogParam5::InitParamDialog() {
  for (const Offset& field : kOffsets) settings_pages::PrepareNumberField(this, ui, field);
  ui->pushButton->setEnabled(g_CSeamline->IsDoc());
}

void QDialogParam5::SetParamDialog() {
  for (const Offset& field : kOffsets) settings_pages::ShowNumberField(ui, field);
}

// Uses the same host command as the leader settings button of page 4, and does nothing when there
// is no application object.
void QDialogParam5::OnSettingFont() {
  if (g_VeltraApp) g_VeltraApp->RunHostCommand(settings_pages::kHostLeaderSettings, false);
}

// A false result from the number check is passed on to the caller.
bool QDialogParam5::GetParamDialog() {
  // The store function takes pointers rather than the table itself, which lets page 6 put in a
  // field that is not part of its table.
  std::array<const Offset*, std::size(kOffsets)> order{};
  for (size_t i = 0; i < order.size(); ++i) order[i] = &kOffsets[i];
  return settings_pages::StoreNumberFields<OffsetForm>(ui, order);
}

SL_SETTINGS_PAGE(5, QDialogParam5)
