// The process framework driven end to end through the emulated host on the tee.
#include <algorithm>
#include <QImage>
#include <filesystem>
#include <sstream>

#include "TestProcess.h"
#include "veltra/Scenario.h"

namespace seamline::test {
namespace {

using Kind = veltra::ProcessEvent::Kind;

// Stands for a click on a button of the process panel. The button's id is the whole message, as
// with pbEnter and pbEsc.
veltra::ProcessEvent Button(int32_t id) {
  veltra::ProcessEvent event;
  event.kind = Kind::ButtonClick;
  event.id = id;
  return event;
}

// Stands for the user entering a value in a control. It is passed as text, whatever the kind of
// the control, and the control reads it.
veltra::ProcessEvent ControlValue(int32_t id, const std::wstring& value) {
  veltra::ProcessEvent event;
  event.kind = Kind::ControlValue;
  event.id = id;
  event.value = value;
  return event;
}

// Whether the log holds the entries in this order (others may come between them).
bool InOrder(const std::vector<std::string>& log, const std::vector<std::string>& entries) {
  // The position moves past each match, so an entry named twice must occur twice. For init,
  // resetState, runProcess, resetState the log needs one reset on each side of runProcess. Taking
  // the earliest match each time leaves the most room for the rest.
  auto at = log.begin();
  for (const std::string& entry : entries) {
    at = std::find(at, log.end(), entry);
    if (at == log.end()) return false;
    ++at;
  }
  return true;
}

bool Contains(const std::vector<std::string>& log, const std::string& entry) {
  return std::find(log.begin(), log.end(), entry) != log.end();
}

TEST_F(ProcessTest, RunsEveryStepThenEndsInOrderAndLetsGo) {
  // Only a weak pointer is kept, so the test itself does not hold the process. If it is alive on
  // the next line, the framework owns it, and the later check for expiry shows that this hold is
  // given up.
  std::weak_ptr<TestProcess> running = StartProcess();
  ASSERT_FALSE(running.expired()) << "the framework keeps the started process alive";
  ASSERT_TRUE(host().IsProcess3DRunning());
  // The state is reset by init, before the process takes what was selected before it, and again
  // when the host runs it.
  EXPECT_TRUE(InOrder(log_, {"init", "resetState", "runProcess", "resetState"}));
  EXPECT_NE(host().PanelText().find("tab \"Шов\" current"), std::string::npos) << host().PanelText();
  EXPECT_NE(host().ControlText(kEditControl).find("\"Катет\" hint=\"Катет шва\" tips=\"Размер катета, мм\""),
            std::string::npos)
      << host().ControlText(kEditControl);

  // The handlers log the id of the object they were given, so the id of the joint edge is needed
  // to build the expected entries.
  const std::string edge = std::to_string(JointLine()->GetId());
  // One step of each kind follows, from a pick to the Enter button, and each must be taken. The
  // order of these calls is the order expected in the log below.
  EXPECT_TRUE(host().Pick({100, 45, 10}));
  EXPECT_TRUE(host().Process3DPanelStep(ControlValue(kEditControl, L"25")));
  EXPECT_TRUE(host().DragHotPoint(1, {{30, 45, 10}}));
  EXPECT_TRUE(host().DragManipulator(vtapi::vtMPRotateZ, {10}));
  EXPECT_TRUE(host().ContextMenuClick(kMenuSecond));
  EXPECT_TRUE(host().Process3DPanelStep(Button(hlp22::pbEnter)));

  EXPECT_TRUE(running.expired()) << "released after the end";
  EXPECT_FALSE(host().IsProcess3DRunning());
  // Enter appears as button 1 and ends with result 0. The process is prepared for the end before
  // it is ended, and it is released last.
  EXPECT_TRUE(InOrder(log_, {"receiveMouseMove " + edge, "receiveMouseDown " + edge, "PlacementChange " + edge,
                             "OnChangeControlValue 100 25", "beginMouseMove", "applyValueFromHotPoint 1",
                             "receiveMouseUp", "ContextMenuClick 502", "OnButtonClick 1", "prepareEndExecute",
                             "endExecute 0", "restart", "release"}));
  EXPECT_EQ(log_.back(), "release");
}

TEST_F(ProcessTest, DisabledEnterIsRefusedAndTheProcessRunsOn) {
  auto process = StartProcess();
  ASSERT_TRUE(process);
  // The flag is changed while the process runs, with no restart, so the host has to ask for the
  // button's state at the time of the click.
  process->enterEnabled = false;
  EXPECT_FALSE(host().Process3DPanelStep(Button(hlp22::pbEnter)));
  EXPECT_TRUE(host().IsProcess3DRunning());
  // The refusal happens before the handler: the click returns false and no button entry is logged.
  EXPECT_FALSE(Contains(log_, "OnButtonClick 1"));
  process->enterEnabled = true;
  EXPECT_TRUE(host().Process3DPanelStep(Button(hlp22::pbEnter)));
  EXPECT_FALSE(host().IsProcess3DRunning());
}

TEST_F(ProcessTest, WatchersLiveAsLongAsTheProcessRuns) {
  auto process = StartProcess();
  ASSERT_TRUE(process);
  // The keeper's result is cast without a check, so this relies on the watcher stored under
  // PropertyManagerEvent being of this type.
  auto* watcher = static_cast<vtEvent::EventPropertyManager*>(
      vtEvent::Keeper_GetEventWatcher(nullptr, vtEvent::PropertyManagerEvent, document_));
  ASSERT_TRUE(watcher);
  EXPECT_EQ(watcher->getProcess(), process.get()) << "the document's panel watcher gives the running process";
  // The panel watcher is found under its document, while the manipulator watcher is found with a
  // null document.
  ASSERT_TRUE(vtEvent::Keeper_GetEventWatcher(nullptr, vtEvent::ManipulatorEvent, nullptr));
  host().Process3DPanelStep(Button(hlp22::pbEsc));
  // The test still holds the process here, so the watchers must be removed when the run ends, not
  // when the process object is destroyed.
  EXPECT_FALSE(vtEvent::Keeper_GetEventWatcher(nullptr, vtEvent::PropertyManagerEvent, document_));
  EXPECT_FALSE(vtEvent::Keeper_GetEventWatcher(nullptr, vtEvent::ManipulatorEvent, nullptr));
}

TEST_F(ProcessTest, EscapeEndsWithCancel) {
  // The returned pointer is dropped at once, and the process still runs because the framework
  // holds it.
  StartProcess();
  EXPECT_TRUE(host().Process3DPanelStep(Button(hlp22::pbEsc)));
  EXPECT_FALSE(host().IsProcess3DRunning());
  // Escape passes through the same closing steps as Enter but is logged as button 2 and ends with
  // result 2, the cancelled one.
  EXPECT_TRUE(InOrder(log_, {"OnButtonClick 2", "prepareEndExecute", "endExecute 2", "restart", "release"}));
}

TEST_F(ProcessTest, TheHostEndsItAsCancelledWithLibraryClose) {
  {
    // The shared pointer keeps the process readable after its end, so errorCodeAtEnd can be
    // checked. For the same reason the release entry is not expected until this block has let go
    // of the pointer.
    auto process = StartProcess();
    ASSERT_TRUE(process);
    host().CloseDocument(document_);
    EXPECT_FALSE(host().IsProcess3DRunning());
    EXPECT_EQ(process->errorCodeAtEnd, vtapi::etLibraryClose);
    EXPECT_TRUE(InOrder(log_, {"prepareEndExecute", "endExecute 2", "restart"}));
  }
  EXPECT_EQ(log_.back(), "release");
  EXPECT_EQ(host().Api().GetError()->GetCode(), 0) << "the code reads -4 only while the process ends";

  // Another command's process ends the running one the same way.
  document_ = host().CreateDocument(vtapi::vtDocumentAssembly, L"Второй");
  log_.clear();
  auto first = StartProcess();
  // Starting the second process ends the first with the same code as a closed document. Both
  // pointers are held, so the first can still be read, and the host goes on running the second.
  auto second = StartProcess();
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->errorCodeAtEnd, vtapi::etLibraryClose);
  EXPECT_TRUE(host().IsProcess3DRunning());
}

TEST_F(ProcessTest, EndedByTheHostInsideItsOwnCallbackItIsToldOnceTheCallReturns) {
  std::weak_ptr<TestProcess> running;
  {
    auto process = StartProcess();
    ASSERT_TRUE(process);
    running = process;
    // The hook runs inside the host's menu click and asks for the end from there. The check right
    // after the call shows that the end is put off, so the process is not taken down while its own
    // handler is still on the stack.
    process->onMenuClick = [this] {
      host().EndProcess3D();
      EXPECT_FALSE(Contains(log_, "prepareEndExecute")) << "not ended under the handler's feet";
    };
    // The click itself was delivered, so it returns true, and the pending end is carried out
    // before the call returns to the test.
    EXPECT_TRUE(host().ContextMenuClick(kMenuSecond));
    EXPECT_FALSE(host().IsProcess3DRunning());
    EXPECT_EQ(process->errorCodeAtEnd, vtapi::etLibraryClose);
  }
  EXPECT_TRUE(running.expired());
  EXPECT_TRUE(InOrder(log_, {"ContextMenuClick 502", "prepareEndExecute", "endExecute 2", "restart", "release"}));
  EXPECT_EQ(host().Api().GetError()->GetCode(), 0);
}

// The object filter and the menu state queries are handler calls too: ending the process in one
// ends it once the call returns, and nothing more is asked of the ended process.
TEST_F(ProcessTest, EndedByTheHostInsideItsFilterOrMenuStateItIsToldOnceTheCallReturns) {
  // In each case arm puts the ending action into one hook, trigger makes the host call that hook,
  // and stepNotTaken is the start of the log entry that would follow if the host went on.
  struct Case {
    const char* name;
    std::function<void(TestProcess&, std::function<void()>)> arm;
    std::function<bool(veltra::Host&)> trigger;
    const char* stepNotTaken;
  };
  const Case cases[] = {
      {"filter", [](TestProcess& p, std::function<void()> end) { p.onFilter = std::move(end); },
       [](veltra::Host& host) { return host.Pick({100, 45, 10}); }, "receiveMouseMove"},
      {"menu state", [](TestProcess& p, std::function<void()> end) { p.onMenuState = std::move(end); },
       [](veltra::Host& host) { return host.ContextMenuClick(kMenuSecond); }, "ContextMenuClick"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share the fixture's log, so entries of the earlier case would otherwise satisfy or
    // spoil the checks of the next.
    log_.clear();
    std::weak_ptr<TestProcess> running;
    {
      auto process = StartProcess();
      ASSERT_TRUE(process);
      running = process;
      // The counter does two jobs: it lets the first call alone request the end, and its final
      // value of 1 shows that the hook was not called again for the ended process.
      int ends = 0;
      c.arm(*process, [this, &ends] {
        if (ends++ == 0) host().EndProcess3D();
        EXPECT_FALSE(Contains(log_, "prepareEndExecute")) << "not ended under the handler's feet";
      });
      // Here the end comes before the step is delivered, so the pick or the click returns false. A
      // click that ends the process from its own handler returns true.
      EXPECT_FALSE(c.trigger(host()));
      EXPECT_FALSE(host().IsProcess3DRunning());
      EXPECT_EQ(ends, 1) << "the ended process is asked nothing more";
      EXPECT_EQ(process->errorCodeAtEnd, vtapi::etLibraryClose);
    }
    EXPECT_TRUE(running.expired());
    EXPECT_TRUE(InOrder(log_, {"prepareEndExecute", "endExecute 2", "release"}));
    // The steps are logged with their arguments, so the entries are compared by their beginning.
    EXPECT_FALSE(std::any_of(log_.begin(), log_.end(), [&](const std::string& entry) {
      return entry.rfind(c.stepNotTaken, 0) == 0;
    })) << "no step of the ended process";
  }
}

TEST_F(ProcessTest, ACommandStartedInsideTheRunningOnesCallbackEndsItAndRunsOn) {
  // Declared outside the block so that the second process, started inside the callback, is still
  // held when the first has been let go.
  std::shared_ptr<TestProcess> second;
  std::weak_ptr<TestProcess> first;
  {
    auto process = StartProcess();
    ASSERT_TRUE(process);
    first = process;
    // The new process starts while the first one's menu handler is running. The first must be told
    // of its end once the handler returns, and that late end must not stop the new one.
    process->onMenuClick = [&] { second = StartProcess(); };
    EXPECT_TRUE(host().ContextMenuClick(kMenuSecond));
    EXPECT_EQ(process->errorCodeAtEnd, vtapi::etLibraryClose);
  }
  // With the block's pointer gone nothing else holds the first process, although it was replaced
  // from inside its own call.
  EXPECT_TRUE(first.expired());
  ASSERT_TRUE(second);
  EXPECT_TRUE(host().IsProcess3DRunning()) << "the new command's process is the running one";
  EXPECT_TRUE(host().Process3DPanelStep(Button(hlp22::pbEsc)));
  EXPECT_FALSE(host().IsProcess3DRunning());
}

TEST_F(ProcessTest, AFailedStartLeavesNothingRunning) {
  // No document: init fails.
  auto manager = std::make_shared<TestMng>(vtapi::IVeltraDocument3DPtr(), configuration_);
  // Created on the stack, as init is expected to fail for want of a document before any question
  // of ownership arises.
  TestProcess withoutDocument(manager, log_);
  EXPECT_FALSE(withoutDocument.init());
  // Not held by a shared owner: the framework cannot keep it alive, so it does not start.
  TestProcess unowned(std::make_shared<TestMng>(vtapi::IVeltraDocument3DPtr(document_), configuration_), log_);
  // Init succeeds here because there is a document, so the refusal below comes from runProcess and
  // its need for a shared owner.
  ASSERT_TRUE(unowned.init());
  EXPECT_FALSE(unowned.runProcess());
  EXPECT_FALSE(host().IsProcess3DRunning());
  // A refused start must leave no trace: no panel handlers, no read of the configuration, and
  // neither of the two watchers.
  EXPECT_EQ(host().PanelHandlerCount(), 0);
  EXPECT_EQ(configuration_->reads, 0);
  EXPECT_FALSE(vtEvent::Keeper_GetEventWatcher(nullptr, vtEvent::ManipulatorEvent, nullptr));
  EXPECT_FALSE(vtEvent::Keeper_GetEventWatcher(nullptr, vtEvent::PropertyManagerEvent, document_));
}

TEST_F(ProcessTest, APickOnTheJointLineTakesTheEdge) {
  auto process = StartProcess();
  ASSERT_TRUE(process);
  ASSERT_TRUE(host().Pick({100, 45, 10}));
  // Asserted rather than expected, because the next check reads the first element.
  ASSERT_EQ(process->taken.size(), 1u);
  EXPECT_TRUE(vtapi::IsSameObject(process->taken[0], JointLine()));
  EXPECT_EQ(process->lastPressPick().point, MbCartPoint3D(100, 45, 10));
  EXPECT_TRUE(process->lastPressPick().valid);
  // Faces meet at this point as well as the edge. The edge comes first in the list, so a handler
  // that takes the front object gets the joint line.
  EXPECT_EQ(process->lastPressPick().objects.front(), JointLine()->GetId()) << "lower dimension first";
  EXPECT_NE(host().HighlightText(document_).find("set 101 edge " + std::to_string(JointLine()->GetId())),
            std::string::npos);

  // On a face alone (the middle of the base's top) the filter refuses everything.
  log_.clear();
  // The filter was asked about the face and refused it. The pick then returns false, and neither a
  // mouse message nor a placement change is sent.
  EXPECT_FALSE(host().Pick({100, 20, 10}));
  EXPECT_TRUE(Contains(log_, "FilterObject " + std::to_string(vtapi::vt3d_face)));
  EXPECT_TRUE(std::none_of(log_.begin(), log_.end(), [](const std::string& entry) {
    return entry.rfind("receiveMouse", 0) == 0 || entry.rfind("PlacementChange", 0) == 0;
  })) << "a pick nobody takes reaches no handler";
}

TEST_F(ProcessTest, AHotPointDragHandsOverTheDistanceAlongItsLine) {
  auto process = StartProcess();
  ASSERT_TRUE(process);
  EXPECT_NE(host().Process3DText().find("hot point 1 at 0 45 10 along 1 0 0"), std::string::npos);
  // Off the line the drag point counts by its projection onto the line.
  ASSERT_TRUE(host().DragHotPoint(1, {{30, 45, 10}, {50, 47, 12}}));
  // The line starts at 0 45 10 and runs along x. The second drag point, 50 47 12, is off by 2 in y
  // and in z, which adds nothing along x, so the value is 50 and the hot point is drawn back on
  // the line at 50 45 10.
  EXPECT_EQ(process->hotPointValues, (std::vector<double>{30, 50}));
  EXPECT_NE(host().Process3DText().find("hot point 1 at 50 45 10"), std::string::npos);
  EXPECT_NE(host().Process3DText().find("value edit 10412 shown value 50"), std::string::npos);

  // A value typed into the edit goes to the current hot point.
  ASSERT_TRUE(host().TypeHotPointValue(42));
  // Typing names no hot point. The value goes to the one dragged last, through the same handler as
  // a drag, so it joins the same list.
  EXPECT_EQ(process->hotPointValues.back(), 42);
  EXPECT_FALSE(host().DragHotPoint(7, {{1, 2, 3}})) << "no such hot point";
}

TEST_F(ProcessTest, ManipulatorDragsDeliverEachStepsIncrement) {
  auto process = StartProcess();
  ASSERT_TRUE(process);
  EXPECT_NE(host().Process3DText().find("manipulator 10411 shown active at 0 0 0 z 0 0 1 handles 1111001"),
            std::string::npos);
  // The drag is given as total angles of 10 and then 25 degrees, while the process receives the
  // change at each step: 10, then 25 - 10 = 15. A handler that adds them up arrives at 25 again.
  ASSERT_TRUE(host().DragManipulator(vtapi::vtMPRotateZ, {10, 25}));
  EXPECT_EQ(process->rotations, (std::vector<double>{10, 15}));
  EXPECT_FALSE(host().DragManipulator(vtapi::vtMPRotateY, {5})) << "a hidden handle cannot be dragged";
}

TEST_F(ProcessTest, AnOffsetPlaneArrivesThroughCreateTakeObject) {
  auto process = StartProcess();
  ASSERT_TRUE(process);
  vtapi::IModelObjectPtr object;
  // A true result means that the sub-process started. The object is still empty at this point and
  // reaches the process later as takeObject, so the caller must not use it straight away.
  ASSERT_TRUE(process->runTakeObjectProcess(vtapi::prCPlaneOffset, object));
  EXPECT_FALSE(object) << "the object comes when the user built it";
  // The running sub-process accepts the kind it was started for: a curve is refused while a plane
  // is awaited, and the refusal does not end it.
  EXPECT_FALSE(host().BuildTakeCurve({0, 0, 0}, {1, 0, 0})) << "a plane is being built";
  ASSERT_TRUE(host().BuildTakePlane(L"Плоскость XY", 20));
  ASSERT_TRUE(process->takeObject);
  MbPlacement3D placement;
  ASSERT_TRUE(vtapi::IModelGeometryPtr(process->takeObject)->GetPlacement(placement));
  // The plane is offset by 20 from XY, so its origin lies at height 20.
  EXPECT_EQ(placement.GetOrigin(), MbCartPoint3D(0, 0, 20));
  // The object handed over is the one the model holds under that id, not a separate copy.
  EXPECT_TRUE(vtapi::IsSameObject(Model()->FindObjectById(process->takeObject->GetId()), process->takeObject));
  EXPECT_FALSE(host().BuildTakePlane(L"Плоскость XY", 5)) << "the sub-process ended";

  // A second sub-process can follow in the same run, this time for a contour, and its curve
  // replaces the plane in takeObject.
  ASSERT_TRUE(process->runTakeObjectProcess(vtapi::prContour3D, object));
  ASSERT_TRUE(host().BuildTakeCurve({0, 0, 0}, {0, 0, 30}));
  EXPECT_EQ(vtapi::IVeltraAPIObjectPtr(process->takeObject)->GetObjectType(), vtapi::vt3d_curve3D);
}

TEST_F(ProcessTest, TheContextMenuShowsTheProcessesStates) {
  auto process = StartProcess();
  ASSERT_TRUE(process);
  EXPECT_EQ(host().ContextMenuText(), "context menu\n  501 \"Сбросить\" disabled\n  502 \"Манипулятор\"");
  EXPECT_FALSE(host().ContextMenuClick(kMenuFirst)) << "a disabled item cannot be clicked";
  ASSERT_TRUE(host().ContextMenuClick(kMenuSecond));
  // The click's handler turns the manipulator item on, and the next menu text shows the check
  // mark, so states are asked for again each time the menu is built.
  EXPECT_EQ(host().ContextMenuText(), "context menu\n  501 \"Сбросить\" disabled\n  502 \"Манипулятор\" checked");
}

TEST_F(ProcessTest, TheSelectionBeforeTheCommandGroupPicksAndThePlacement) {
  // The selection has to be made before the process starts, because the process takes over what is
  // selected at its start.
  vtapi::ISelectionManagerPtr(document_)->Select(vtapi::IVeltraAPIObjectPtr(JointLine()));
  auto process = StartProcess();
  ASSERT_TRUE(process);
  EXPECT_EQ(process->getHighlighter().GetSelectionCount(), 1);
  EXPECT_TRUE(vtapi::IsSameObject(process->getHighlighter().GetSelectedObjectByIndex(0), JointLine()));
  // The two joint lines arrive in a single call, logged with their count, rather than as two
  // separate picks.
  EXPECT_TRUE(host().PickGroup(JointLines()));
  EXPECT_TRUE(Contains(log_, "ProcessingGroupObjects 2"));
  vtapi::IRunningProcess3DPtr running = process->getAPIProcess();
  running->SetSelectionMode(vtapi::vtSelectionWhenNoNearestObject);
  running->SetPlacement(MbPlacement3D({1, 2, 3}, {0, 0, 1}, {1, 0, 0}));
  EXPECT_NE(host().Process3DText().find("selection-mode 2 placement 1 2 3"), std::string::npos)
      << host().Process3DText();
  // The count is taken just before clearing, and exactly one refresh must follow, so clearing the
  // highlights redraws the window once.
  const int refreshes = host().WindowRefreshes(document_);
  process->getHighlighter().UnHighlightAll();
  EXPECT_EQ(host().WindowRefreshes(document_), refreshes + 1);
}

TEST_F(ProcessTest, TheConfigurationIsReadAtTheStartAndWrittenOnlyAfterOk) {
  // The value differs from what the fixture set, so there is something that could be written.
  // Escape must still leave the write count at 0.
  configuration_->value = L"changed";
  auto cancelled = StartProcess();
  EXPECT_EQ(configuration_->reads, 1);
  host().Process3DPanelStep(Button(hlp22::pbEsc));
  EXPECT_EQ(configuration_->writes, 0);

  auto confirmed = StartProcess();
  // The counters belong to the fixture's configuration, which all the runs share, so they add up
  // over the test.
  EXPECT_EQ(configuration_->reads, 2);
  configuration_->value = L"confirmed";
  host().Process3DPanelStep(Button(hlp22::pbEnter));
  EXPECT_EQ(configuration_->writes, 1);

  // The value in memory is wiped before the third start. Getting "confirmed" back therefore proves
  // that it was read from what the confirmed run stored.
  configuration_->value.clear();
  auto again = StartProcess();
  EXPECT_EQ(configuration_->value, L"confirmed") << "the next run reads what the confirmed one wrote";
}

}  // namespace
}  // namespace seamline::test

namespace seamline::test {
namespace {

TEST_F(ProcessTest, ScenarioStepsDriveTheRunningProcess) {
  auto process = StartProcess();
  ASSERT_TRUE(process);
  std::ostringstream out;
  veltra::Scenario scenario(host(), out);
  // Each line of text is one step, the same actions the other tests send by direct calls. The
  // process step comes twice, before and after Enter, to show the running state and then its
  // absence.
  EXPECT_TRUE(scenario.RunText(
      "pick 100 45 10\n"
      "highlights\n"
      "value 100 12\n"
      "drag-hot-point 1 30 45 10 40 45 10\n"
      "drag-manipulator rotate-z 10 25\n"
      "context-menu\n"
      "menu-click 502\n"
      "process\n"
      "enter\n"
      "process\n"));
  const std::string text = out.str();
  // The output repeats each step after "> " and indents its answer by two spaces, so the expected
  // texts join a step with its result across line breaks.
  EXPECT_NE(text.find("> pick 100 45 10\n  taken\n> highlights\n  set 101 edge"), std::string::npos) << text;
  EXPECT_NE(text.find("  context menu\n    501 \"Сбросить\" disabled\n    502 \"Манипулятор\"\n"), std::string::npos)
      << text;
  EXPECT_NE(text.find("  process \"Тестовый процесс\" running"), std::string::npos) << text;
  EXPECT_NE(text.find("    hot point 1 at 40 45 10 along 1 0 0"), std::string::npos) << text;
  EXPECT_NE(text.find("> process\n  (none)"), std::string::npos) << "Enter ended it: " << text;
  // The two drag points at x 30 and 40 give the distances 30 and 40 along the hot point's line.
  // The manipulator's totals of 10 and 25 come through as increments of 10 and 15.
  EXPECT_EQ(process->hotPointValues, (std::vector<double>{30, 40}));
  EXPECT_EQ(process->rotations, (std::vector<double>{10, 15}));
  EXPECT_TRUE(Contains(log_, "OnChangeControlValue 100 12"));
  EXPECT_TRUE(InOrder(log_, {"ContextMenuClick 502", "OnButtonClick 1", "endExecute 0", "restart"}));
}

}  // namespace
}  // namespace seamline::test

namespace seamline::test {
namespace {

// Pixels of the picture in that colour.
int CountPixels(const std::filesystem::path& file, const QColor& color) {
  // A picture that cannot be loaded has no size and gives a count of 0. The check for zero pixels
  // therefore rests on the picture having been made, which the caller asserts first.
  const QImage image(QString::fromStdString(file.string()));
  int count = 0;
  // Each comparison adds 1 or 0, and the match is exact, so blended pixels at the rim of a line
  // are not counted.
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == color;
  return count;
}

TEST_F(ProcessTest, TheHighlightedEdgeIsDrawnInItsSetsColour) {
  auto process = StartProcess();
  ASSERT_TRUE(process && host().Pick({100, 45, 10}));
  const auto file = root_ / "highlight.png";
  std::wstring error;
  const QColor setColour(220, 30, 160);  // colour set 101
  ASSERT_TRUE(host().PictureModel(document_, file, {}, error)) << vtapi::WideToUtf8(error);
  // The limit is a rough one: the edge must be visibly drawn in the colour, while the exact number
  // of pixels depends on the view.
  EXPECT_GT(CountPixels(file, setColour), 100);
  // The same file is drawn again without the highlight. A count of 0 now shows that nothing else
  // in the picture has this colour, so the earlier pixels came from the highlighted edge.
  process->getHighlighter().UnHighlightAll();
  ASSERT_TRUE(host().PictureModel(document_, file, {}, error));
  EXPECT_EQ(CountPixels(file, setColour), 0);
}

}  // namespace
}  // namespace seamline::test
