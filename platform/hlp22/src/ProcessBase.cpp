/*
 * Runs one interactive 3D command with the host: init prepares the process and its panel,
 * runProcess starts it, the host's calls arrive through HostEvents and the panel handlers, and
 * Ended closes it. Once started, the object holds a reference to itself in m_self, so it lives
 * until the host reports the end even if the caller lets go. Handlers and watchers point back to
 * the object without owning it, so they have to be removed before it goes.
 */
#include "hlp22/ProcessBase.h"

#include "hlp22/HotPointProcess.h"
#include "hlp22/VeltraAppl.h"

namespace hlp22 {

// The host's calls into the running process.
class ProcessBase::HostEvents final : public vtapi::IProcess3DHandler {
 public:
  // The process owns this object through m_events, so a plain reference is enough. Nothing may be
  // called through it here, as the process is still being built.
  explicit HostEvents(ProcessBase& process) : p_(process) {}
  bool FilterObject(const vtapi::IModelObjectPtr& object) override { return p_.FilterObject(object); }
  bool MouseMove(const ProcPickData& pick, const vtapi::IModelObjectPtr& object) override {
    return p_.receiveMouseMove(pick, object);
  }
  bool MouseDown(const ProcPickData& pick, const vtapi::IModelObjectPtr& object) override {
    return p_.receiveMouseDown(pick, object);
  }
  bool PlacementChange(const vtapi::IModelObjectPtr& object) override { return p_.PlacementChange(object); }
  bool GroupObjects(const std::vector<vtapi::IModelObjectPtr>& objects, int32_t selectionType) override {
    return p_.ProcessingGroupObjects(objects, selectionType);
  }
  bool BeginMouseMove(const ProcPickData& pick) override { return p_.beginMouseMove(pick); }
  bool MouseDrag(const ProcPickData& pick) override { return p_.receiveMouseDrag(pick); }
  bool MouseUp(const MbCartPoint3D& point, const MbVector3D& direction, double scale, bool endDrag) override {
    return p_.receiveMouseUp(point, direction, scale, endDrag);
  }
  bool CreateTakeObject(const vtapi::IModelObjectPtr& object) override { return p_.CreateTakeObject(object); }
  bool RotateManipulator(int32_t id, double x0, double y0, double z0, double axisX, double axisY, double axisZ,
                         double angle, bool fromEdit) override {
    return p_.RotateManipulator(id, x0, y0, z0, axisX, axisY, axisZ, angle, fromEdit);
  }
  bool MoveManipulator(int32_t id, double vx, double vy, double vz, double delta, bool fromEdit) override {
    return p_.MoveManipulator(id, vx, vy, vz, delta, fromEdit);
  }
  bool ChangeManipulatorValue(int32_t id, vtapi::vtManipulatorPrimitiveEnum primitive, double value) override {
    return p_.ChangeManipulatorValue(id, primitive, value);
  }
  int32_t ContextMenuState(int32_t command, bool& enable, int32_t& checked, std::wstring& reason) override {
    return p_.contextMenuState(command, enable, checked, reason);
  }
  bool ContextMenuClick(int32_t command) override { return p_.ContextMenuClick(command); }
  void ProcessEnded() override { p_.Ended(); }

 private:
  ProcessBase& p_;
};

namespace {

// Handlers must be added and removed under the same name. It depends on the module, not on the
// process: a module named Weld gives hlp22.Weld.
std::wstring OwnerName(const vtapi::ResourceModuleHandle& module) { return L"hlp22." + module.Name(); }

vtapi::vtSpecToolBarEnum HostToolBar(SpecPropertyToolBarEnum kind) {
  return kind == pnEscHelp ? vtapi::pnEscHelp : vtapi::pnEnterEscHelp;
}

}  // namespace

ProcessBase::ProcessBase(BaseAppMngPtr appMng, const vtapi::ResourceModuleHandle& module)
    : m_appMng(std::move(appMng)), m_module(module), m_processTool(&module), m_events(new HostEvents(*this)) {}

ProcessBase::~ProcessBase() {
  // Covers a process that is destroyed without having been started, for which Ended did not do the
  // clean-up.
  UnregisterPanelEvents();
  DropWatchers();
}

void ProcessBase::DropWatchers() {
  // The exchange empties the member first, while the temporary it returns keeps the watcher alive
  // for the call.
  vtEvent::Keeper_Remove(std::exchange(m_panelWatcher, nullptr).get());
  // Manipulator watchers are ended by source and type, since no pointer to them is kept here.
  if (const auto& manipulator = m_processTool.manipulator())
    vtEvent::Keeper_TerminateEvents(vtapi::IAPIObjectPtr(manipulator->object()), vtEvent::ManipulatorEvent);
}

vtapi::IVeltraDocument3DPtr ProcessBase::getDocument() { return m_appMng ? m_appMng->getDocument() : nullptr; }

bool ProcessBase::init() {
  vtapi::IApplication* application = VeltraAppl::GetVeltra();
  vtapi::IVeltraDocument3DPtr document = getDocument();
  if (!m_appMng || !document || !application) return false;
  if (isRunning()) return true;  // called again while the process runs
  m_highlighter.setDocument(document);
  m_procParam = application->NewProcessParam();
  m_process = document->NewProcess(vtapi::vtProcess3DRunning);
  // The new process must also offer the running interface, which runProcess needs.
  if (!m_procParam || !vtapi::IRunningProcess3DPtr(m_process)) return false;
  m_procParam->SetCaption(getProcessName());
  m_procParam->SetSpecToolBar(HostToolBar(getSpecToolBarType()));
  m_processTool.setPanel(m_procParam);
  // The picking state holds from here on, so the selection made before the command, which the
  // process takes before the host runs it, is filtered as the first picks are.
  resetState();
  return true;
}

void ProcessBase::RegisterPanelEvents() {
  vtapi::IPropertiesManagerEventsPtr events = m_procParam->GetEvents();
  const std::wstring owner = OwnerName(m_module);
  events->AddButtonClickHandler(owner, [this](int32_t id) {
    const bool taken = OnButtonClick(id);
    // Enter ends the process only if OnButtonClick took it, so a refused Enter leaves the process
    // running; Esc and pbCopyProps end it whatever the answer.
    const bool ends = (id == pbEnter && taken) || id == pbEsc || id == pbCopyProps;
    if (ends) Stop();
    return taken;
  });
  events->AddButtonUpdateHandler(owner, [this](int32_t id, bool& enable, int& check) {
    return OnButtonUpdate(id, enable, check);
  });
  events->AddChangeControlValueHandler(
      owner, [this](const vtapi::IPropertyControlPtr& control) { OnChangeControlValue(control); });
  events->AddControlCommandHandler(
      owner, [this](const vtapi::IPropertyControlPtr& control, int32_t button) { OnControlCommand(control, button); });
  events->AddSelectItemHandler(owner, [this](const vtapi::IPropertyControlPtr& control, int32_t index, bool select) {
    OnSelectItem(control, index, select);
  });
  events->AddCheckItemHandler(owner, [this](const vtapi::IPropertyControlPtr& control, int32_t index, bool checked) {
    OnCheckItem(control, index, checked);
  });
}

void ProcessBase::UnregisterPanelEvents() {
  vtapi::IPropertiesManagerEventsPtr events = m_procParam ? m_procParam->GetEvents() : nullptr;
  if (events) events->RemoveAllHandlers(OwnerName(m_module));
}

bool ProcessBase::runProcess() {
  // Null unless a shared_ptr owns the object; without one, m_self could not keep it alive.
  std::shared_ptr<ProcessBase> self = weak_from_this().lock();
  vtapi::IRunningProcess3DPtr running = m_process;
  vtapi::IApplication* application = VeltraAppl::GetVeltra();
  if (!self || !running || !application || isRunning()) {
    // A failed start drops watchers made beforehand, but a second call during a run must leave the
    // live ones in place.
    if (!isRunning()) DropWatchers();
    return false;
  }
  // Read before the start, so that the process begins with the stored settings.
  m_appMng->readConfiguration();
  vtapi::IMenuPtr menu = application->NewMenu();
  if (menu && menu->LoadFromResource(getContextMenuID(), m_module.Handle())) running->SetContextMenu(menu);
  if (auto* hotPoints = dynamic_cast<HotPointProcess*>(this)) hotPoints->attachHotPoints(running);
  // Registered before Start so that no early panel event is missed, hence the undo when Start
  // fails.
  RegisterPanelEvents();
  if (!running->Start(m_procParam, m_events.get())) {
    UnregisterPanelEvents();
    DropWatchers();
    return false;
  }
  // From here the object owns itself, and Ended breaks that cycle. Set before Start, a failed
  // start would leave the object alive with nothing here to release it.
  m_self = std::move(self);
  m_panelWatcher = vtEvent::createEventWatcherPropertyManager(vtapi::IVeltraDocumentPtr(getDocument()), this, m_module.Name());
  Run();
  return true;
}

void ProcessBase::SetProcessHint() {
  if (vtapi::IProcessPtr process = m_process) process->SetPrompt(getHint());
}

void ProcessBase::Stop() {
  if (m_process) vtapi::IProcessPtr(m_process)->Stop();
}

bool ProcessBase::runTakeObjectProcess(vtapi::ProcessTypeEnum processType, vtapi::IModelObjectPtr& object) {
  // The result tells only whether the nested process started; object comes back null.
  object = nullptr;
  vtapi::IRunningProcess3DPtr running = m_process;
  return running && running->RunTakeObjectProcess(processType);
}

bool ProcessBase::receiveMouseMove(const ProcPickData& pickData, const vtapi::IModelObjectPtr&) {
  m_lastMovePick = pickData;
  return false;
}

bool ProcessBase::receiveMouseDown(const ProcPickData& pickData, const vtapi::IModelObjectPtr&) {
  m_lastPressPick = pickData;
  return false;
}

void ProcessBase::Ended() {
  // The last reference may be this one: nothing of the process is touched after it goes.
  std::shared_ptr<ProcessBase> keep = std::move(m_self);
  // Panel events stop first, so that none reaches the process while it is finishing.
  UnregisterPanelEvents();
  DropWatchers();
  prepareEndExecute();
  m_result = endExecute();
  // Stored only when endExecute answers Ok; after another result the stored configuration stays as
  // it was.
  if (m_result == Ok) m_appMng->writeConfiguration();
  // Called once the result and the configuration are settled, while keep still holds the object.
  restart();
}

}  // namespace hlp22
