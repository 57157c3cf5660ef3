// The record rule of the settings record: a record read from a file (the settings file or a
// settings profile) is outside input, so its texts are terminated within their fields, its
// flag bytes made 0 or 1 and its kinds and list indexes outside their ranges brought back
// to their defaults.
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
