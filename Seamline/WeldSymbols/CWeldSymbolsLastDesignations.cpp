// The last designations of a kind: entry 0 written from the command's designation, and a
// stored entry turned back into its name or into the command's designation.
#include <fmt/format.h>
#include <fmt/xchar.h>

#include <algorithm>
#include <memory>

#include "CDataMacro.h"
#include "CSeamline.h"
#include "CWeldSymbols.h"
#include "SLConfigFiles.h"
#include "SLHelpers.h"

namespace {

// The record slot of a kind that has stored entries; null for the others.
ParamMacroObozn* RecordSlot(ParamFunkcLibOboznWeld& record, int32_t kind) {
  switch (kind) {
    case 0: return &record.stParSt;
    case 1: return &record.stParNoSt;
    case 4:
    case 5: return &record.stParISO;
    default: return nullptr;
  }
}

}  // namespace

std::wstring CWeldSymbols::LastDesignationFileName(int32_t kind, int32_t index) { return fmt::format(L"WeldList-{}_{}.cfg", kind, index); }

bool CWeldSymbols::SaveDataParamCreateWeld(int32_t iTypeObozn) {
  auto record = std::make_unique<ParamFunkcLibOboznWeld>();
  ParamMacroObozn* slot = RecordSlot(*record, iTypeObozn);
  if (!slot) return false;
  CDataMacro holder(nullptr, 0, &iSummHov_, &iNumHov_, nullptr);
  ParamMacroObozn& designation = *holder.GetParData();
  designation.lTypeObozn = iTypeObozn;
  if (iTypeObozn == 0) holder.SetParamStdHov(&textSt_);
  if (iTypeObozn == 1) holder.SetParamNoStdHov(&textNoSt_);
  if (iTypeObozn >= 4) holder.SetParamISOHov(&textISO_);
  designation.lParamDopAll &= ~0x1f0;
  designation.lParamAll &= ~0x30000;
  designation.iMassMethod = stDataPhysical_.iMassMethod;
  designation.dSeamDensity = stDataPhysical_.dSeamDensity;
  designation.dMaterialDensity = stDataPhysical_.dMaterialDensity;
  designation.dSection = stDataPhysical_.dSection;
  designation.dMassPerMeterOfSeam = stDataPhysical_.dMassPerMeterOfSeam;
  designation.ulVersionAndSizeDate = kParamMacroOboznSize | static_cast<uint32_t>(kParamMacroOboznVersion) << 24;
  *slot = designation;
  return SaveLoadParamCommLibFileConfig(record.get(), sizeof *record, true, 2,
                                        LastDesignationFileName(iTypeObozn, 0).c_str());
}

ParamMacroObozn* CWeldSymbols::LastDesignationSlot(ParamFunkcLibOboznWeld& rec, int32_t iTypeObozn) {
  return RecordSlot(rec, iTypeObozn);
}

bool CWeldSymbols::IsLastDesignationReadable(int32_t iTypeObozn, ParamFunkcLibOboznWeld& rec) {
  ParamMacroObozn* slot = RecordSlot(rec, iTypeObozn);
  if (!slot || slot->lTypeObozn != iTypeObozn) return false;
  CDataMacro holder;
  return holder.LoadParamByVector({reinterpret_cast<const uint8_t*>(slot), reinterpret_cast<const uint8_t*>(slot) + sizeof *slot});
}

std::wstring CWeldSymbols::InitParamOboznListLast(int32_t iTypeObozn, ParamFunkcLibOboznWeld& rec, bool bInit) {
  ParamMacroObozn* slot = RecordSlot(rec, iTypeObozn);
  if (!slot || !g_CSeamline) return {};
  CDataMacro holder(bInit ? &stTabPar_ : nullptr, 0, bInit ? &iSummHov_ : nullptr, bInit ? &iNumHov_ : nullptr, nullptr);
  // The stored slot is outside input: the holder's bounded reads decide whether it is sound.
  if (!holder.LoadParamByVector({reinterpret_cast<const uint8_t*>(slot),
                                 reinterpret_cast<const uint8_t*>(slot) + sizeof *slot}))
    return {};
  if (!bInit) {
    if (iTypeObozn >= 4) {
      CTextOboznSvHovISO iso;
      iso.SetZnTypeZnHerh(g_CSeamline->GetParLib().iTypeZnHerh);
      holder.GetParamMacroObozn(iTypeObozn, &iso);
      return iso.GetOboznTextImeHablon(false);
    }
    CTextOboznSvHov text;
    text.SetSpZnHerTypeRObRTablSymRazd();
    holder.GetParamMacroObozn(iTypeObozn, &text);
    return text.GetOboznTextImeHablon(0, true);
  }
  holder.GetParamMacroObozn(iTypeObozn, GetTextDataOboznWeld(iTypeObozn));
  SetOboznTextControl();
  if (g_CSeamline->IsDoc() && g_CSeamline->Is2Doc()) {
    stDataPhysical_.iCountLayers = 1;
    stDataPhysical_.iMassMethod = std::max(slot->iMassMethod, 1);
    stDataPhysical_.dSeamDensity = slot->dSeamDensity;
    stDataPhysical_.dMassPerMeterOfSeam = slot->dMassPerMeterOfSeam;
    stDataPhysical_.dSection = slot->dSection;
  }
  return {};
}
