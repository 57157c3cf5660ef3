// The record rule of the settings record: a record read from a file (the settings file or a
// settings profile) is outside input, so its texts are terminated within their fields, its
// flag bytes made 0 or 1 and its kinds and list indexes outside their ranges brought back
// to their defaults.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>

#include "ParamLibCommand.h"
#include "RecordTextFields.h"

namespace {

// A kind or list index of the record and the values it may take.
struct KindRange {
  int32_t ParamLibCommand::*field;
  int32_t first;
  int32_t last;
};

constexpr KindRange kKindRanges[] = {
    {&ParamLibCommand::lIndexTip, 0, 6},        // designation kind list
    {&ParamLibCommand::iTypeDrawSumm, 0, 2},    // form of the count of identical seams
    {&ParamLibCommand::iTypeZnHerh, 0, 2},      // roughness sign kind
    {&ParamLibCommand::iTypeOtherZnHerh, 0, 2}, // roughness sign kind of other joints
    {&ParamLibCommand::iTypeRazmObozn, 0, 4},   // double sizes on the shelf
    {&ParamLibCommand::iTypeRazmTablHov, 0, 3}, // double sizes in seam tables
    {&ParamLibCommand::iTypeOther, 0, 4},       // other-joint kind shown last
    {&ParamLibCommand::iSs, 0, 3},              // tab of the other-joint command
    {&ParamLibCommand::nPage, 0, 14},           // preview grid of the joint-type picker
    {&ParamLibCommand::iFSParam, -4, 4},        // first-start choice (negative: store as profile)
};

// A measure of the settings (distances in mm, thicknesses, a difference of sizes) that this
// library writes: a finite number far below a kilometre. Bytes that are no settings record
// almost never give such numbers in every place.
bool IsSettingsMeasure(double value) { return std::isfinite(value) && std::fabs(value) <= 1e6; }

void NormalizeFlags(ParamLibCommand& p) {
  for (bool* flag : {&p.stStuglFont.bNoVeltra, &p.stStuglFont.bItalic, &p.stStuglFont.bBold,
                     &p.stStuglFont.bUnderline, &p.bSettingStandart, &p.bIsSaveDataWeld, &p.bHov1Str}) {
    NormalizeFlag(*flag);
  }
}

}  // namespace

void ApplyRecordRule(ParamLibCommand& stParLib) {
  TerminateTextFields(stParLib.wsStrStandart, stParLib.wsPathDataWeld, stParLib.wsPathDataWeldWrite,
                      stParLib.stStuglFont.wsName, stParLib.wsStrStHablon, stParLib.wsSymbolRazd,
                      stParLib.wsTextTHNoStandart);
  NormalizeFlags(stParLib);
  std::optional<ParamLibCommand> defaults;
  for (const KindRange& range : kKindRanges) {
    int32_t& value = stParLib.*range.field;
    if (value >= range.first && value <= range.last) continue;
    if (!defaults) {
      defaults.emplace();
      InitParamLibCommand(&*defaults, 0, false);
    }
    value = (*defaults).*range.field;
  }
}

bool IsSettingsRecordOfThisLibrary(const ParamLibCommand& p) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(&p);
  if (std::all_of(bytes, bytes + sizeof p, [](unsigned char byte) { return byte == 0; })) return false;
  for (double value : {p.p_t_y_ISO, p.np_t_x_ISO, p.npz_t_x_ISO, p.kp_t_x_ISO, p.z_t_x_ISO, p.p_s_x_ISO,
                       p.s_t_xy_ISO, p.z_z_y_ISO, p.l_p_x_ISO, p.r_h_xy_ISO, p.s_z_xy_ISO, p.r_z_xy_ISO,
                       p.p_l_y_ISO, p.p_l_x_ISO, p.h_h_x_ISO, p.l_h_x_ISO, p.h_z_y_ISO, p.w_z_x_ISO,
                       p.o_f_y_ISO, p.h_f_y_ISO, p.dDefL1L2Smin, p.dDefL1L2Smax, p.dDefaultSeamSize,
                       p.dRazmRazn, p.h2_ISO, p.h5_ISO, p.w2_ISO, p.w5_ISO}) {
    if (!IsSettingsMeasure(value)) return false;
  }
  return true;
}
