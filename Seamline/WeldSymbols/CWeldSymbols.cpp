// The weld designation command: its life, its modes by command id and the clean-up of the
// document at its end.
#include "CWeldSymbols.h"

#include <cstring>

#include "CEditPointLeader.h"
#include "CIntellectWeldSymbols.h"
#include "CParamWeldSymbols.h"
#include "DialogHostScope.h"
#include "CSeamline.h"
#include "SLCommandObjects.h"
#include "SLConfigFiles.h"
#include "SLHelpers.h"
#include "SLPropCtrlBase.h"
#include "RecordTextFields.h"
#include "WeldSymbolsCommon.h"

using weld_symbols::Is2DDrawing;

namespace {

constexpr int32_t kErrorNoWeldDesignations = 31043;
constexpr int32_t kStatusParamCancelled = -1;
constexpr int32_t kStatusTextsCancelled = -2;
constexpr uint32_t kCommandLengthAndMass = 204;
constexpr int32_t kIntellectSwitch = 31049;
constexpr int32_t kHostEditTT2D = 10207;
constexpr int32_t kHostEditTT3D = 20195;
constexpr int32_t kNoUpdateTableBit = 0x2;                      // lParCom3 bit 1
constexpr int32_t kNoTableCheckBits = static_cast<int32_t>(0xA0000000u);  // lParCom bits 29 and 31
constexpr int32_t kRunCommand3DBit = 1 << 27;                   // lParCom1 bit 27


}  // namespace

CWeldSymbols::CWeldSymbols() {
  stDataPhysical_.iCountLayers = 1;
  stParamView_.x = 100;
  stParamView_.y = 100;
  stParamView_.bObHov = true;
  // Registers this command with the library object; the destructor takes the registration back.
  if (g_CSeamline) g_CSeamline->SetCWeldSymbols(this);
}

CWeldSymbols::~CWeldSymbols() {
  // Only its own registration is removed, so a command registered in the meantime stays in place.
  if (g_CSeamline && g_CSeamline->GetCWeldSymbols() == this) g_CSeamline->SetCWeldSymbols(nullptr);
  delete pCIntellect_;
  pCIntellect_ = nullptr;
  delete pCParamWeld_;
  pCParamWeld_ = nullptr;
  delete pCEditPointLeader_;
  pCEditPointLeader_ = nullptr;
  // The dialog is only forgotten here, not deleted, unlike the three helper objects above.
  pQDialogWeld_ = nullptr;
  docFrame_ = nullptr;
  phantomGroup_ = nullptr;
  baseLeader2D_ = nullptr;
  branchs2D_ = nullptr;
  baseLeader3D_ = nullptr;
  branchs3D_ = nullptr;
  leader_ = nullptr;
  ClearArrLenObj();
  arrStyleLineSeam_.clear();
}

// ---------------------------------------------------------------- the designation and its kind

int32_t CWeldSymbols::GetTypeOboznWeld() const {
  // Tab index 6 is not a kind itself; the kind then comes from iTypeHablon_. For example, index 6
  // with iTypeHablon_ 1 gives kind 1.
  return stTabPar_.lIndexTypeObozn == 6 ? iTypeHablon_ : stTabPar_.lIndexTypeObozn;
}

// The caller must cast the result to the text class that belongs to the kind; 4 and 5 share one
// object. The pointer leads into this command and must not outlive it or be deleted. Unknown kinds
// give null.
void* CWeldSymbols::GetTextDataOboznWeld(int32_t iTypeObozn) {
  switch (iTypeObozn) {
    case 0: return &textSt_;
    case 1: return &textNoSt_;
    case 2: return &textOdin_;
    case 3: return &textUpr_;
    case 4:
    case 5: return &textISO_;
    default: return nullptr;
  }
}

bool CWeldSymbols::IsEdited() { return !IsModeCreate(); }

int32_t CWeldSymbols::GetCreateObozn2Dor3D() {
  // A 3D document or a missing edited macro gives the plain 2D answer; only an edited drawing
  // macro has a record that tells where it was created.
  if (!g_CSeamline || g_CSeamline->Is3Doc() || !m_editMacro) return slCreateWeld2D;
  CDataMacro data;
  if (data.LoadMacroObozn2D(m_editMacro) == kTypeOboznNone) return slCreateWeldError;
  return GetCreationDesignation(data.GetParData()->lParamAll);
}

void CWeldSymbols::CheckWeldSeamType() {
  if (!g_CSeamline || g_CSeamline->GetWeldTypeFilter() == slWeldTypeFilterAll) return;
  // Only a chosen seam type with m_lTypeParam 0 is dropped under a type filter; an empty one has
  // nothing to reset.
  if (textSt_.m_sTip.empty() || textSt_.m_lTypeParam != 0) return;
  textSt_.Init();
  // Assigned after Init(), so that the library's standard is the value that remains.
  textSt_.m_sStandart = FieldText(g_CSeamline->GetParLib().wsStrStandart);
}

void CWeldSymbols::CheckWeldSeamFeatures() {
  if (textSt_.m_iTypeSvz <= 0 || !g_CSeamline) return;
  // A connection type is kept only while the current standard passes the folder test; otherwise it
  // goes back to 0.
  if (!g_CSeamline->IsFolderConstrWeldSeam(textSt_.m_sStandart.c_str())) textSt_.m_iTypeSvz = 0;
}

void CWeldSymbols::DeleteEditHotPoint() {
  if (!Is2DDrawing()) return;
  delete pCEditPointLeader_;
  pCEditPointLeader_ = nullptr;
}

// ---------------------------------------------------------------- modes

bool CWeldSymbols::ExecuteCommand() {
  if (!g_CSeamline) return false;
  uint32_t id = g_CSeamline->GetCommandId();
  // Placing and editing run through the host process and never enter the loop below.
  if (id == 200) return RunInteractive();
  bool result = true;
  // One mode can call up the next by setting iRunEditID. If 215 returns 216, the command id
  // becomes 216 and the next pass runs it; 0 ends the chain.
  for (;;) {
    int32_t iRunEditID = 0;
    result = RunMode(id, iRunEditID);
    if (iRunEditID != 0) g_CSeamline->SetCommandId(static_cast<uint32_t>(iRunEditID));
    // Id 204 is not run here: it stays set as the command id and control returns to the caller.
    // The result is that of the last mode run.
    if (g_CSeamline->GetCommandId() == kCommandLengthAndMass || iRunEditID == 0) return result;
    id = g_CSeamline->GetCommandId();
  }
}

// One pass of a mode other than 200. The modes whose dialogs are not built yet show the
// information of a command not built yet and succeed.
bool CWeldSymbols::RunMode(uint32_t id, int32_t& iRunEditID) {
  switch (id) {
    case 196:
      // The welding data is taken over before the dialog opens, so that the dialog starts from it.
      TakeParamsByWeldingXML(false);
      TakeJointKindByWeldingXML();
      // A false return leaves an error code in the library object, and the mode's result is then
      // whatever SetLibError returns.
      return RunWeldSetText3D() || g_CSeamline->SetLibError(kStatusTextsCancelled, L"CWeldSymbols::RunWeldSetText3D");
    case 199:
      TakeParamsByWeldingXML(false);
      return RunWeldSetParam(false) || g_CSeamline->SetLibError(kStatusParamCancelled, L"CWeldSymbols::RunWeldSetParam");
    case 218:
      SetTextObznTabWeldParam();
      return true;
    case 201:
      EditTTWindow(true);
      // The library settings are written out right after the editing window has been handled.
      SaveLoadParamCommLibFileConfig(&g_CSeamline->GetParLib(), sizeof(ParamLibCommand), true, 2, L"Seamline.cfg");
      return true;
    case 219:
      SetPropertyWeldParam();
      return true;
    case 215:
      RunNumberingDialog(true, &iRunEditID);
      return true;
    case 216:
      EditCountWeldNum(&iRunEditID);
      return true;
    case 217: AnalizOboznWeld(GetMainWindowWidget()); return true;
    case 224:
    case 228: return RunTableCheck(id);
    default: return g_CSeamline->SetLibError(kErrorLibraryStep, L"CWeldSymbols::ExecuteCommand");
  }
}

// The designation check before a seam table; the settings may switch it off.
bool CWeldSymbols::RunTableCheck(uint32_t id) {
  // Each of the two commands has its own switch, and a switched-off check counts as passed.
  if (id == 224 && g_CSeamline->IsParCom3(kNoUpdateTableBit)) return true;
  if (id == 228 && g_CSeamline->IsParCom(kNoTableCheckBits)) return true;
  // The report's result code guards the seam table; a table needs a weld designation.
  const int32_t weldDesignations = AnalizOboznWeld(GetMainWindowWidget());
  // Only 228 fails on a drawing without weld designations; for 224 the report runs and its count
  // is not judged.
  if (id == 228 && weldDesignations == 0)
    return g_CSeamline->SetLibError(kErrorNoWeldDesignations, L"CWeldSymbols::ExecuteCommand");
  return true;
}

// Runs the host process for placing or editing, set up differently for drawing and model. Without
// a process object it succeeds and does nothing more.
bool CWeldSymbols::RunInteractive() {
  if (m_procParam) m_procParam->SetOption(1, false);
  if (Is2DDrawing()) {
    if (m_procParam) m_procParam->SetOption(2, true);
    if (!m_process) return true;
    // Edit mode and options have to be in place before Run(), which carries out the whole
    // interaction.
    if (IsEdited()) m_process->SetEditMode(true);
    m_process->SetOption(1, true);
    m_process->SetOption(2, false);
    m_process->Run(m_procParam);
    SLPropCtrlBase panel;
    panel.InitPropCtrlBase(this);
    // Read after the process has ended, to carry the user's last choice for the intelligent mode
    // in stTabPar_; the old value serves as the default.
    stTabPar_.bRunIntellect = panel.IsCheckBox(kIntellectSwitch, stTabPar_.bRunIntellect);
    CreateDeleteIntellect(false, false);
    return true;
  }
  if (!g_CSeamline->IsData3D()) {
    const int32_t kind = GetTypeOboznWeld();
    // The follow-up is for kinds 0 and 1 only. An iRunCommand_ of 2 suppresses it once: it becomes
    // 0 here, so the next run can set 1 again.
    const bool follow = g_CSeamline->IsParCom1(kRunCommand3DBit) && (kind == 0 || kind == 1) && iRunCommand_ != 2;
    iRunCommand_ = follow ? 1 : 0;
  }
  if (m_procParam) m_procParam->SetOption(2, false);
  if (!m_process) return true;
  m_process->SetParameters(m_procParam);
  m_process->Prepare();
  vtapi::IVeltraDocument3DPtr model = g_CSeamline->Get3Doc();
  // Mode switching is off exactly while the process runs. An early return between the two calls
  // would leave it off in the model.
  if (model) model->SetModeSwitch(false);
  m_process->Run(m_procParam);
  if (model) model->SetModeSwitch(true);
  return true;
}

// ---------------------------------------------------------------- the end of the command

void CWeldSymbols::DeleteParamCommand() {
  // Handlers go first, while docFrame_ still refers to the frame they are attached to.
  RemoveFrameHandlers();
  docFrame_ = nullptr;
  phantom2D_ = nullptr;
  DeleteEditHotPoint();
  delete pCIntellect_;
  // Pointers are nulled after each delete because the destructor deletes the same members again.
  pCIntellect_ = nullptr;
  if (Is2DDrawing() && IsEdited()) {
    // Editing in a drawing leaves the macro in place and only takes its highlighting away; every
    // other case has a 3D leader to destroy.
    if (m_editMacro) LightObj(vtapi::IVeltraAPIObjectPtr(m_editMacro), false);
  } else {
    DestroyLeader3D();
  }
  if (phantomGroup_) ClearDeleteGroup(phantomGroup_, true);
  ClearBaseLeader();
  // A macro still held here is removed from the drawing, so code that wants to keep it must clear
  // m_createMacro before this clean-up.
  if (m_createMacro) {
    vtapi::IDrawingObjectPtr created = m_createMacro;
    if (created) created->Delete();
    m_createMacro = nullptr;
  }
  delete pCParamWeld_;
  pCParamWeld_ = nullptr;
  ClearArrLenObj();
  // Comes last, so the host's own command starts after the phantom, leaders and helper objects are
  // gone.
  RunHostCommandsAfter();
}

// The host's own editing of technical requirements, when the command asked for it.
void CWeldSymbols::RunHostCommandsAfter() {
  // Does nothing unless the command set bRunEditTT_ and the host application is available.
  if (!bRunEditTT_ || !g_VeltraApp) return;
  g_VeltraApp->RunHostCommand(Is2DDrawing() ? kHostEditTT2D : kHostEditTT3D, true);
}
