/*
 * Loads, stores and winds up the state of the command that places or edits an other-joint
 * designation. InitParamCommandOther is the common entry for the kinds: with bLoad it fills the
 * options, physical data and texts from the defaults and the kind's file, or from the record of
 * the edited macro, and without bLoad it writes them back. ExecuteCommand runs the input process
 * or the property rewrite, and DeleteParamCommand drops the wheel handler, the highlight and the
 * leader. The leader pointers and slStep_ are shared by these steps, so ClearBaseLeader resets
 * them together.
 */
#include "CConnectOther.h"

#include <cstring>
#include <memory>

#include "CDataMacro.h"
#include "CSeamline.h"
#include "RecordTextFields.h"
#include "SLConfigFiles.h"
#include "SLHelpers.h"

namespace {

constexpr uint32_t kCommandUpdateProperties = 226;


}  // namespace

// Works in place on a record as read. The accepted shelf positions 0 to 5 match the six that
// OnDirectionButton searches, and types 0 to 3 match menu ids 42101 to 42104, so 6 or -1 in either
// field becomes 0.
void ApplyRecordRule(ParamFunkcLibOther& stRecord) {
  TerminateStoredTexts(stRecord.stParOther);
  TerminateTextFields(stRecord.stDataPhysical.wsMaterial, stRecord.stDataPhysical.wsLocation);
  TabParWeldAndOther& tabPar = stRecord.stTabPar;
  if (tabPar.iTypeHerohv < 0 || tabPar.iTypeHerohv > 3) tabPar.iTypeHerohv = 0;
  if (tabPar.lIndexTypePolka < 0 || tabPar.lIndexTypePolka > 5) tabPar.lIndexTypePolka = 0;
}

CConnectOther::CConnectOther() = default;

// The wheel callback captures this object, so it is unregistered before anything else is released.
CConnectOther::~CConnectOther() {
  RemoveWheelHandler();
  m_docFrame = nullptr;
  // The phantom lives for the command only.
  ClearDeleteGroup(m_phantomGroup, true);
  m_phantomGroup = nullptr;
  m_baseLeader2D = nullptr;
  m_leader = nullptr;
  m_branchs2D = nullptr;
  groupProp_ = nullptr;
  m_createMacro = nullptr;
  m_editMacro = nullptr;
}

// ---------------------------------------------------------------- settings

void CConnectOther::InitParamFunkcLibOther(ParamFunkcLibOther& stRecord) { std::memset(&stRecord, 0, sizeof stRecord); }

// Everything not listed here takes its member default. The general density and mass per metre
// repeat the steel pair, 0.00785 and 0.1541. Physical data and texts stay as they are.
void CConnectOther::InitParamOther() {
  m_stTabPar = TabParWeldAndOther{};
  m_stTabPar.iStateDlina = vtapi::vtCheckFixed;
  m_stTabPar.dDlina = 30.0;
  m_stTabPar.dDefaultSeamSize = 20.0;
  m_stTabPar.iMassMethod = mcm_ByDensityAndCrossSectionalArea;
  m_stTabPar.dSeamDensitySteel = 0.00785;
  m_stTabPar.dSeamDensityAluminum = 0.0027;
  m_stTabPar.dSeamDensityPlastic = 0.00145;
  m_stTabPar.dMassPerMeterOfSeamSteel = 0.1541;
  m_stTabPar.dMassPerMeterOfSeamAluminum = 0.0532;
  m_stTabPar.dMassPerMeterOfSeamPlastic = 0.0286;
  m_stTabPar.dSeamDensity = 0.00785;
  m_stTabPar.dMassPerMeterOfSeam = 0.1541;
  m_stTabPar.bDensityBookMaterial = true;
}

// With both flags false nothing is read or written and the result is false. A failed load returns
// before any member changes, so the defaults set by the caller stand.
bool CConnectOther::SaveLoadDataParamOther(bool bSave, const wchar_t* fileName, bool bLoadSavePar,
                                           bool bLoadSaveText) {
  if (!bLoadSavePar && !bLoadSaveText) return false;
  auto record = std::make_unique<ParamFunkcLibOther>();
  InitParamFunkcLibOther(*record);
  if (!bSave) {
    if (!LoadRecordFileConfig(*record, fileName)) return false;
    if (bLoadSavePar) {
      m_stTabPar = record->stTabPar;
      // Physical data is taken over only for a new designation in a 2D document; an edited one
      // keeps its own.
      if (IsModeCreate() && g_CSeamline && g_CSeamline->IsDoc() && g_CSeamline->Is2Doc()) {
        m_stDataPhysical = record->stDataPhysical;
      }
    }
    if (bLoadSaveText) textOther_.SetParam(record->stParOther);
    return true;
  }
  // The part not selected keeps what the file holds.
  if (!bLoadSavePar || !bLoadSaveText) LoadRecordFileConfig(*record, fileName);
  if (bLoadSavePar) {
    // Cleared in the live settings as well as in the file, so point editing is not carried into
    // the next run.
    m_stTabPar.bEditPoint = false;
    record->stTabPar = m_stTabPar;
    record->stDataPhysical = m_stDataPhysical;
    DATA_PHYSICAL_OBJ& physical = record->stDataPhysical;
    // Results of one designation, zeroed in the copy only; m_stDataPhysical keeps its values.
    physical.dSeamMass = physical.dLwObj = physical.dLwSeam = physical.dSeamMassSumm = physical.dSeamLenSumm = 0;
  }
  if (bLoadSaveText) textOther_.GetParam(record->stParOther);
  // The record goes to disk as raw bytes, and a preceding load may have filled these five.
  std::memset(record->padding, 0, sizeof record->padding);
  return SaveLoadParamCommLibFileConfig(record.get(), sizeof *record, true, 2, fileName);
}

// ---------------------------------------------------------------- the edited designation

bool CConnectOther::InitEditParamOther() {
  CDataMacro holder(&m_stTabPar, 0, nullptr, nullptr, &m_stDataPhysical);
  const int32_t type = holder.LoadMacroObozn2D(m_editMacro);
  // A macro of another type ends here, before slStep_ turns to editing.
  if (type != kTypeOboznOther || !holder.GetParamMacroObozn(type, &textOther_)) {
    FailLibStep(kErrorLibraryStep, L"CConnectOther::InitEditParamOther");
    return false;
  }
  textOther_.SetParam(holder.GetParData()->unOb.stParOther);
  m_stTabPar.lIndexTypePolka = 0;
  m_stTabPar.lIndexTypeObozn = type;
  m_stTabPar.bCreateLineVin = m_stTabPar.bOtvetvl = m_stTabPar.bOtvetvlSave = m_stTabPar.bEditPoint = false;
  slStep_ = slStepEdit;
  vtapi::IDocument2DOperationsPtr operations = g_CSeamline->Get2Doc();
  if (operations) operations->SetUpdate(false);
  CreateEditParamOther();
  if (operations) operations->SetUpdate(true);
  NormalDlinaVievScale(true);
  return true;
}

void CConnectOther::CreateEditParamOther() {
  if (IsModeCreate() || !m_editMacro) return;
  m_leader = CSeamline::GetFirstObjFromMacro(m_editMacro, vtapi::vtDrLeader);
  m_baseLeader2D = m_leader;
  m_branchs2D = m_leader;
  // One leader object is held through three interfaces. If any is missing all three are dropped,
  // so they are set or null together.
  if (!m_leader || !m_baseLeader2D || !m_branchs2D) {
    m_leader = nullptr;
    m_baseLeader2D = nullptr;
    m_branchs2D = nullptr;
    return;
  }
  SetTextOboznahenie();
  vtapi::IDocument2DOperationsPtr operations = g_CSeamline ? g_CSeamline->Get2Doc() : nullptr;
  if (operations) operations->SetUpdate(false);
  LightObj(m_editMacro, true);
  if (operations) operations->SetUpdate(true);
  if (vtapi::IDocumentFrameEventsPtr frame = g_CSeamline ? g_CSeamline->GetDocFrame() : nullptr) frame->RefreshWindow();
}

// ---------------------------------------------------------------- running and ending

bool CConnectOther::ExecuteCommand() {
  if (g_CSeamline && g_CSeamline->GetCommandId() == kCommandUpdateProperties) {
    SetPropertyOtherParam();
    return true;
  }
  if (!IsModeCreate() && m_process) m_process->SetEditMode(true);
  if (m_process) m_process->Run(m_procParam);
  return true;
}

void CConnectOther::ClearBaseLeader() {
  if (g_CSeamline && g_CSeamline->IsDoc() && g_CSeamline->Is2Doc()) {
    ClearDeleteGroup(m_phantomGroup, false);
    m_baseLeader2D = nullptr;
    m_branchs2D = nullptr;
    m_leader = nullptr;
    m_createMacro = nullptr;
  }
  slStep_ = slStepStart;
}

// Both DeleteParamCommand and the destructor call this; the zeroed id makes the second call do
// nothing.
void CConnectOther::RemoveWheelHandler() {
  if (frameEvents_ && wheelRegistration_ != 0) frameEvents_->RemoveHandler(wheelRegistration_);
  wheelRegistration_ = 0;
  frameEvents_ = nullptr;
}

void CConnectOther::DeleteParamCommand() {
  RemoveWheelHandler();
  const bool drawing = g_CSeamline && g_CSeamline->IsDoc() && g_CSeamline->Is2Doc();
  if (drawing) {
    if (!IsModeCreate()) LightObj(m_editMacro, false);
    ClearBaseLeader();
  }
  slStep_ = slStepStart;
  // The flag is set by button 30232, which leaves this command to start a host command, chosen by
  // whether a 2D document is active.
  if (bRunEditOtherTT_ && g_VeltraApp) g_VeltraApp->RunHostCommand(drawing ? 10207 : 20195, true);
}

// ---------------------------------------------------------------- the kinds' common steps

bool CConnectOther::InitParamCommandOther(const OtherJointKind& kind, bool bLoad) {
  // A keepBit of 3 tests mask 8. The unsigned shift also lets bit 31 be formed before the cast.
  const bool keepPar = g_CSeamline && g_CSeamline->IsParCom3(static_cast<int32_t>(1u << kind.keepBit));
  const bool keepTexts = kind.keepTexts && g_CSeamline && g_CSeamline->IsParCom3(static_cast<int32_t>(1u << 31));
  if (!bLoad) {
    if (!IsModeCreate()) return true;
    // Brings the arrow length back to sheet units before it is written; the load path ends with
    // the opposite call.
    NormalDlinaVievScale(false);
    SaveLoadDataParamOther(true, kind.settingsFile, keepPar, keepTexts);
    return true;
  }
  if (!IsModeCreate()) {
    InitEditParamOther();
  } else {
    // The defaults first: a file that keeps only the texts leaves the options at them.
    InitParamOther();
    SaveLoadDataParamOther(false, kind.settingsFile, keepPar, keepTexts);
    // Every new designation starts with the roughness sign of the settings, kept texts or not.
    if (g_CSeamline) textOther_.SetTypeZnHeroh(g_CSeamline->GetParLib().iTypeOtherZnHerh);
  }
  NormalDlinaVievScale(true);
  return true;
}

bool CConnectOther::CreateTabOtherKind(const OtherJointKind& kind) {
  if (!CreateTab(kind.tabId, true)) return FailLibStep(kErrorLibraryStep, kind.tabFailure);
  return true;
}

std::wstring CConnectOther::PromptOther(const OtherJointKind& kind) const {
  const bool create = !m_editMacro && !m_editMacro3D && !m_editCompObj && !m_bModeEditXML3D;
  // Without a text on the shelf the leader has no shelf direction yet.
  const bool direction = !textOther_.GetTextUp().empty() || !textOther_.GetTextDown().empty();
  switch (slStep_) {
    case slStepStart:
    case slStepNew: return LoadStr(kind.prompts[create ? 0 : 1]);
    // With text above or below the shelf this is prompts[2], with both empty prompts[3].
    case slStepPointPolka: return LoadStr(kind.prompts[direction ? 2 : 3]);
    case slStepDirectPolka: return LoadStr(kind.prompts[4]);
    case slStepEdit: return LoadStr(kind.prompts[5]);
    default: return {};
  }
}
