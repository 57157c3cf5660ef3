#pragma once
// Fixture for tests of the command frame: the drawing library's code linked into the test
// runs its commands in the emulated host, with test commands in place of the library's own.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CBaseProcess.h"
#include "CSeamline.h"
#include "HostFixture.h"
#include "SLCommandObjects.h"
#include "SLEntry.h"
#include "SLHelpers.h"
#include "SLResources.h"

namespace seamline::test {

// What a test command saw while it lived.
struct CommandLog {
  std::vector<std::string> steps;  // "init", "tabs", "save", "delete", "execute", events
  bool previewClosed = false;
  bool hadProcess2D = false;
  bool hadProcess3D = false;
  bool editMacro3D = false;
  bool editCompObj = false;
};

// A command whose steps are the test's: it logs them, builds its panel with `tabs` and runs
// the host process, ending it on the Escape button.
class TestCommand : public CBaseProcess {
 public:
  explicit TestCommand(CommandLog& log) : log_(log) {}
  ~TestCommand() override {
    log_.previewClosed = !GetDocLook();
    log_.steps.push_back("destroyed");
  }
  using CBaseProcess::OnPlacementChangedHandler;

  bool InitParamCommand(bool bInit) override {
    log_.steps.push_back(bInit ? "init" : "save");
    return true;
  }
  bool InitProcessDopParamCreateTab() override {
    log_.steps.push_back("tabs");
    log_.hadProcess2D = static_cast<bool>(m_process2D);
    log_.hadProcess3D = static_cast<bool>(m_process3D);
    log_.editMacro3D = static_cast<bool>(m_editMacro3D);
    log_.editCompObj = static_cast<bool>(m_editCompObj);
    return tabs ? tabs(*this) : true;
  }
  void InitSpecToolBarType() override {
    if (m_procParam) m_procParam->SetSpecToolBar(vtapi::pnEnterEscSearchHelp);
  }
  bool ExecuteCommand() override {
    log_.steps.push_back("execute");
    if (execute) return execute(*this);
    return !m_process || m_process->Run(m_procParam);
  }
  void DeleteParamCommand() override {
    log_.steps.push_back("delete");
    if (onDelete) onDelete(*this);
  }
  bool OnButtonClick(int32_t id) override {
    log_.steps.push_back("click " + std::to_string(id));
    if (id == vtapi::vtSpecButtonEscape) ExitCommandLib();
    if (onClick) onClick(*this, id);
    return true;
  }
  bool OnButtonUpdate(int32_t id, bool& enable, int&) override {
    enable = id != vtapi::vtSpecButtonEnter;
    return true;
  }
  void OnChangeControlValue(const vtapi::IPropertyControlPtr& control) override {
    log_.steps.push_back("value " + std::to_string(control->GetId()));
  }
  void OnControlCommand(const vtapi::IPropertyControlPtr& control, int32_t buttonId) override {
    log_.steps.push_back("command " + std::to_string(control->GetId()) + " " + std::to_string(buttonId));
  }
  bool OnPlacementChangedHandler(double x, double y, double, bool dynamic) override {
    log_.steps.push_back((dynamic ? "move " : "click at ") + std::to_string(static_cast<int>(x)) + "," +
                         std::to_string(static_cast<int>(y)));
    return true;
  }

  std::function<bool(TestCommand&)> tabs;
  std::function<bool(TestCommand&)> execute;
  std::function<void(TestCommand&)> onDelete;
  std::function<void(TestCommand&, int32_t)> onClick;

 private:
  CommandLog& log_;
};

class ProcessTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    ASSERT_TRUE(LoadSeamline(BondaraKind::Real));
    g_VeltraApp = &host().Api();
    ASSERT_TRUE(CreateCSeamlineObject());
    CommandObjects() = DefaultCommandObjects();
    CommandObjects().create = [this](slCommandObject kind) -> CBaseProcess* {
      created.push_back(kind);
      const auto made = commands.find(kind);
      if (made == commands.end()) return nullptr;
      auto* command = new TestCommand(log);
      made->second(*command);
      return command;
    };
    LoadResources();  // the test's copy of the library addresses its menus too
    RunSeamlineCommand(230);  // the help command: the record is read from the settings file
    host().ClearMessages();
  }
  void TearDown() override {
    CommandObjects() = DefaultCommandObjects();
    DeleteCSeamline();
    g_VeltraApp = nullptr;
    HostTest::TearDown();
  }

  // Runs a command as the host's menu would, through the test's copy of the library.
  void Run(uint32_t id) { RunSeamlineCommand(id); }
  // A command of that kind is set up by `setUp` each time the dispatcher makes one.
  void Provide(slCommandObject kind, std::function<void(TestCommand&)> setUp = [](TestCommand&) {}) {
    commands[kind] = std::move(setUp);
  }
  void Queue(veltra::ProcessEvent::Kind kind, int32_t id = 0, int32_t button = 0, std::wstring value = {}) {
    host().QueueProcessEvent(kind, id, button, std::move(value));
  }
  std::vector<std::pair<std::wstring, int32_t>> LibraryCommands() const { return host_->LibraryCommandsRun(); }

  CommandLog log;
  std::map<slCommandObject, std::function<void(TestCommand&)>> commands;
  std::vector<slCommandObject> created;
};

// A test command prepared by CreateParamCommand for a command id, as the dispatcher would.
class PreparedCommandTest : public ProcessTest {
 protected:
  bool Prepare(uint32_t id) {
    g_CSeamline->SetCommandId(id);
    g_CSeamline->InitParamSeamline();
    command_ = std::make_unique<TestCommand>(log);
    return command_->CreateParamCommand();
  }
  std::unique_ptr<TestCommand> command_;
};

}  // namespace seamline::test
