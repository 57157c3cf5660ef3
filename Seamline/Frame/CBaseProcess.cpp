/*
 * Carries one library command from preparation through execution to clean-up. CreateParamCommand
 * reads the editing context from the active document, initialises the parameters and, for
 * interactive commands, sets up a host process with property tabs and event handlers.
 * ExecuteCommandLib then runs the command and takes the handlers down again, and the destructor
 * releases the host objects. Failures are recorded in g_CSeamline as a library error, and that
 * code, not just a return value, decides whether the run counts as successful.
 */
#include "CBaseProcess.h"

#include "CSeamline.h"
#include "SLHelpers.h"
#include "SLResources.h"

namespace {

constexpr int32_t kErrorHostObject = 30024;
constexpr int32_t kShiftTestBit = 0x1000;  // lParCom3: Shift held at 204 runs without process

// Records the error and hands back the result of SetLibError, so that a failing step can report
// and return in one statement. Without the library object it returns false.
bool Fail(int32_t id, const wchar_t* text) { return g_CSeamline ? g_CSeamline->SetLibError(id, text) : false; }

bool IsInteractiveId(uint32_t id) {
  switch (id) {
    case 200: case 202: case 203: case 206: case 207: case 208: case 209: case 210:
    case 214: case 221: case 223: case 224: case 228: return true;
    default: return false;
  }
}

}  // namespace

CBaseProcess::CBaseProcess() = default;

CBaseProcess::~CBaseProcess() {
  m_procParam = nullptr;
  m_process = nullptr;
  m_process2D = nullptr;
  m_process3D = nullptr;
  m_propTabs = nullptr;
  m_curentCollection = nullptr;
  m_viewsDoc = nullptr;
  m_editMacro = nullptr;
  m_editMacro3D = nullptr;
  m_editCompObj = nullptr;
  m_createMacro = nullptr;
  macroCursorInfo_ = nullptr;
  // The document the command left active is activated again, after the references to the host's
  // objects have been released. It is null unless it differs from the document the command worked
  // on.
  if (veltraNewDoc_ && g_VeltraApp) g_VeltraApp->SetActiveDocument(veltraNewDoc_);
  veltraNewDoc_ = nullptr;
  m_bModeEditXML3D = false;
}

vtapi::IAPIObject* CBaseProcess::QueryInterface(vtapi::IAPIObjectIID id) {
  // Any other interface id gets null.
  if (id != vtapi::ILibraryObject::IID) return nullptr;
  return dynamic_cast<vtapi::ILibraryObject*>(this);
}

// ---------------------------------------------------------------- interactive or not

bool CBaseProcess::IsInitProcess() const {
  if (!g_CSeamline) return false;
  const uint32_t id = g_CSeamline->GetCommandId();
  if (IsInteractiveId(id)) return true;
  if (id != 204) return false;
  if (!g_CSeamline->IsParCom3(kShiftTestBit) || g_CSeamline->GetDownKey() != slPressShift) return true;
  // The Shift state is used up here, so asking again for the same command would give true.
  // CreateParamCommand therefore asks once and keeps the answer.
  g_CSeamline->SetDownKey(slPressNo);
  return false;
}

// Creating is the absence of an edited object: it holds until TakeDocumentContext finds one or the
// XML 3D mode is set.
bool CBaseProcess::IsModeCreate() { return !m_editMacro && !m_editMacro3D && !m_editCompObj && !m_bModeEditXML3D; }

bool CBaseProcess::IsClearSelectGroup() const { return !g_CSeamline || g_CSeamline->GetCommandId() != 224; }

// ---------------------------------------------------------------- preparing the command

bool CBaseProcess::TakeDocumentContext(bool bInitProc) {
  if (g_CSeamline->IsDoc() && g_CSeamline->Is2Doc()) {
    vtapi::IVeltraDocument2DPtr document = g_CSeamline->Get2Doc();
    vtapi::IViewsAndLayersManagerPtr manager = document->GetViewsAndLayersManager();
    if (!manager) return Fail(kErrorHostObject, L"CBaseProcess::IViewsAndLayersManager");
    m_viewsDoc = manager->GetViews();
    if (!m_viewsDoc) return Fail(kErrorLibraryStep, L"CBaseProcess::m_viewsDoc");
    m_editMacro = document->GetEditMacroObject();
    // The selection is cleared only when nothing is being edited, and command 224 keeps it even
    // then.
    if (!m_editMacro && IsClearSelectGroup()) {
      if (vtapi::ISelectionManagerPtr selection = document->GetSelectionManager()) selection->Clear();
    }
    return true;
  }
  vtapi::IVeltraDocument3DPtr document = g_CSeamline->Get3Doc();
  // A missing 3D document is no error at this stage; the command goes on with an empty context.
  if (!document) return true;
  // The top part is required of interactive commands only.
  if (bInitProc && !document->GetTopPart()) return Fail(kErrorHostObject, L"CreateParamCommand::part");
  vtapi::IMacroObject3DPtr edited = document->GetEditObject();
  if (!edited) return true;
  vtapi::IVeltraAPIObjectPtr object = edited;
  // The type decides which member receives the edited object. Other types set neither, so
  // IsModeCreate does not count them as editing.
  const auto type = object ? object->GetObjectType() : vtapi::vtObjectUnknown;
  if (type == vtapi::vt3d_UserDesignationCompObj) {
    m_editCompObj = edited;
  } else if (type == vtapi::vt3d_UserDesignationObject3D) {
    vtapi::IUserObject3DPtr userObject = edited;
    if (userObject) m_editMacro3D = userObject;
  }
  return true;
}

// The order matters: the parameters supply the property tabs, CreateTab needs m_propTabs, and the
// handlers are attached once the process and the tabs exist. A failure part way returns at once
// and leaves what was created in the members, for RemoveHandlers or the destructor to deal with.
bool CBaseProcess::CreateProcessAndPanel() {
  m_procParam = g_VeltraApp ? g_VeltraApp->NewProcessParam() : nullptr;
  if (!m_procParam) return Fail(kErrorLibraryStep, L"CBaseProcess::m_procParam");
  m_procParam->SetIntProperty(-1);
  InitSpecToolBarType();
  if (g_CSeamline->Is2Doc()) {
    m_process2D = g_CSeamline->Get2Doc()->NewProcess(vtapi::vtProcess2DCursor);
    // m_process refers to the same process as the 2D or 3D member, so ExitCommandLib can stop it
    // without knowing which kind it is.
    m_process = m_process2D;
    if (!m_process2D) return Fail(kErrorHostObject, L"CBaseProcess::IProcess2D");
  } else {
    vtapi::IVeltraDocument3DPtr document = g_CSeamline->Get3Doc();
    m_process3D = document ? document->NewProcess(vtapi::vtProcess3DPlacementAndEntity) : nullptr;
    m_process = m_process3D;
    if (!m_process3D) return Fail(kErrorHostObject, L"CBaseProcess::IProcess3D");
  }
  m_propTabs = m_procParam->GetPropertyTabs();
  if (!m_propTabs) return Fail(kErrorLibraryStep, L"CBaseProcess::m_propTabs");
  vtapi::IPropertyTabPtr systemTab = m_propTabs->GetSystemTab();
  if (!systemTab) return Fail(kErrorHostObject, L"CBaseProcess::IPropertyTab");
  systemTab->SetVisible(false);
  if (!InitProcessDopParamCreateTab()) return Fail(kErrorLibraryStep, L"InitProcessDopParamCreateTab");
  if (!CreateEventsProcess()) return Fail(kErrorLibraryStep, L"CreateProcess");
  return true;
}

bool CBaseProcess::CreateParamCommand() {
  if (!g_CSeamline) return false;
  // Decided before the document is read, because TakeDocumentContext is stricter for interactive
  // commands.
  const bool bInitProc = IsInitProcess();
  if (!TakeDocumentContext(bInitProc)) return false;
  if (!InitParamCommand(true)) return Fail(kErrorLibraryStep, L"InitParamCommand");
  if (bInitProc) return CreateProcessAndPanel();
  // A command without a process still runs this step, but with m_propTabs unset, so CreateTab
  // would return false.
  if (!InitProcessDopParamCreateTab()) return Fail(kErrorLibraryStep, L"InitProcessDopParamCreateTab");
  return true;
}

bool CBaseProcess::OnMouseWheel(const vtapi::IPressedKeysPtr& keys, int32_t zDelta) {
  // With Ctrl held only the sign of the wheel step counts: 120 passes true, -120 passes false.
  if (keys && keys->IsCtrl()) RotateShelf(zDelta > 0);
  return true;
}

bool CBaseProcess::CreateEventsProcess() {
  vtapi::IPropertiesManagerEventsPtr events = m_procParam ? m_procParam->GetEvents() : nullptr;
  // The handlers capture this, so they must be gone before the object is. They are registered
  // under kSeamlineDisplayName, the key by which RemoveHandlers finds them again. A missing event
  // interface is passed over and the function still returns true.
  if (events) {
    events->AddButtonClickHandler(kSeamlineDisplayName, [this](int32_t id) { return OnButtonClick(id); });
    events->AddButtonUpdateHandler(kSeamlineDisplayName, [this](int32_t id, bool& enable, int& check) {
      return OnButtonUpdate(id, enable, check);
    });
    events->AddControlCommandHandler(kSeamlineDisplayName, [this](const vtapi::IPropertyControlPtr& control,
                                                                  int32_t buttonId) {
      OnControlCommand(control, buttonId);
    });
    events->AddChangeControlValueHandler(kSeamlineDisplayName, [this](const vtapi::IPropertyControlPtr& control) {
      OnChangeControlValue(control);
    });
  }
  vtapi::IProcess2DEventsPtr processEvents = m_process2D ? m_process2D->GetProcess2DEvents() : nullptr;
  if (processEvents) {
    processEvents->AddPlacementChangedHandler(kSeamlineDisplayName,
                                              [this](double x, double y, double angle, bool dynamic) {
                                                return OnPlacementChangedHandler(x, y, angle, dynamic);
                                              });
  }
  return true;
}

// ---------------------------------------------------------------- running and ending

void CBaseProcess::RemoveHandlers() {
  // Each source is tested on its own, so this also works after a set-up that stopped half way and
  // for commands that have no process.
  if (m_procParam)
    if (vtapi::IPropertiesManagerEventsPtr events = m_procParam->GetEvents()) events->RemoveAllHandlers(kSeamlineDisplayName);
  if (m_process2D)
    if (vtapi::IProcess2DEventsPtr events = m_process2D->GetProcess2DEvents()) events->RemoveAllHandlers(kSeamlineDisplayName);
  if (m_process3D)
    if (vtapi::IProcess3DEventsPtr events = m_process3D->GetProcess3DEvents()) events->RemoveAllHandlers(kSeamlineDisplayName);
}

// Handlers are removed, the document cleaned up and the preview closed whether the command
// succeeded or not, so that no handler can reach the command after its deletion and nothing
// temporary stays in the document; only the parameter save waits for a run without a
// positive error.
bool CBaseProcess::ExecuteCommandLib() {
  if (!g_CSeamline) return false;
  if (g_VeltraApp) g_VeltraApp->PrepareLibraryCall();
  // A false result is turned into a library error, so the test of GetLibError below sees it too.
  if (!ExecuteCommand()) g_CSeamline->SetLibError(kErrorLibraryStep, L"ExecuteCommand");
  veltraNewDoc_ = g_VeltraApp ? g_VeltraApp->GetActiveDocument() : nullptr;
  // Only a document other than the command's own is remembered for the destructor to activate.
  if (vtapi::IsSameObject(veltraNewDoc_, g_CSeamline->GetDoc())) veltraNewDoc_ = nullptr;
  if (vtapi::IVeltraErrorPtr error = g_VeltraApp ? g_VeltraApp->GetError() : nullptr) error->Clear();
  // Zero and negative codes count as success, so after them the parameters are still saved.
  const bool failed = g_CSeamline->GetLibError() > 0;
  if (!failed) InitParamCommand(false);
  DeleteParamCommand();
  CloseDocLook();
  RemoveHandlers();
  return !failed;
}

void CBaseProcess::ExitCommandLib() {
  // A command that runs without a process has nothing to stop.
  if (!m_process) return;
  m_process->SetEditMode(false);
  m_process->Stop();
}

// ---------------------------------------------------------------- menus and tabs

vtapi::IMenuPtr CBaseProcess::GetMenu(int32_t idMenu) {
  vtapi::IMenuPtr menu = g_VeltraApp ? g_VeltraApp->NewMenu() : nullptr;
  // A menu that cannot be loaded is returned as null, so callers have to test the result.
  if (!menu || !menu->LoadFromResource(idMenu, GetResourceModule())) return nullptr;
  return menu;
}

bool CBaseProcess::CreateTab(int32_t iTabID, bool bVisible) {
  if (!m_propTabs) return false;
  vtapi::IPropertyTabPtr tab = m_propTabs->Add(LoadStr(iTabID));
  if (!tab) return false;
  // Becomes the collection of the tab created last; creating another tab redirects it.
  m_curentCollection = tab->GetControls();
  tab->SetVisible(bVisible);
  // A visible tab also gives the panel its caption and becomes the current one, so of several
  // visible tabs the last created wins.
  if (bVisible) {
    if (m_procParam) m_procParam->SetCaption(LoadStr(iTabID));
    tab->SetCurrent(true);
  }
  return true;
}

// The tab passed in is ignored: the answer is whether any tab of the panel is visible.
bool CBaseProcess::GetVisibleActivePropertyTab(vtapi::IPropertyTabPtr) { return IsVisibleActivePropertyTab(); }

bool CBaseProcess::IsVisibleActivePropertyTab() {
  if (!m_propTabs) return false;
  for (int32_t i = 0; i < m_propTabs->GetCount(); ++i) {
    vtapi::IPropertyTabPtr tab = m_propTabs->GetItem(i);
    if (tab && tab->IsVisible()) return true;
  }
  return false;
}
