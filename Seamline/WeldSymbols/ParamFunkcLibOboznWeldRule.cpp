// The record rule of "WeldSymbols.cfg": the file is outside input.
#include <cstring>
#include <vector>

#include "CDataMacro.h"
#include "ParamFunkcLibOboznWeld.h"
#include "RecordTextFields.h"

namespace {

void BringIntoRange(int32_t& value, int32_t first, int32_t last, int32_t fallback) {
  if (value < first || value > last) value = fallback;
}

void NormalizeFlags(TabParWeldAndOther& t) {
  for (bool* flag :
       {&t.bOtvetvl, &t.bOtvetvlSave, &t.bEditPoint, &t.bCreateLineVin, &t.bStrelka, &t.bMontHov, &t.bSvKontur,
        &t.bOboznUpDown, &t.bCreateSsilka, &t.bSvKonturISO, &t.bMinInfo, &t.bCursorInfo, &t.bProperty,
        &t.bShowWndIAMessage, &t.bRunIntellect, &t.bTextObShowSpZnak, &t.bTextObShowDoc, &t.bShowParWidthShelf,
        &t.bShowParWidthBrench, &t.bCalculLenMassSvHov, &t.bInputLenMassSvHov, &t.bOboznDoc, &t.bNoShowPar2DOdin,
        &t.bNoShowPar3DOdin, &t.bNoShowPar2DNoSt, &t.bNoShowPar3DNoSt, &t.bNoShowPar2DStnd, &t.bNoShowPar3DStnd,
        &t.bSectionKonstrElem, &t.bDensityBookMaterial, &t.bShowTT, &t.bShowHeroh, &t.bKompontObozn}) {
    NormalizeFlag(*flag);
  }
}

void ApplyPanelRule(TabParWeldAndOther& t) {
  NormalizeFlags(t);
  BringIntoRange(t.lIndexTypeObozn, 0, 6, 0);
  BringIntoRange(t.lIndexTypePolka, 0, 5, 0);
  BringIntoRange(t.lEILen, 0, 3, 0);
  BringIntoRange(t.lEIMassa, 0, 1, 1);
  BringIntoRange(t.iMassMethod, mcm_Unknown, mcm_ByManualInputMass, mcm_ByDensityAndCrossSectionalArea);
  BringIntoRange(t.typeCreateOb, slCreateWeldError, slCreateWeld2DLM3D, slCreateWeld2D);
}

void ApplyPhysicalRule(DATA_PHYSICAL_OBJ& p) {
  TerminateTextFields(p.wsMaterial, p.wsLocation);
  BringIntoRange(p.iMassMethod, mcm_Unknown, mcm_ByManualInputMass, mcm_ByDensityAndCrossSectionalArea);
}

// A designation record the record holder reads (any stored version, bounded texts); false
// when it refuses it.
bool ReadDesignationRecord(ParamMacroObozn& record) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
  CDataMacro holder;
  if (!holder.LoadParamByVector(std::vector<uint8_t>(bytes, bytes + sizeof record))) return false;
  record = *holder.GetParData();
  return true;
}

void ApplyTextRule(ParamFunkcLibOboznWeld& r) {
  bool readable = true;
  for (ParamMacroObozn* record : {&r.stParSt, &r.stParNoSt, &r.stParOdin, &r.stParISO})
    readable = ReadDesignationRecord(*record) && readable;
  TerminateTextField(r.stParDocWeld.wsFileName);
  if (readable) return;
  for (ParamMacroObozn* record : {&r.stParSt, &r.stParNoSt, &r.stParOdin, &r.stParISO})
    std::memset(record, 0, sizeof *record);
  std::memset(&r.stParDocWeld, 0, sizeof r.stParDocWeld);
  r.stParDocWeld.iNumHov = 1;
}

}  // namespace

void ApplyRecordRule(ParamFunkcLibOboznWeld& record) {
  ApplyPanelRule(record.stParTab);
  NormalizeFlag(record.stParamView.bObHov);
  ApplyTextRule(record);
  TerminateTextField(record.wsStrFrwHablon);
  BringIntoRange(record.iTypeHovHablonOld, -1, 5, -1);
  ApplyPhysicalRule(record.stDataPhysical);
}
