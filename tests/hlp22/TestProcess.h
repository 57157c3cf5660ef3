#pragma once
// A process of the framework as a library derives one, on the tee: it takes edges, keeps a hot
// point on the joint line, a manipulator and a value edit, a one-edit panel and a context menu,
// and writes every framework call it receives into its log.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TeeFixture.h"
#include "hlp22/BaseAppMng.h"
#include "hlp22/HotPointProcess.h"
#include "hlp22/ProcessBase.h"

namespace seamline::test {

constexpr int32_t kTestMenu = 500;
constexpr int32_t kMenuFirst = 501;
constexpr int32_t kMenuSecond = 502;
constexpr int32_t kEditControl = 100;
constexpr int32_t kColorControl = 101;
constexpr int32_t kStyleControl = 102;
// The second tab: a grid of three columns (header, read-only name and note cells), an edit list
// with check marks and multi-selection, a plain list made without picking, two length edits and
// a push button joined in one row, and an angle edit; the edits get the predefined numbers.
constexpr int32_t kGridControl = 103;
constexpr int32_t kCheckList = 104;
constexpr int32_t kPlainList = 105;
constexpr int32_t kBeginEdit = 106;
constexpr int32_t kSwapButtons = 107;
constexpr int32_t kEndEdit = 108;
constexpr int32_t kAngleEdit = 109;
// The third tab: the toolkit's forms of edits, lists, check boxes and buttons.
constexpr int32_t kIntEdit = 110;
constexpr int32_t kObjectEdit = 111;
constexpr int32_t kPrecisionList = 112;
constexpr int32_t kUnitsList = 113;
constexpr int32_t kSwitchBox = 114;
constexpr int32_t kMethodButtons = 115;
constexpr int32_t kFirstMethod = 116;
constexpr int32_t kSecondMethod = 117;
constexpr int32_t kAccuracyEdit = 118;
constexpr int32_t kReadOnlyEdit = 119;
constexpr int32_t kManipulatorId = 10411;
constexpr int32_t kValueEditId = 10412;

const vtapi::ResourceModuleHandle& TestModule();

// Counts what the framework reads and writes of its configuration.
class TestConfiguration final : public hlp22::IConfiguration {
 public:
  void readConfig(vtapi::IUserDataStoragePtr& storage, const std::wstring& password) override;
  void writeConfig(vtapi::IUserDataStoragePtr& storage, const std::wstring& password) override;
  std::wstring getCfgName() override { return L"TestConfiguration"; }

  int reads = 0;
  int writes = 0;
  std::wstring value = L"defaults";
};

class TestMng final : public hlp22::BaseAppMng {
 public:
  using BaseAppMng::BaseAppMng;
  void getFolderIds(std::wstring& guid, int32_t& command, int32_t& icon, std::wstring& name) override;
  std::wstring getLibraryName() override { return L"Test"; }
  std::wstring getFolderName(int32_t) override { return L"Швы"; }
  std::wstring getLibraryFileName() override { return L"/libs/test.vlb"; }
  std::wstring getAppPassword() override { return L""; }
  int32_t getCurrentVersion() override { return 0x18000001; }
};

class TestProcess final : public hlp22::ProcessBase, public hlp22::HotPointProcess {
 public:
  TestProcess(std::shared_ptr<TestMng> manager, std::vector<std::string>& log);
  ~TestProcess() override;

  bool init() override;
  bool runProcess() override;
  void resetState() override { log_.push_back("resetState"); }
  std::wstring getProcessName() const override { return L"Тестовый процесс"; }
  void OnCommandHelp(int) override {}
  void prepareEndExecute() override { log_.push_back("prepareEndExecute"); }
  hlp22::CommandResult endExecute() override;
  void restart() override { log_.push_back("restart"); }

  bool OnButtonClick(int32_t id) override;
  bool OnButtonUpdate(int32_t id, bool& enable, int& check) override;
  bool OnChangeControlValue(const vtapi::IPropertyControlPtr& control) override;
  bool OnSelectItem(const vtapi::IPropertyControlPtr& control, int32_t index, bool select) override;
  bool OnCheckItem(const vtapi::IPropertyControlPtr& control, int32_t index, bool checked) override;
  bool FilterObject(const vtapi::IModelObjectPtr& object) override;
  bool receiveMouseMove(const hlp22::ProcPickData& pick, const vtapi::IModelObjectPtr& object) override;
  bool receiveMouseDown(const hlp22::ProcPickData& pick, const vtapi::IModelObjectPtr& object) override;
  bool PlacementChange(const vtapi::IModelObjectPtr& object) override;
  bool beginMouseMove(const hlp22::ProcPickData& pick) override;
  bool receiveMouseDrag(const hlp22::ProcPickData& pick) override;
  bool receiveMouseUp(const MbCartPoint3D& point, const MbVector3D& direction, double scale, bool endDrag) override;
  bool RotateManipulator(int32_t id, double x0, double y0, double z0, double axisX, double axisY, double axisZ,
                         double angle, bool fromEdit) override;
  bool ChangeManipulatorValue(int32_t id, vtapi::vtManipulatorPrimitiveEnum primitive, double value) override;
  bool CreateTakeObject(const vtapi::IModelObjectPtr& object) override;
  bool ProcessingGroupObjects(const std::vector<vtapi::IModelObjectPtr>& objects, int32_t selectionType) override;
  int getContextMenuID() override { return kTestMenu; }
  std::wstring getHint() override { return L"Укажите ребро"; }
  int contextMenuState(int32_t command, bool& enable, int32_t& checked, std::wstring& reason) override;
  bool ContextMenuClick(int32_t command) override;

  vtapi::IVeltraDocument3DPtr getDocument() override { return ProcessBase::getDocument(); }
  hlp22::EditWidgetWrapPtr getEdit() override { return edit(); }
  void createHotPoints() override;
  bool applyValueFromHotPoint(int32_t hpType, double value) override;

  bool enterEnabled = true;
  hlp22::CommandResult result = hlp22::Ok;
  int32_t errorCodeAtEnd = 0;
  std::vector<double> hotPointValues;
  std::vector<double> rotations;
  std::vector<vtapi::IModelObjectPtr> taken;
  vtapi::IModelObjectPtr takeObject;
  bool secondItemChecked = false;
  // Runs inside the handler's call of a context menu click.
  std::function<void()> onMenuClick;
  // Run inside the handler's filter of a picked object and its query of a menu item's state.
  std::function<void()> onFilter;
  std::function<void()> onMenuState;

 private:
  void createTableTab();
  void createToolkitTab();

  std::vector<std::string>& log_;
};

// The tee with the host application stored for the helper library.
class ProcessTest : public TeeTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // A new process on a new manager of the tee.
  std::shared_ptr<TestProcess> MakeProcess();
  // init and runProcess as a command calls them.
  std::shared_ptr<TestProcess> StartProcess();
  vtapi::IModelObjectPtr JointLine() const { return JointLines().front(); }

  std::shared_ptr<TestConfiguration> configuration_;
  std::vector<std::string> log_;
};

// The user's entry of a value into a control of the running 3D process's panel.
inline veltra::ProcessEvent ControlValue(int32_t id, const std::wstring& value) {
  veltra::ProcessEvent event;
  event.kind = veltra::ProcessEvent::Kind::ControlValue;
  event.id = id;
  event.value = value;
  return event;
}

// The entries of the log that start with the prefix.
inline size_t Count(const std::vector<std::string>& log, const std::string& prefix) {
  return static_cast<size_t>(
      std::count_if(log.begin(), log.end(), [&](const std::string& entry) { return entry.rfind(prefix, 0) == 0; }));
}

inline bool Shows(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace seamline::test
