/*
 * Runs a library process on the helper framework and leaves a trace for tests to compare: handlers
 * append lines to a shared log or store what they receive, and their return values steer the
 * framework. init makes the hot point, manipulator and value edit, then runProcess fills three
 * panel tabs, so the two are called in that order. A drag passes through beginMouseMove,
 * receiveMouseDrag and receiveMouseUp, with the active hot point as the state between them. The
 * fixture writes resource texts and stores the host application before a process is made, and ends
 * the process before clearing it.
 */
#include "TestProcess.h"

#include "hlp22/VeltraAppl.h"
#include "vtapi/VtText.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace seamline::test {

namespace {

// The key is a name together with its resource type, and the numbers are the constants that the
// menu handlers compare commands with.
void TestResources(vtapi::ResourceIdMap& ids) {
  ids[{L"ID_TEST_MENU", vtapi::ResourceIdType::menu}] = kTestMenu;
  ids[{L"CM_TEST_FIRST", vtapi::ResourceIdType::menu}] = kMenuFirst;
  ids[{L"CM_TEST_SECOND", vtapi::ResourceIdType::menu}] = kMenuSecond;
}

std::string Id(const vtapi::IModelObjectPtr& object) { return object ? std::to_string(object->GetId()) : "none"; }

}  // namespace

const vtapi::ResourceModuleHandle& TestModule() {
  // Built once on the first call, so every process and page gets the same handle and the returned
  // reference stays valid between tests.
  static const vtapi::ResourceModuleHandle module(TestResources, L"Hlp22Test");
  return module;
}

// value changes only when the storage call succeeds, so a configuration with nothing stored keeps
// "defaults". The counter goes up either way. The false argument means reading; writeConfig passes
// true and a filled value.
void TestConfiguration::readConfig(vtapi::IUserDataStoragePtr& storage, const std::wstring& password) {
  ++reads;
  vtapi::StorageValue stored;
  if (VeltraAppl::ReadWritePropStorageValue(password, getCfgName(), storage, false, stored)) value = stored.GetString();
}

void TestConfiguration::writeConfig(vtapi::IUserDataStoragePtr& storage, const std::wstring& password) {
  ++writes;
  vtapi::StorageValue stored(value);
  VeltraAppl::ReadWritePropStorageValue(password, getCfgName(), storage, true, stored);
}

// getFolderName ignores its number in this class, so the name is the same for any id passed here.
void TestMng::getFolderIds(std::wstring& guid, int32_t& command, int32_t& icon, std::wstring& name) {
  guid = L"{B8F93724-DA15-4186-B3D0-1CAD93540E6C}";
  command = 997;
  icon = 57430;
  name = getFolderName(10168);
}

TestProcess::TestProcess(std::shared_ptr<TestMng> manager, std::vector<std::string>& log)
    : ProcessBase(std::move(manager), TestModule()), log_(log) {}

// The entry shows a test when the last shared owner let the process go. The log is a reference and
// has to outlive the process.
TestProcess::~TestProcess() { log_.push_back("release"); }

bool TestProcess::init() {
  log_.push_back("init");
  // The base goes first, and its failure ends init before any hot point or manipulator is made.
  if (!ProcessBase::init()) return false;
  createHotPoints();
  vtapi::IRunningProcess3DPtr process = getAPIProcess();
  // The host may give no manipulator; init then goes on without one and still succeeds.
  if (auto manipulator = getProcessTool().CreateManipulator(process, kManipulatorId)) {
    manipulator->setVisibleAxisAndAngles(true, true, true, true, false, false, true);
    manipulator->activate();
    manipulator->show();
  }
  // edit() returns a reference, so this stores the widget that getEdit hands to the hot point code
  // and receiveMouseUp fills later.
  edit() = getProcessTool().createDoubleEdit(process, kValueEditId);
  return true;
}

bool TestProcess::runProcess() {
  log_.push_back("runProcess");
  hlp22::ProcessTool& tool = getProcessTool();
  // Controls go to the tab created before them, so each createTab has to precede its own controls.
  // The base's runProcess is called last, when all three tabs are filled.
  tool.createTab(1, true, true);
  tool.initPropertyControl(tool.createEdit(vtapi::vtControlEditLength), kEditControl);
  vtapi::IPropertyColorPtr color = tool.createColor();
  if (color) color->SetColor(0x0080FF);
  tool.initPropertyControl(color, kColorControl, false);
  tool.initPropertyControl(tool.createStyleList(vtapi::vtControlLineStyle), kStyleControl, false);
  createTableTab();
  createToolkitTab();
  return ProcessBase::runProcess();
}

void TestProcess::createTableTab() {
  hlp22::ProcessTool& tool = getProcessTool();
  tool.createTab(2, false, true);
  vtapi::IPropertyGridPtr grid = tool.createPropertyGrid();
  tool.initPropertyControl(grid, kGridControl, false);
  grid->SetColumnCount(3);
  grid->SetRowCount(3);
  const wchar_t* const cells[3][3] = {{L"Имя", L"Значение", L"Примечание"}, {L"s", L"10", L"толщина"},
                                      {L"b", L"2", L"зазор"}};
  for (int32_t row = 0; row < 3; ++row) {
    for (int32_t column = 0; column < 3; ++column) grid->SetCellText(row, column, cells[row][column]);
    // Columns 0 and 2 are locked in rows 1 and 2 only, since row > 0 is false for the header row.
    // The middle column is not touched, so the values can be edited.
    grid->SetCellReadOnly(row, 0, row > 0);
    grid->SetCellReadOnly(row, 2, row > 0);
  }

  vtapi::IPropertyEditListPtr checks = tool.createEditList();
  tool.initPropertyControl(checks, kCheckList, false);
  for (const wchar_t* line : {L"Ребро 1", L"Ребро 2", L"Ребро 3"}) checks->AddItem(line);
  checks->SetItemChecked(1, true);
  checks->SetItemMissing(2, true);
  checks->SetPickingLook(true);
  checks->GetToolBar()->AddButton(2, 0, -1);

  vtapi::IPropertyEditListPtr plain = tool.createEditList(false);
  tool.initPropertyControl(plain, kPlainList, false);
  plain->SetShowCheckMarks(false);
  plain->SetMultiSelection(false);
  for (const wchar_t* line : {L"Первый", L"Второй"}) plain->AddItem(line);
  plain->SetPickingLook(true);

  vtapi::IPropertyEditPtr begin = tool.createEdit(vtapi::vtControlEditLength);
  tool.initPropertyControl(begin, kBeginEdit, false);
  begin->SetMinMaxValue(0, 4);
  tool.setPredefineNumber(begin);
  vtapi::IPropertyMultiButtonPtr swap = tool.createMultiButton(vtapi::vtPushButton);
  tool.initPropertyControl(swap, kSwapButtons, false);
  // The single button carries the same id as its control, 107, so a handler sees one number for
  // both.
  swap->AddButton(kSwapButtons, 63010, -1);
  vtapi::IPropertyEditPtr end = tool.createEdit(vtapi::vtControlEditLength);
  tool.initPropertyControl(end, kEndEdit, false);
  tool.setPredefineNumber(end);
  // The three controls are made and given their ids one by one before the aggregate joins them
  // into a row. Without an aggregate they stay separate controls.
  vtapi::IPropertyAggregateTriplePtr row = tool.createControl(vtapi::vtControlAggregateTriple);
  if (row) row->SetControls(begin, swap, end);

  vtapi::IPropertyEditPtr angle = tool.createEdit(vtapi::vtControlEditAngle);
  tool.initPropertyControl(angle, kAngleEdit, false);
  angle->SetMinMaxValue(-360, 360);
  tool.setPredefineNumber(angle);
}

void TestProcess::createToolkitTab() {
  hlp22::ProcessTool& tool = getProcessTool();
  tool.createTab(3, false, true);
  vtapi::IPropertyEditPtr number = tool.createEdit(vtapi::vtControlEditInt, false, 0);
  tool.initPropertyControl(number, kIntEdit, false);
  // The upper limit is the largest int32_t, so only negative numbers are shut out.
  number->SetMinMaxValue(0, 2147483647);
  vtapi::IPropertyEditCheckBoxPtr object = tool.createEdit(vtapi::vtControlEditCheckBox, true, 0);
  tool.initPropertyControl(object, kObjectEdit, false);
  object->SetCheckBoxCaption(L"Определять автоматически");
  tool.initPropertyControl(tool.createList(vtapi::vtControlListInt, 0, 10), kPrecisionList, false);
  vtapi::IPropertyListPtr units = tool.createStringList();
  tool.initPropertyControl(units, kUnitsList, false);
  for (const wchar_t* unit : {L"мм", L"см"}) units->AddStrItem(unit);
  tool.initPropertyControl(tool.createCheckBox(true, true), kSwitchBox, false);
  vtapi::IPropertyMultiButtonPtr methods = tool.createMultiButton(vtapi::vtRadioButton, true);
  tool.initPropertyControl(methods, kMethodButtons, false);
  // Buttons have ids of their own, 116 and 117, beside the control's 115; the strings file has a
  // line for each of the two.
  tool.addButton(methods, kFirstMethod, 0xE028, L"TestIcons", true, true);
  tool.addButton(methods, kSecondMethod, 0xE029, L"TestIcons", false, true);
  tool.initPropertyControl(tool.createEditReal(-1e-10, 100), kAccuracyEdit, false);
  vtapi::IPropertyEditPtr readOnly = tool.createEdit(vtapi::vtControlEditReal, false, 0);
  tool.initPropertyControl(readOnly, kReadOnlyEdit, false);
  readOnly->SetReadOnly(true);
}

// Returns whatever result holds, Ok unless a test or the Esc button changed it, but a library
// close overrides it with Cancel. The error code is kept in errorCodeAtEnd so that a test can read
// it after the end. The host application must still be stored at this point, because the error is
// read through it.
hlp22::CommandResult TestProcess::endExecute() {
  vtapi::IVeltraErrorPtr error = VeltraAppl::GetVeltra()->GetError();
  errorCodeAtEnd = error->GetCode();
  if (errorCodeAtEnd == vtapi::etLibraryClose) result = hlp22::Cancel;
  log_.push_back("endExecute " + std::to_string(result));
  return result;
}

// Only Enter returns true. Esc sets result to Cancel and still returns false, so the cancel
// reaches the framework through endExecute.
bool TestProcess::OnButtonClick(int32_t id) {
  log_.push_back("OnButtonClick " + std::to_string(id));
  if (id == hlp22::pbEsc) result = hlp22::Cancel;
  return id == hlp22::pbEnter;
}

bool TestProcess::OnButtonUpdate(int32_t id, bool& enable, int&) {
  // For other buttons enable stays as the caller set it, and false tells that nothing was decided.
  if (id != hlp22::pbEnter) return false;
  enable = enterEnabled;
  return true;
}

// Each typed pointer is set only when the control has that interface, so the assignments double as
// type tests. A grid leaves early because it logs row, column and cell text. Other controls log
// one number: an edit holding 2.6 in control 100 gives "OnChangeControlValue 100 3", a color or a
// style replaces that number, and a control that is none of these logs 0.
bool TestProcess::OnChangeControlValue(const vtapi::IPropertyControlPtr& control) {
  vtapi::IPropertyEditPtr edit = control;
  vtapi::IPropertyColorPtr color = control;
  vtapi::IPropertyLineStyleListPtr style = control;
  if (vtapi::IPropertyGridPtr grid = control) {
    const int32_t row = grid->GetCurrentRow(), column = grid->GetCurrentColumn();
    log_.push_back("OnChangeControlValue " + std::to_string(control->GetId()) + " " + std::to_string(row) + " " +
                   std::to_string(column) + " " + vtapi::WideToUtf8(grid->GetCellText(row, column)));
    return true;
  }
  long value = std::lround(edit ? edit->GetValue() : 0);
  if (color) value = static_cast<long>(color->GetColor());
  if (style) value = style->GetCurveStyle();
  log_.push_back("OnChangeControlValue " + std::to_string(control->GetId()) + " " + std::to_string(value));
  return true;
}

bool TestProcess::OnSelectItem(const vtapi::IPropertyControlPtr& control, int32_t index, bool) {
  log_.push_back("OnSelectItem " + std::to_string(control->GetId()) + " " + std::to_string(index));
  return true;
}

bool TestProcess::OnCheckItem(const vtapi::IPropertyControlPtr& control, int32_t index, bool checked) {
  log_.push_back("OnCheckItem " + std::to_string(control->GetId()) + " " + std::to_string(index) + " " +
                 (checked ? "on" : "off"));
  return true;
}

// Accepts edges only. The hook runs after the log entry and before the answer, so a test can act
// while the framework is still inside the call.
bool TestProcess::FilterObject(const vtapi::IModelObjectPtr& object) {
  vtapi::IVeltraAPIObjectPtr typed = object;
  log_.push_back("FilterObject " + std::to_string(typed->GetObjectType()));
  if (onFilter) onFilter();
  return typed->GetObjectType() == vtapi::vt3d_edge;
}

// Logs first and then hands over to the base, whose answer is returned; the entry therefore stands
// before anything the base calls in turn. A move over empty space is logged as "none".
bool TestProcess::receiveMouseMove(const hlp22::ProcPickData& pick, const vtapi::IModelObjectPtr& object) {
  log_.push_back("receiveMouseMove " + Id(object));
  return ProcessBase::receiveMouseMove(pick, object);
}

bool TestProcess::receiveMouseDown(const hlp22::ProcPickData& pick, const vtapi::IModelObjectPtr& object) {
  log_.push_back("receiveMouseDown " + Id(object));
  return ProcessBase::receiveMouseDown(pick, object);
}

bool TestProcess::PlacementChange(const vtapi::IModelObjectPtr& object) {
  log_.push_back("PlacementChange " + Id(object));
  // Objects are kept in the order of picking, and one picked twice is listed twice.
  taken.push_back(object);
  getHighlighter().ChooseObjects({object}, vtapi::vtChMLevel2Color1);
  return true;
}

bool TestProcess::beginMouseMove(const hlp22::ProcPickData& pick) {
  log_.push_back("beginMouseMove");
  return setActiveHotPoint(getAPIProcess(), pick.point, pick.direction, pick.value);
}

bool TestProcess::receiveMouseDrag(const hlp22::ProcPickData& pick) {
  // Called on each move, also ahead of a refused pick, because the drag has to be begun before the
  // point can move. An invalid pick returns before the hot point is touched. Moves are not logged.
  beginDragActiveHotPoint();
  if (!pick.valid || !moveActiveHotPoint(pick.point, pick.direction, pick.second, pick.value)) return false;
  return resetCurrentSubActiveHotPoint();
}

bool TestProcess::receiveMouseUp(const MbCartPoint3D&, const MbVector3D&, double, bool) {
  log_.push_back("receiveMouseUp");
  // A release without a drag, such as a plain click, is refused and changes nothing.
  if (!isDragging()) return false;
  finishDragActiveHotPoint();
  // Carries the drag's result into the value edit: the hot point turns its final position into a
  // number, then the range is set and the edit is shown. Both the edit and the hot point can be
  // absent, and the drag is finished either way.
  if (edit() && getSubActiveHotPoint()) {
    edit()->setValue(getSubActiveHotPoint()->valueAt(getSubActiveHotPoint()->getPoint()));
    setRangeToSubActiveHotPoint();
    edit()->ShowEdit();
  }
  return true;
}

bool TestProcess::RotateManipulator(int32_t, double, double, double, double, double, double, double angle, bool) {
  rotations.push_back(angle);
  return true;
}

bool TestProcess::ChangeManipulatorValue(int32_t id, vtapi::vtManipulatorPrimitiveEnum, double) {
  // The order matters: OnEndEdit runs only when the id is that of the value edit, and other ids
  // give false without side effects. The value passed in is not used.
  return id == kValueEditId && OnEndEdit();
}

bool TestProcess::CreateTakeObject(const vtapi::IModelObjectPtr& object) {
  log_.push_back("CreateTakeObject");
  takeObject = object;
  return true;
}

bool TestProcess::ProcessingGroupObjects(const std::vector<vtapi::IModelObjectPtr>& objects, int32_t) {
  log_.push_back("ProcessingGroupObjects " + std::to_string(objects.size()));
  // An empty group is logged with 0 and refused.
  return !objects.empty();
}

// The first item is greyed out and the second shows secondItemChecked; for other commands the
// arguments stay as the caller set them. The hook runs before either is set.
int TestProcess::contextMenuState(int32_t command, bool& enable, int32_t& checked, std::wstring&) {
  if (onMenuState) onMenuState();
  if (command == kMenuFirst) enable = false;
  if (command == kMenuSecond) checked = secondItemChecked ? 1 : 0;
  return 0;
}

bool TestProcess::ContextMenuClick(int32_t command) {
  log_.push_back("ContextMenuClick " + std::to_string(command));
  // Any command flips the mark, not just the second one. The flip comes before the hook, so code
  // in the hook already sees the new state: after one click from the start the second item is
  // queried as checked.
  secondItemChecked = !secondItemChecked;
  if (onMenuClick) onMenuClick();
  return true;
}

void TestProcess::createHotPoints() {
  // A repeated call keeps the existing point, so its state survives and the list never gets a
  // second one from here.
  if (!hotPoints().empty()) return;
  auto hotPoint = std::make_shared<hlp22::HotPoint>(getDocument(), 1, false, false, true);
  hotPoint->setLine({0, 45, 10}, {1, 0, 0});
  hotPoints().push_back(hotPoint);
}

bool TestProcess::applyValueFromHotPoint(int32_t hpType, double value) {
  log_.push_back("applyValueFromHotPoint " + std::to_string(hpType));
  hotPointValues.push_back(value);
  return true;
}

void ProcessTest::SetUp() {
  TeeTest::SetUp();
  // The host-side texts of the test's resource module.
  // Tests running side by side share the folder: each file is written beside it and renamed into
  // place, so that a reader never finds it half written.
  const auto resources = host().Paths().resources;
  std::filesystem::create_directories(resources);
  // The process id in the temporary name keeps parallel test processes from writing the same file.
  // The unnamed stream is destroyed at the end of its statement, which flushes and closes the file
  // before the rename. The temporary file lies in the same folder, so the rename stays within one
  // file system.
  const auto put = [&resources](const std::string& name, const std::string& text) {
    const auto written = resources / (name + "." + std::to_string(getpid()));
    std::ofstream(written) << text;
    std::filesystem::rename(written, resources / name);
  };
  // The number before each tab is an id used above: 1 to 3 are the panel tabs, 100 and 101 are
  // controls, 116 and 117 the two method buttons. In the menus file 501 and 502 are the commands
  // of the test menu.
  put("Hlp22Test.strings",
      "1\tШов\n2\tТаблица\n3\tПараметры\n100\tКатет\n101\tКатет шва\n102\tРазмер катета, мм\n"
      "116\tПо рёбрам\n117\tПо граням\n");
  put("Hlp22Test.menus", "501\tСбросить\n502\tМанипулятор\n");
  VeltraAppl::SetVeltra(&host().Api());
  configuration_ = std::make_shared<TestConfiguration>();
}

void ProcessTest::TearDown() {
  // The running process is ended while the application is still stored, because endExecute reads
  // the error through it.
  host().EndProcess3D();
  VeltraAppl::SetVeltra(nullptr);
  TeeTest::TearDown();
}

std::shared_ptr<TestProcess> ProcessTest::MakeProcess() {
  // Each process gets its own manager, but all of them share the fixture's configuration and log,
  // so reads, writes and entries add up over the processes of one test.
  auto manager = std::make_shared<TestMng>(vtapi::IVeltraDocument3DPtr(document_), configuration_);
  return std::make_shared<TestProcess>(manager, log_);
}

std::shared_ptr<TestProcess> ProcessTest::StartProcess() {
  auto process = MakeProcess();
  // A failed init skips runProcess. In either failure the local pointer is dropped, and the caller
  // has to check for null.
  if (!process->init() || !process->runProcess()) return nullptr;
  return process;
}

}  // namespace seamline::test
