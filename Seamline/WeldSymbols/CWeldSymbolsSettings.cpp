// The first and last step of the weld designation command: its state from the settings file
// "WeldSymbols.cfg", the edited designation or the 3D library's parameter bytes, and the
// state written back at the end.
#include <cstring>
#include <cwchar>
#include <memory>

#include "CDataMacro.h"
#include "CSeamline.h"
#include "CWeldSymbols.h"
#include "RecordTextFields.h"
#include "SLConfigFiles.h"
#include "SLHelpers.h"
#include "WeldSymbolsQuestion.h"
#include "WeldSymbolsCommon.h"

using weld_symbols::kErrorHostObject;
using weld_symbols::kSettingsFile;

namespace {

constexpr int32_t kStatusRefused = -4;
constexpr int32_t kPanelPartBit = 1 << 5;          // lParCom
constexpr int32_t kTextPartBit = 1 << 6;           // lParCom
constexpr int32_t kSizeLinkBit = 1 << 9;           // lParCom
constexpr int32_t kPanelPart3DBit = 1 << 29;       // lParCom1
constexpr int32_t kDefaultSeamSize3DBit = 1 << 7;  // lParCom2
constexpr int32_t kConvertWithoutAskingBit = 1 << 15;  // lParCom2
constexpr int32_t kShelfWidthFactorBit = 1 << 29;  // lParCom2


std::wstring DefaultStandard() { return FieldText(g_CSeamline->GetParLib().wsStrStandart); }

using TextModelAccess = void (CDataMacro::*)(void*);

// A text model from its record of the text part.
void ReadTextModel(const ParamMacroObozn& stored, TextModelAccess read, void* model) {
  CDataMacro holder;
  *holder.GetParData() = stored;
  (holder.*read)(model);
}

// A text model as the text part stores it: a record of its slot's kind, with the version word of
// a record the holder reads back.
ParamMacroObozn TextModelRecord(int32_t kind, TextModelAccess write, void* model) {
  CDataMacro holder;
  (holder.*write)(model);
  ParamMacroObozn record = *holder.GetParData();
  record.lTypeObozn = kind;
  record.ulVersionAndSizeDate = kParamMacroOboznSize | static_cast<uint32_t>(kParamMacroOboznVersion) << 24;
  return record;
}

std::wstring ActiveDocumentFullName() {
  vtapi::IVeltraDocumentPtr document = g_CSeamline->GetDoc();
  return document ? document->GetPathName() + document->GetFileName() : std::wstring();
}

}  // namespace

// ---------------------------------------------------------------- the step

bool CWeldSymbols::InitParamCommand(bool bLoad) {
  if (!g_CSeamline || !TakeDocFrame()) return false;
  const bool model = IsActive3DDocument();
  if (!bLoad) {
    if (IsEdited() && !model) return true;
    if (!IsEdited()) SaveNewDesignationState();
    if (!IsEdited()) NormalDlinaVievScale(false);
    SaveLoadDataParamWeld(true);
    return true;
  }
  if (!TakeCreationTarget()) return false;
  ApplyTextSettings();
  const bool loaded = !IsEdited() || model ? LoadNewOrModel() : LoadEditedDesignation();
  if (!loaded) return false;
  FinishLoading();
  return true;
}

bool CWeldSymbols::TakeDocFrame() {
  docFrame_ = g_CSeamline->GetDocFrame();
  if (docFrame_) return true;
  return FailLibStep(kErrorHostObject, L"CWeldSymbols::IDocumentFrame");
}

// A designation made in a model and now edited in a drawing view becomes a drawing designation,
// unless it lies in an associative view or the user declines.
bool CWeldSymbols::TakeCreationTarget() {
  stTabPar_.typeCreateOb = IsActive3DDocument() || !IsEdited() ? slCreateWeld2D : GetCreateObozn2Dor3D();
  if (stTabPar_.typeCreateOb != slCreateWeld3D) return true;
  vtapi::IDrawingObjectPtr edited = m_editMacro;
  vtapi::IViewPtr view = edited ? edited->GetView() : nullptr;
  if (IsAssociativeView(view)) {
    LibMessage(31276, vtapi::vtMessageWarning, true);
    return FailLibStep(kStatusRefused, L"");
  }
  if (g_CSeamline->IsParCom2(kConvertWithoutAskingBit) ||
      AskWeldQuestion(QuestionTexts({31345, 31346, 31347, 31348, 31349, 31350}))) {
    stTabPar_.typeCreateOb = slCreateWeld2DLM3D;
    return true;
  }
  return FailLibStep(kStatusRefused, L"");
}

void CWeldSymbols::ApplyTextSettings() {
  const ParamLibCommand& settings = g_CSeamline->GetParLib();
  textSt_.SetSpZnHerTypeRObRTablSymRazd();
  textNoSt_.SetSpZnHerTypeRObRTablSymRazd();
  textOdin_.SetAttrSpaceDopZnTypeZnHerh(settings.lParCom1, settings.iTypeZnHerh);
  textISO_.SetZnTypeZnHerh(settings.iTypeZnHerh);
}

// A new designation, or any designation in a 3D model: the settings file (or the defaults),
// the library's default kind and standard, and the 3D library's parameter bytes.
bool CWeldSymbols::LoadNewOrModel() {
  const bool model = IsActive3DDocument();
  const ParamLibCommand& settings = g_CSeamline->GetParLib();
  if (!SaveLoadDataParamWeld(false)) SetDefaultParam();
  if (IsActive2DDocument()) {
    stDataPhysical_.iMassMethod = stTabPar_.iMassMethod;
    stDataPhysical_.dSeamDensity = GetInitDensityOrMassPerMeter(true);
    stDataPhysical_.dMassPerMeterOfSeam = GetInitDensityOrMassPerMeter(false);
    if (g_CSeamline->IsParCom2(kShelfWidthFactorBit)) {
      dksuTextShelf_ = stTabPar_.dksuTextShelf;
      textSt_.SetWidthFactor(dksuTextShelf_);
      textNoSt_.SetWidthFactor(dksuTextShelf_);
    }
  }
  if (!model || !g_CSeamline->IsParCom1(kPanelPart3DBit)) stTabPar_.lIndexTypeObozn = settings.lIndexTip;
  if (model && stTabPar_.lIndexTypeObozn >= 4) stTabPar_.lIndexTypeObozn = 0;
  if (textSt_.m_sStandart.empty()) textSt_.m_sStandart = DefaultStandard();
  bool result = true;
  if (model && g_CSeamline->IsData3D()) {
    result = LoadCallInData();
  } else if (model && g_CSeamline->IsParCom2(kDefaultSeamSize3DBit)) {
    stTabPar_.dDefaultSeamSize = settings.dDefaultSeamSize;
  }
  if (g_CSeamline->IsParCom(kSizeLinkBit)) stTabPar_.iSvzRazmerObozn = 1;
  CheckWeldSeamFeatures();
  return result;
}

bool CWeldSymbols::LoadCallInData() {
  const std::vector<uint8_t>& bytes = *g_CSeamline->GetData3D();
  if (bytes.empty()) {
    if (g_CSeamline->GetCommandId() == 196) return true;
    stTabPar_.lIndexTypeObozn = 0;
    if (textSt_.m_sStandart.empty()) textSt_.m_sStandart = DefaultStandard();
    CheckWeldSeamType();
    return true;
  }
  stTabPar_.lIndexTypeObozn = kTypeOboznNone;
  CDataMacro holder(&stTabPar_, 0, &iSummHov_, &iNumHov_, &stDataPhysical_);
  if (!holder.LoadParamByVector(bytes))
    return FailLibStep(kErrorLibraryStep, L"InitParamCommand::CDataMacro::LoadParamByVector");
  const int32_t kind = stTabPar_.lIndexTypeObozn;
  if (kind == kTypeOboznNone) return true;
  if (!holder.GetParamMacroObozn(kind, GetTextDataOboznWeld(kind))) return false;
  if (kind != 0) return true;
  if (textSt_.m_sStandart.empty()) textSt_.m_sStandart = DefaultStandard();
  textSt_.InitParamTipVariableEditObozn();
  return true;
}

// The edited drawing designation, read from its macro object, with the editing values.
bool CWeldSymbols::LoadEditedDesignation() {
  CDataMacro holder(&stTabPar_, 0, &iSummHov_, &iNumHov_, &stDataPhysical_);
  const int32_t kind = holder.LoadMacroObozn2D(m_editMacro);
  // A record this library cannot read says why, as selecting it does, and the command ends.
  if (kind == kTypeOboznNone && holder.ReportRefusal()) return FailLibStep(kStatusRefused, L"");
  if (!holder.GetParamMacroObozn(kind, kind > 5 ? nullptr : GetTextDataOboznWeld(kind)))
    return FailLibStep(kErrorLibraryStep, L"InitParamCommand::CDataMacro::GetParamMacroObozn");
  TabParWeldAndOther& t = stTabPar_;
  t.lIndexTypeObozn = kind;
  t.bCreateLineVin = false;
  t.bOtvetvl = t.bOtvetvlSave = false;
  t.bEditPoint = true;
  t.lZnComma = 6;
  t.lEILen = 0;
  t.lEIMassa = 1;
  t.bMinInfo = t.bCursorInfo = true;
  t.bProperty = false;
  if ((kind == 0 && textSt_.m_iTypeSvz > 0) || (kind == 1 && textNoSt_.m_iTypeSvz > 0)) t.iSvzRazmerObozn = 1;
  if (kind == 0) {
    if (textSt_.m_sStandart.empty()) textSt_.m_sStandart = DefaultStandard();
    textSt_.InitParamTipVariableEditObozn();
  }
  iTypeRunCursor_ = 5;
  vtapi::IDocument2DOperationsPtr operations = g_CSeamline->Get2Doc();
  if (operations) operations->SetUpdate(false);
  CreateEditLeader2D();
  if (operations) operations->SetUpdate(true);
  if (stDataPhysical_.iMassMethod == 1 || stDataPhysical_.iMassMethod == 2) InitLenAndMassMatSeamOnEditObozn();
  return true;
}

// The common end of loading: the mass method, the 3D seam size and the leader lengths.
void CWeldSymbols::FinishLoading() {
  if (stTabPar_.iMassMethod == mcm_ByManualInputMass) stTabPar_.bInputLenMassSvHov = true;
  if (stTabPar_.iMassMethod == mcm_Unknown) stTabPar_.iMassMethod = mcm_ByDensityAndCrossSectionalArea;
  if (stDataPhysical_.dSeamSize3D <= 0) stDataPhysical_.dSeamSize3D = stTabPar_.dDefaultSeamSize;
  NormalDlinaVievScale(true);
}

// The state a new designation leaves for the next run.
void CWeldSymbols::SaveNewDesignationState() {
  stTabPar_.typeCreateOb = slCreateWeld2D;
  stTabPar_.iMassMethod = stDataPhysical_.iMassMethod >= 2 ? stDataPhysical_.iMassMethod : 1;
  SetDensityOrMassPerMeter(stDataPhysical_.dSeamDensity, true, false);
  SetDensityOrMassPerMeter(stDataPhysical_.dMassPerMeterOfSeam, false, false);
  stTabPar_.bEditPoint = false;
}

void CWeldSymbols::SetDefaultParam() {
  TabParWeldAndOther& t = stTabPar_;
  t = TabParWeldAndOther{};
  t.iStateDlinaUpr = 2;
  t.iStateDlina = 3;
  t.dDlinaUpr = 20.0;
  t.dDlina = 30.0;
  t.iGostStHov = t.iGostNoStHov = t.iGostOdinHov = 1;
  t.lZnComma = 6;
  t.lEIMassa = 1;
  t.bMinInfo = t.bCursorInfo = true;
  t.dDefaultSeamSize = g_CSeamline->GetParLib().dDefaultSeamSize;
  t.iMassMethod = mcm_ByDensityAndCrossSectionalArea;
  t.dSeamDensitySteel = 0.00785;
  t.dSeamDensityAluminum = 0.0027;
  t.dSeamDensityPlastic = 0.00145;
  t.dMassPerMeterOfSeamSteel = 0.1541;
  t.dMassPerMeterOfSeamAluminum = 0.0532;
  t.dMassPerMeterOfSeamPlastic = 0.0286;
  t.dSeamDensity = 0.00785;
  t.dMassPerMeterOfSeam = 0.1541;
  t.dksuTextShelf = dksuTextShelf_;
  t.dksuTextBrench = dksuTextBrench_;
  t.bSectionKonstrElem = t.bDensityBookMaterial = true;
  iS1_S_ = iL2_L1_ = 1;
}

// ---------------------------------------------------------------- the settings file

bool CWeldSymbols::IsSaveLoadParam3D(bool bSaveLoadText) const {
  return IsActive3DDocument() && (bSaveLoadText || g_CSeamline->IsParCom1(kPanelPart3DBit));
}

bool CWeldSymbols::IsPanelPartStored() const { return g_CSeamline->IsParCom(kPanelPartBit) || IsSaveLoadParam3D(false); }

bool CWeldSymbols::IsTextPartStored() const { return g_CSeamline->IsParCom(kTextPartBit) || IsSaveLoadParam3D(true); }

bool CWeldSymbols::SaveLoadDataParamWeld(bool bSave) {
  if (!g_CSeamline) return false;
  const bool bothParts = g_CSeamline->IsParCom(kPanelPartBit) && g_CSeamline->IsParCom(kTextPartBit);
  if (!g_CSeamline->IsParCom(kPanelPartBit | kTextPartBit) && !IsActive3DDocument()) return false;
  auto record = std::make_unique<ParamFunkcLibOboznWeld>();
  if (!bSave) {
    if (!LoadRecordFileConfig(*record, kSettingsFile)) return false;
    ReadFileRecord(*record);
    return true;
  }
  // The part not written now keeps what the file holds.
  if (!bothParts || IsActive3DDocument()) LoadRecordFileConfig(*record, kSettingsFile);
  WriteFileRecord(*record);
  return SaveLoadParamCommLibFileConfig(record.get(), sizeof(ParamFunkcLibOboznWeld), true, 2, kSettingsFile);
}

void CWeldSymbols::ReadFileRecord(const ParamFunkcLibOboznWeld& record) {
  if (IsPanelPartStored()) {
    stTabPar_ = record.stParTab;
    stParamView_ = record.stParamView;
    iS1_S_ = record.isS1_S;
    iL2_L1_ = record.isL2_L1;
    std::memcpy(wsStrFrwHablon_, record.wsStrFrwHablon, sizeof wsStrFrwHablon_);
    iTypeHablon_ = wcsnlen(wsStrFrwHablon_, 1024) < 2 ? -1 : record.iTypeHovHablonOld;
    if (IsActive2DDocument() && !IsEdited()) stDataPhysical_ = record.stDataPhysical;
  }
  if (!IsTextPartStored()) return;
  ReadTextModel(record.stParSt, &CDataMacro::GetParamStdHov, &textSt_);
  ReadTextModel(record.stParNoSt, &CDataMacro::GetParamNoStdHov, &textNoSt_);
  ReadTextModel(record.stParOdin, &CDataMacro::GetParamOdinHov, &textOdin_);
  ReadTextModel(record.stParISO, &CDataMacro::GetParamISOHov, &textISO_);
  if (ActiveDocumentFullName() != FieldText(record.stParDocWeld.wsFileName)) return;
  iSummHov_ = record.stParDocWeld.iSummHov;
  iNumHov_ = record.stParDocWeld.iNumHov;
}

void CWeldSymbols::WriteFileRecord(ParamFunkcLibOboznWeld& record) {
  if (IsPanelPartStored()) {
    record.stParTab = stTabPar_;
    record.stParamView = stParamView_;
    record.isS1_S = iS1_S_;
    record.isL2_L1 = iL2_L1_;
    std::memcpy(record.wsStrFrwHablon, wsStrFrwHablon_, sizeof wsStrFrwHablon_);
    TerminateTextField(record.wsStrFrwHablon);
    record.iTypeHovHablonOld = wcsnlen(record.wsStrFrwHablon, 1024) < 2 ? -1 : iTypeHablon_;
    if (IsActive2DDocument()) {
      DATA_PHYSICAL_OBJ& physical = record.stDataPhysical;
      physical = stDataPhysical_;
      physical.dSeamMass = physical.dLwObj = physical.dLwSeam = 0;
      physical.dSeamMassSumm = physical.dSeamLenSumm = 0;
    }
  }
  if (!IsTextPartStored()) return;
  record.stParSt = TextModelRecord(0, &CDataMacro::SetParamStdHov, &textSt_);
  record.stParNoSt = TextModelRecord(1, &CDataMacro::SetParamNoStdHov, &textNoSt_);
  record.stParOdin = TextModelRecord(2, &CDataMacro::SetParamOdinHov, &textOdin_);
  record.stParISO = TextModelRecord(4, &CDataMacro::SetParamISOHov, &textISO_);
  ParamDocOboznWeld& doc = record.stParDocWeld;
  std::memset(doc.wsFileName, 0, sizeof doc.wsFileName);
  wcscpy_sSL(doc.wsFileName, 260, ActiveDocumentFullName().c_str());
  doc.iSummHov = iSummHov_;
  doc.iNumHov = iNumHov_;
}
