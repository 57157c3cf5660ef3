// The last designations of a kind: entry 0 written from the command's designation, and a
// stored entry turned back into its name or into the command's designation.
#include <fmt/format.h>
#include <fmt/xchar.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "CDataMacro.h"
#include "CSeamline.h"
#include "CWeldSymbols.h"
#include "SLConfigFiles.h"
#include "SLHelpers.h"

namespace {

constexpr int32_t kKeepShowFlagsBit = 1 << 20;  // lParCom1
constexpr double kSteelDensity = 0.00785;       // g/mm³
constexpr double kSteelMassPerMeter = 0.1541;   // kg/m

// The record slot of a kind that has stored entries; null for the others.
ParamMacroObozn* RecordSlot(ParamFunkcLibOboznWeld& record, int32_t kind) {
  // Kinds 4 and 5 share one slot, so the slot alone does not tell which of them is stored;
  // lTypeObozn in the entry does.
  switch (kind) {
    case 0: return &record.stParSt;
    case 1: return &record.stParNoSt;
    case 4:
    case 5: return &record.stParISO;
    default: return nullptr;
  }
}

}  // namespace

// Kind 4 with index 0 gives "WeldList-4_0.cfg".
std::wstring CWeldSymbols::LastDesignationFileName(int32_t kind, int32_t index) { return fmt::format(L"WeldList-{}_{}.cfg", kind, index); }

// Fills a fresh record from the kind's current text and writes it as entry 0. Kinds without a slot
// give false and no file is touched.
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
  // Clears bits 4 to 8 here and bits 16 and 17 in the next field, so these flags never reach the
  // stored entry.
  designation.lParamDopAll &= ~0x1f0;
  designation.lParamAll &= ~0x30000;
  // Mass data comes from the command's physical data, not from the text.
  // LoadLastDesignationPhysical reads the same fields back, so both must change together.
  designation.iMassMethod = stDataPhysical_.iMassMethod;
  designation.dSeamDensity = stDataPhysical_.dSeamDensity;
  designation.dMaterialDensity = stDataPhysical_.dMaterialDensity;
  designation.dSection = stDataPhysical_.dSection;
  designation.dMassPerMeterOfSeam = stDataPhysical_.dMassPerMeterOfSeam;
  // The size takes the low 24 bits and the version the top byte: size 0x500 with version 3 would
  // give 0x03000500.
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
  // The kind is compared first because an entry of kind 5 lies in the same slot as one of kind 4
  // and must not pass for it.
  if (!slot || slot->lTypeObozn != iTypeObozn) return false;
  CDataMacro holder;
  return holder.LoadParamByVector({reinterpret_cast<const uint8_t*>(slot), reinterpret_cast<const uint8_t*>(slot) + sizeof *slot});
}

// Works in two ways: without bInit it returns the entry's name and leaves the command's texts
// alone; with bInit it loads the entry into the command and returns an empty string. An empty
// result therefore means failure only without bInit.
std::wstring CWeldSymbols::InitParamOboznListLast(int32_t iTypeObozn, ParamFunkcLibOboznWeld& rec, bool bInit) {
  ParamMacroObozn* slot = RecordSlot(rec, iTypeObozn);
  if (!slot || !g_CSeamline) return {};
  // For a name alone the holder gets null in place of the command's tab data, seam count and seam
  // number, so it cannot change them through these pointers.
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
  LoadLastDesignationText(iTypeObozn, holder);
  SetOboznTextControl();
  // Mass data is taken over only in a drawing; elsewhere stDataPhysical_ keeps its values.
  if (g_CSeamline->IsDoc() && g_CSeamline->Is2Doc()) LoadLastDesignationPhysical(iTypeObozn, *slot);
  return {};
}

// The entry's designation becomes the kind's text; with lParCom1 bit 20 the current text keeps
// its show and hide flags.
void CWeldSymbols::LoadLastDesignationText(int32_t iTypeObozn, CDataMacro& holder) {
  if (iTypeObozn != 0 && iTypeObozn != 1) {
    holder.GetParamMacroObozn(iTypeObozn, GetTextDataOboznWeld(iTypeObozn));
    return;
  }
  CTextOboznSvHov& text = iTypeObozn == 0 ? textSt_ : textNoSt_;
  const bool keepFlags = g_CSeamline->IsParCom1(kKeepShowFlagsBit);
  // The copy has to be taken before the holder fills the text, which replaces the flags along with
  // the rest.
  const CTextOboznSvHov before = text;
  holder.GetParamMacroObozn(iTypeObozn, &text);
  if (keepFlags) {
    text.m_bNoShowObozn = before.m_bNoShowObozn;
    text.m_CDopZnHer.m_bNoShowZnak = before.m_CDopZnHer.m_bNoShowZnak;
    text.m_CDopZnHer.m_bNoShowHeroh = before.m_CDopZnHer.m_bNoShowHeroh;
    // The flags for the standard and the method are carried over for kind 0 only.
    if (iTypeObozn == 0) {
      text.m_bNoShowStandart = before.m_bNoShowStandart;
      text.m_bNoShowSposob = before.m_bNoShowSposob;
    }
  }
  // Runs after the flags are back, so that the check boxes follow the final state of the text.
  ctrlSymbolText_.UpdateEnableCheckedStSp(iTypeHablon_, iNumHov_);
  ctrlSymbolText_.UpdateEnableCheckedNoStSp(iTypeHablon_, iNumHov_);
}

// The entry's mass method, section, density and mass per metre; missing values from the
// standard's material (kind 0) or those of steel.
void CWeldSymbols::LoadLastDesignationPhysical(int32_t iTypeObozn, const ParamMacroObozn& entry) {
  // Wipes the lengths and masses of the previous designation too, so each value that must not be
  // zero is set below.
  std::memset(&stDataPhysical_, 0, sizeof stDataPhysical_);
  DATA_PHYSICAL_OBJ& p = stDataPhysical_;
  p.iCountLayers = 1;
  // The method is never below 1: a stored 0 becomes 1, a stored 3 stays 3.
  p.iMassMethod = entry.iMassMethod > 1 ? entry.iMassMethod : 1;
  p.dSection = entry.dSection;
  const bool standard = iTypeObozn == 0;
  // Zero and negative values count as missing. An entry of kind 1 with density 0 gets 0.00785,
  // while one of kind 0 asks for its initial density.
  p.dSeamDensity = entry.dSeamDensity > 0 ? entry.dSeamDensity
                   : standard             ? GetInitDensityOrMassPerMeter(true)
                                          : kSteelDensity;
  p.dMassPerMeterOfSeam = entry.dMassPerMeterOfSeam > 0 ? entry.dMassPerMeterOfSeam
                          : standard                    ? GetInitDensityOrMassPerMeter(false)
                                                        : kSteelMassPerMeter;
}
