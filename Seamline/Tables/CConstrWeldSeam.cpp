#include "Tables/CConstrWeldSeam.h"

#include <algorithm>
#include <cstring>

#include "CSeamline.h"
#include "ODBC/DataBaseRecords.h"
#include "ODBC/LoadDataBase.h"
#include "SLConfigFiles.h"
#include "SLHelpers.h"

namespace {

constexpr wchar_t kConstrSettingsFile[] = L"ConstrWeldSeam.cfg";
constexpr int32_t kConstrKeepOptions = 0x100;             // lParCom: the options kept in their file
constexpr int32_t kConstrSketchStraighten = 0x2;          // lParCom1: in a sketch, break lines straightened
constexpr int32_t kConstrSketchNoMacro = 0x4;             // in a sketch, no macro object
constexpr int32_t kConstrSketchParametrize = 0x8;         // in a sketch, the objects parametrized
constexpr int32_t kConstrSketchSeamConstruction = 0x10;   // in a sketch, the seam construction
constexpr int kConstrNoElements = 30575;
constexpr int kConstrPropertiesWritten = 30576;

// A flag read from a file is 0 or 1; the remembered standard ends within its field.
void KeepConstrInRange(TabParamConstr& record) {
  auto* flags = reinterpret_cast<uint8_t*>(&record);
  for (size_t i = 0; i < sizeof record; ++i) {
    if (i >= offsetof(TabParamConstr, wsStrGost) && i < offsetof(TabParamConstr, bCursorInfo)) continue;
    flags[i] = flags[i] != 0 ? 1 : 0;
  }
  record.wsStrGost[std::size(record.wsStrGost) - 1] = 0;
}

bool ConstrFlag(uint8_t value) { return value != 0; }

}  // namespace

CConstrWeldSeam::CConstrWeldSeam() {
  if (g_CSeamline && g_CSeamline->GetCommandId() == 614) {
    g_CSeamline->SetCommandId(221);
    bSetSizeConstrWeldSeam_ = true;
  }
}

CConstrWeldSeam::~CConstrWeldSeam() = default;

void CConstrWeldSeam::InitParamDefault() {
  TabParamConstr& p = stParConstr_;
  p.bTypeConstr = 1;
  p.bDetal1 = 1;
  p.bDetal2 = 1;
  p.bDetal3 = 0;
  p.bHtrix = 1;
  p.bRazm = 1;
  p.bDelNullRazm = 1;
  p.bSetParLin = 0;
  p.bSetParam = 0;
  p.bMacro = 0;
  p.bNoMacro = 0;
  std::fill(std::begin(p.wsStrGost), std::end(p.wsStrGost), 0);
  if (g_CSeamline) {
    const std::wstring& standard = g_CSeamline->GetParLib().wsStrStandart;
    const size_t length = std::min(standard.size(), std::size(p.wsStrGost) - 1);
    for (size_t i = 0; i < length; ++i) p.wsStrGost[i] = static_cast<char32_t>(standard[i]);
  }
  p.bCursorInfo = 1;
  p.bEditConstr = 1;
  p.bRaznRazmerNull = 0;
  p.bRaznRazmerNo = 0;
  iS1_S_ = 1;
  iL2_L1_ = 1;
  iFiltrTip_ = 0;
}

bool CConstrWeldSeam::SaveLoadDataParamConstrWeldSeam(bool bSave) {
  if (!g_CSeamline || !g_CSeamline->IsParCom(kConstrKeepOptions)) return false;
  ParamFunkcLibConstrWeldSeam file{};
  if (bSave) {
    file.stParConstr = stParConstr_;
    file.stParamView = stParamView_;
    file.iS1_S = iS1_S_;
    file.iL2_L1 = iL2_L1_;
    file.iTypeHovView = iTypeHovView_;
    return SaveLoadParamCommLibFileConfig(&file, sizeof file, true, 2, kConstrSettingsFile);
  }
  if (!SaveLoadParamCommLibFileConfig(&file, sizeof file, false, 2, kConstrSettingsFile)) return false;
  stParConstr_ = file.stParConstr;
  KeepConstrInRange(stParConstr_);
  stParamView_ = file.stParamView;
  iS1_S_ = file.iS1_S;
  iL2_L1_ = file.iL2_L1;
  iTypeHovView_ = file.iTypeHovView;
  return true;
}

void CConstrWeldSeam::SetParamDocumentSceth() {
  if (!IsDocumentSceth()) return;
  TabParamConstr& p = stParConstr_;
  bTypeTypeConstrOld_ = ConstrFlag(p.bTypeConstr);
  bMacroOld_ = ConstrFlag(p.bMacro);
  bNoMacroOld_ = ConstrFlag(p.bNoMacro);
  bSetParLinOld_ = ConstrFlag(p.bSetParLin);
  bSetParamOld_ = ConstrFlag(p.bSetParam);
  if (g_CSeamline->IsParCom1(kConstrSketchNoMacro)) {
    p.bMacro = 0;
    p.bNoMacro = 1;
  }
  if (g_CSeamline->IsParCom1(kConstrSketchStraighten)) p.bSetParLin = 1;
  if (g_CSeamline->IsParCom1(kConstrSketchParametrize)) p.bSetParam = 1;
}

// A forced value goes back to the user's own while it still equals what the sketch forced.
void CConstrWeldSeam::RestoreSketchOverrides() {
  if (!IsDocumentSceth()) return;
  TabParamConstr& p = stParConstr_;
  auto forced = [](uint8_t value, bool bit) { return ConstrFlag(value) == bit; };
  if (forced(p.bTypeConstr, g_CSeamline->IsParCom1(kConstrSketchSeamConstruction))) p.bTypeConstr = bTypeTypeConstrOld_;
  if (forced(p.bNoMacro, g_CSeamline->IsParCom1(kConstrSketchNoMacro))) {
    p.bMacro = bMacroOld_;
    p.bNoMacro = bNoMacroOld_;
  }
  if (forced(p.bSetParLin, g_CSeamline->IsParCom1(kConstrSketchStraighten))) p.bSetParLin = bSetParLinOld_;
  if (forced(p.bSetParam, g_CSeamline->IsParCom1(kConstrSketchParametrize))) p.bSetParam = bSetParamOld_;
}

bool CConstrWeldSeam::InitParamCommand(bool bLoad) {
  if (!g_CSeamline) return false;
  if (!bLoad) {
    if (IsEditing()) return true;
    RestoreSketchOverrides();
    SaveLoadDataParamConstrWeldSeam(true);
    return true;
  }
  if (IsEditing()) {
    SavePropertyNameAndNote();
    bRun_ = false;
    if (!LoadParamMacroConstr(m_editMacro, textOboznStd_, nullptr)) return g_CSeamline->SetLibError(30483, L"");
    LightObj(m_editMacro, true);
    return true;
  }
  if (!SaveLoadDataParamConstrWeldSeam(false)) InitParamDefault();
  SetParamDocumentSceth();
  return true;
}

bool CConstrWeldSeam::IsStandartConstrWeldSeam() {
  std::vector<stDBStandart> list;
  if (!LoadDataBase(slBDStandartWork, &list, {}, {}, true, {})) return false;
  return std::any_of(list.begin(), list.end(), [](const stDBStandart& row) {
    return row.mark != 0 && g_CSeamline->IsFolderConstrWeldSeam(row.name);
  });
}

bool CConstrWeldSeam::InitProcessDopParamCreateTab() {
  textOboznStd_.SetSpZnHerTypeRObRTablSymRazd();
  if (IsEditing() && textOboznStd_.m_arrVar.empty())
    return g_CSeamline->SetLibError(30025, L"CConstrWeldSeam::arrVar");
  docFrame_ = g_CSeamline->GetDocFrame();
  if (!docFrame_) return g_CSeamline->SetLibError(30024, L"CConstrWeldSeam::IDocumentFrame");
  return true;
}

bool CConstrWeldSeam::ExecuteCommand() {
  if (g_CSeamline->GetCommandId() == 220) SetPropertyConstrParam();
  return true;
}

// The drawing-options control is made with the command's panel; until then there is nothing
// to rename.
void CConstrWeldSeam::UpdateNameCtrlOforml(bool, bool) {}

void CConstrWeldSeam::SetPropertyConstrParam() {
  if (!g_CSeamline || g_CSeamline->Is3Doc()) return;
  ArrayMacroConstr macros;
  LoadParamAllObozn(slSetPropertyConctrInParam, &macros, nullptr, nullptr);
  if (macros.empty()) {
    LibMessage(kConstrNoElements, vtapi::vtMessageWarning, false);
    return;
  }
  if (UpdatePropertyConstr(macros)) LibMessage(kConstrPropertiesWritten, vtapi::vtMessageWarning, false);
}
