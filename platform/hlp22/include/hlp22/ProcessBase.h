#pragma once
// The process framework: a library's interactive 3D process. The framework builds the host
// process and its panel, keeps the process alive while the host runs it, calls its handlers
// with the user's steps and, once the host ended it, prepareEndExecute, endExecute, restart,
// and then lets it go.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "hlp22/BaseAppMng.h"
#include "hlp22/EventWatchers.h"
#include "hlp22/Highlighter.h"
#include "hlp22/ProcessTool.h"
#include "vtapi/VtAPI.h"
#include "vtapi/VtResourceLoader.h"

namespace hlp22 {

enum CommandResult : int32_t { Ok = 0, UnknownError = 1, Cancel = 2 };
enum FilterResult : int32_t { fr_Unknown = 0, fr_HP = 1, fr_VeltraObj = 2 };
enum SpecPropertyToolBarEnum : int32_t { pnEscHelp = 2, pnEnterEscHelp = 3 };
// Buttons of the special toolbar.
enum SpecPropertyButtonEnum : int32_t { pbEnter = 1, pbEsc = 2, pbHelp = 8, pbCopyProps = 9 };

using ProcPickData = vtapi::ProcPickData;

class IProcessBase {
 public:
  virtual ~IProcessBase() = default;
  virtual bool init() = 0;
  virtual bool runProcess() = 0;
  virtual CommandResult endExecute() = 0;
};
using ProcessBasePtr = std::shared_ptr<IProcessBase>;

// While it runs, the process is the one the property-manager watcher of its document gives.
class ProcessBase : public IProcessBase,
                    public vtEvent::IPropertyManagerEventHandler,
                    public std::enable_shared_from_this<ProcessBase> {
 public:
  ProcessBase(BaseAppMngPtr appMng, const vtapi::ResourceModuleHandle& module);
  ~ProcessBase() override;
  ProcessBase(const ProcessBase&) = delete;
  ProcessBase& operator=(const ProcessBase&) = delete;

  virtual vtapi::IProcessParamPtr getAPIProcessParam() const { return m_procParam; }
  virtual bool OnButtonClick(int32_t) { return false; }
  virtual bool OnChangeControlValue(const vtapi::IPropertyControlPtr&) { return false; }
  virtual bool OnControlCommand(const vtapi::IPropertyControlPtr&, int32_t) { return false; }
  virtual bool OnButtonUpdate(int32_t, bool&, int&) { return false; }
  virtual bool OnSelectItem(const vtapi::IPropertyControlPtr&, int32_t, bool) { return false; }
  virtual bool OnCheckItem(const vtapi::IPropertyControlPtr&, int32_t, bool) { return false; }
  int contextMenuState(int32_t, bool&, int32_t&, std::wstring&) override { return 0; }
  // Starts the host process with the panel; the process then runs until the host ends it.
  bool runProcess() override;
  // Builds the host process and its panel and resets the process's state; false without a
  // manager or a 3D document.
  bool init() override;
  virtual void redrawPhantom() {}
  virtual void destroyPhantom() {}
  virtual void updateHighlighting() {}
  virtual std::wstring getProcessName() const = 0;
  virtual SpecPropertyToolBarEnum getSpecToolBarType() { return pnEnterEscHelp; }
  virtual vtapi::IProcess3DPtr getAPIProcess() const { return m_process; }
  // Starts a host construction sub-process; the object arrives through CreateTakeObject.
  virtual bool runTakeObjectProcess(vtapi::ProcessTypeEnum processType, vtapi::IModelObjectPtr& object);
  virtual vtapi::IVeltraDocument3DPtr getDocument();
  virtual void updateManipulator() {}
  virtual bool receiveMouseMove(const ProcPickData& pickData, const vtapi::IModelObjectPtr& object);
  virtual bool receiveMouseDown(const ProcPickData& pickData, const vtapi::IModelObjectPtr& object);
  virtual bool receiveMouseUp(const MbCartPoint3D&, const MbVector3D&, double, bool) { return false; }
  virtual bool receiveMouseDrag(const ProcPickData&) { return false; }
  virtual bool beginMouseMove(const ProcPickData&) { return false; }
  virtual bool PlacementChange(const vtapi::IModelObjectPtr&) { return false; }
  virtual bool ContextMenuClick(int32_t) { return false; }
  // Called by the framework when the host started the process.
  virtual void Run() { resetState(); }
  // Ends the process as the user would with Enter (cancel false) or Esc.
  virtual void Stop();
  virtual bool FilterObject(const vtapi::IModelObjectPtr&) { return false; }
  virtual bool CreateTakeObject(const vtapi::IModelObjectPtr&) { return false; }
  virtual bool ProcessingGroupObjects(const std::vector<vtapi::IModelObjectPtr>&, int32_t) { return false; }
  virtual bool RotateManipulator(int32_t, double, double, double, double, double, double, double, bool) {
    return false;
  }
  virtual bool MoveManipulator(int32_t, double, double, double, double, bool) { return false; }
  virtual bool ChangeManipulatorValue(int32_t, vtapi::vtManipulatorPrimitiveEnum, double) { return false; }
  virtual int getContextMenuID() { return 0; }
  virtual std::wstring getHint() { return {}; }
  // Shows getHint as the running process's prompt.
  void SetProcessHint();
  virtual void restart() {}
  virtual void resetState() = 0;
  virtual void initSelection() {}
  virtual void OnCommandHelp(int) = 0;
  virtual void prepareEndExecute() {}

  const BaseAppMngPtr& getAppMng() const { return m_appMng; }
  ProcessTool& getProcessTool() { return m_processTool; }
  Highlighter& getHighlighter() { return m_highlighter; }
  const vtapi::ResourceModuleHandle& module() const { return m_module; }
  // The value edit of the hot points (made by the process's init).
  EditWidgetWrapPtr& edit() { return m_edit; }
  // The picks stored at the last press and the last move; valid marks whether each is in use.
  ProcPickData& lastPressPick() { return m_lastPressPick; }
  ProcPickData& lastMovePick() { return m_lastMovePick; }
  bool isRunning() const { return m_self != nullptr; }
  // The result of the last endExecute.
  CommandResult lastResult() const { return m_result; }

 private:
  class HostEvents;
  void RegisterPanelEvents();
  void UnregisterPanelEvents();
  // Ends the watchers of the process's panel and manipulator.
  void DropWatchers();
  void Ended();

  BaseAppMngPtr m_appMng;
  const vtapi::ResourceModuleHandle& m_module;
  ProcessTool m_processTool;
  Highlighter m_highlighter;
  EditWidgetWrapPtr m_edit;
  vtapi::IProcessParamPtr m_procParam;
  vtapi::IProcess3DPtr m_process;
  ProcPickData m_lastPressPick;
  ProcPickData m_lastMovePick;
  std::unique_ptr<HostEvents> m_events;
  std::shared_ptr<ProcessBase> m_self;
  vtEvent::EventWatcherPtr m_panelWatcher;
  CommandResult m_result = UnknownError;
};

}  // namespace hlp22
