// Interactive processes run synchronously: the host plays the user's events into the
// library's handlers and returns when the library stops the process or the events end.
#include "HostFixture.h"

#include <algorithm>
#include <functional>
#include <sstream>
#include <utility>

namespace seamline::test {
namespace {

using ProcessTest = HostTest;
using Kind = veltra::ProcessEvent::Kind;

// Queues events on the host, runs a process and checks which handlers were called and in what
// order. Run takes the events in turn, hands each to the handlers registered on the process or its
// parameters, and returns when a handler stops the process or the queue is empty, so the events
// have to be queued before it. The queue belongs to the host and outlives a run. The later tests
// queue movements that are held until a handler makes a host call that processes input, or until
// that handler returns.
TEST_F(ProcessTest, RunPlaysQueuedEventsUntilTheLibraryStops) {
  vtapi::IVeltraDocument2DPtr document = host().CreateDocument(vtapi::vtDocumentDrawing);
  vtapi::IProcess2DPtr process2D = document->NewProcess(vtapi::vtProcess2DCursor);
  vtapi::IProcessPtr process = process2D;
  vtapi::IProcessParamPtr parameters = host().Api().NewProcessParam();
  ASSERT_TRUE(process && parameters);

  std::vector<std::string> seen;
  parameters->GetEvents()->AddButtonClickHandler(L"owner", [&](int32_t id) {
    seen.push_back("button " + std::to_string(id));
    if (id == 2) process->Stop();
    return true;
  });
  process2D->GetProcess2DEvents()->AddPlacementChangedHandler(L"owner", [&](double x, double y, double, bool) {
    seen.push_back("placement " + std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y)));
    return true;
  });
  host().QueueProcessEvent({Kind::Placement, 10, 20, 0, false, 0, 0, {}});
  host().QueueProcessEvent({Kind::ButtonClick, 0, 0, 0, false, 1, 0, {}});
  host().QueueProcessEvent({Kind::ButtonClick, 0, 0, 0, false, 2, 0, {}});
  host().QueueProcessEvent({Kind::ButtonClick, 0, 0, 0, false, 3, 0, {}});
  parameters->SetCaption(L"Обозначение");
  EXPECT_TRUE(process->Run(parameters));
  EXPECT_EQ(seen, (std::vector<std::string>{"placement 10,20", "button 1", "button 2"}));
  EXPECT_EQ(host().ProcessesRun(), std::vector<std::wstring>{L"Обозначение"});

  // The event left over goes to the next process; removed handlers are not called.
  parameters->GetEvents()->RemoveAllHandlers(L"owner");
  seen.clear();
  EXPECT_TRUE(process->Run(parameters));
  EXPECT_TRUE(seen.empty());
}

TEST_F(ProcessTest, PanelEventsReachTheirHandlersWithTheControl) {
  vtapi::IVeltraDocument2DPtr document = host().CreateDocument(vtapi::vtDocumentDrawing);
  vtapi::IProcessPtr process = document->NewProcess(vtapi::vtProcess2DCursor);
  vtapi::IProcessParamPtr parameters = host().Api().NewProcessParam();
  vtapi::IPropertyControlsPtr controls = parameters->GetPropertyTabs()->Add(L"Вкладка")->GetControls();
  vtapi::IPropertyListPtr list = controls->Add(vtapi::vtControlListStr);
  // Events name a control by this id: 7 finds the list, while 8 below finds nothing and ends as a
  // transcript line instead of a handler call.
  list->SetId(7);
  list->AddStrItem(L"a");
  list->AddStrItem(L"b");
  std::vector<std::string> seen;
  auto events = parameters->GetEvents();
  events->AddSelectItemHandler(L"owner", [&](const vtapi::IPropertyControlPtr& control, int32_t index, bool select) {
    seen.push_back("select " + std::to_string(control->GetId()) + " " + std::to_string(index) + " " +
                   std::to_string(select));
  });
  events->AddUserMenuCommandHandler(L"owner", [&](const vtapi::IPropertyControlPtr& control, int32_t item) {
    seen.push_back("menu " + std::to_string(control->GetId()) + " " + std::to_string(item));
  });
  events->AddGetContextMenuTypeHandler(L"owner", [&](int32_t, int32_t) { return vtapi::vtProcessContextPanel; });
  host().QueueProcessEvent({Kind::SelectItem, 0, 0, 0, false, 7, 1, {}});
  host().QueueProcessEvent({Kind::UserMenuCommand, 0, 0, 0, false, 7, 42001, {}});
  host().QueueProcessEvent({Kind::ContextMenu, 3, 4, 0, false, 0, 0, {}});
  host().QueueProcessEvent({Kind::UserMenuCommand, 0, 0, 0, false, 8, 42001, {}});  // no such control
  EXPECT_TRUE(process->Run(parameters));
  EXPECT_EQ(seen, (std::vector<std::string>{"select 7 1 1", "menu 7 42001"}));
  // The event changes the control as well as calling the handler: index 1 of "a", "b" is "b".
  EXPECT_EQ(list->GetStrValue(), L"b");
  EXPECT_EQ(host().Transcript(), (std::vector<std::string>{"  [panel] context menu -3", "  [panel] no control 8 to use"}));
}

// ---------------------------------------------------------------- a movement while one is handled

// A 2D process whose placement handler writes down where it enters and leaves and, in the
// first placement it handles (or in every one), makes the host call the test gives.
class NestedMovementTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    document_ = host().CreateDocument(vtapi::vtDocumentDrawing);
    vtapi::IProcess2DPtr process2D = vtapi::IVeltraDocument2DPtr(document_)->NewProcess(vtapi::vtProcess2DCursor);
    process_ = process2D;
    parameters_ = host().Api().NewProcessParam();
    // The lambda captures this and reads call_, first_ and everyLevel_ at each event, so a test
    // may set them after SetUp.
    process2D->GetProcess2DEvents()->AddPlacementChangedHandler(L"owner", [this](double x, double y, double, bool dynamic) {
      const std::string at = Point(x, y) + (dynamic ? "" : " click");
      seen_.push_back("enter " + at);
      // std::exchange clears first_ before call_ runs, because call_ can enter this handler again
      // and a flag still set would make the nested entry call too. With everyLevel_ the nesting
      // ends when no held movement is left.
      if (std::exchange(first_, false) || everyLevel_) call_();
      seen_.push_back("leave " + at);
      return true;
    });
  }
  // Default stream formatting gives "10" for 10.0 and keeps "19.75", where std::to_string would
  // print six decimals.
  static std::string Point(double x, double y) {
    std::ostringstream text;
    text << x << "," << y;
    return text.str();
  }
  void UpdateALine() {
    vtapi::IVeltraDocument2DPtr drawing = document_;
    vtapi::IDrawingContainerPtr view = drawing->GetViewsAndLayersManager()->GetViews()->GetActiveView();
    vtapi::IDrawingObjectPtr(view->GetLineSegments()->Add(0))->Update();
  }
  void Run() {
    process_->SetOption(1, true);  // a setting, so that the run goes to the transcript
    EXPECT_TRUE(process_->Run(parameters_));
  }
  // A placement that is not dynamic is what the handler records with " click".
  void Placement(double x, double y, bool dynamic = true) {
    host().QueueProcessEvent({Kind::Placement, x, y, 0, dynamic, 0, 0, {}});
  }
  // The movement is held for the event queued before it. It is passed with dynamic false, yet the
  // handler sees it as dynamic: the expected lists show "enter 30,40" without " click".
  void MoveWhileHandled(double x, double y) {
    host().QueueProcessEvent({Kind::MoveWhileHandled, x, y, 0, false, 0, 0, {}});
  }

  vtapi::IVeltraDocumentPtr document_;
  vtapi::IProcessPtr process_;
  vtapi::IProcessParamPtr parameters_;
  // A lambda that does nothing, not an empty function: the first placement calls call_ even in a
  // test that sets none, and an empty std::function would throw.
  std::function<void()> call_ = [] {};
  bool first_ = true;
  bool everyLevel_ = false;
  std::vector<std::string> seen_;
};

TEST_F(NestedMovementTest, AHostCallThatProcessesInputDeliversTheHeldMovementInsideTheHandler) {
  // The nested pair stands between the click's own enter and leave, which shows that it was
  // delivered inside the handler.
  const std::vector<std::string> nested = {"enter 10,20 click", "enter 30,40", "leave 30,40", "leave 10,20 click"};
  struct Case {
    std::string call;
    std::function<void()> make;
    std::vector<std::string> seen;
  };
  const std::vector<Case> cases = {
      {"object update", [this] { UpdateALine(); }, nested},
      {"cursor tip", [this] { process_->RefreshCursorText(); }, nested},
      {"window redraw", [this] { vtapi::IDocumentFrameEventsPtr(document_->GetDocumentFrame())->RefreshWindow(); },
       nested},
      // The cursor moved by the handler: the held movement first, the move it gives afterwards.
      {"cursor move", [this] { vtapi::IApplicationInterfacePtr::Query(&host().Api())->MoveCursor(0, 1); },
       {"enter 10,20 click", "enter 30,40", "leave 30,40", "leave 10,20 click", "enter 10,19.75", "leave 10,19.75"}},
  };
  const std::string line = "  [process] movement to 30 40 arrives while the one before is handled";
  for (const Case& c : cases) {
    seen_.clear();
    // The click uses this up, so neither the nested movement nor the cursor's own move to 10,19.75
    // makes the call again. Without the reset the later cases would make no call at all.
    first_ = true;
    call_ = c.make;
    // The transcript goes on growing through the cases, so each case checks for one line more than
    // it found.
    const auto lines = std::ranges::count(host().Transcript(), line);
    Placement(10, 20, false);
    MoveWhileHandled(30, 40);
    Run();
    EXPECT_EQ(seen_, c.seen) << c.call;
    EXPECT_EQ(std::ranges::count(host().Transcript(), line), lines + 1) << c.call;
  }
  // The host notes the depth of each nested delivery; four cases, one level deep each, give {1, 1,
  // 1, 1}.
  EXPECT_EQ(host().NestedMovements(), std::vector<int>(cases.size(), 1));
}

// call_ stays the lambda that does nothing, so no input is processed inside the handler and 30,40
// arrives after 10,20 has left.
TEST_F(NestedMovementTest, WithoutSuchACallTheHeldMovementFollowsAsAnOrdinaryOne) {
  Placement(10, 20);
  MoveWhileHandled(30, 40);
  host().QueueProcessEvent({Kind::ButtonClick, 0, 0, 0, false, 1, 0, {}});
  MoveWhileHandled(50, 60);  // nothing is handled when it comes: a movement of its own
  Run();
  EXPECT_EQ(seen_, (std::vector<std::string>{"enter 10,20", "leave 10,20", "enter 30,40", "leave 30,40", "enter 50,60",
                                             "leave 50,60"}));
  EXPECT_TRUE(host().NestedMovements().empty());
}

// Each entry updates a line. Handling 10,20 lets in 30,40 at depth 1, and handling that lets in
// 50,60 at depth 2. The update made for 50,60 finds no held movement, since 70,80 is an ordinary
// event, so the three leave in reverse order before 70,80 enters.
TEST_F(NestedMovementTest, AMovementHeldWhileTheNestedOneIsHandledArrivesOneLevelDeeper) {
  everyLevel_ = true;
  call_ = [this] { UpdateALine(); };
  Placement(10, 20);
  MoveWhileHandled(30, 40);
  MoveWhileHandled(50, 60);
  Placement(70, 80);  // queued after them: an ordinary event again
  Run();
  EXPECT_EQ(seen_, (std::vector<std::string>{"enter 10,20", "enter 30,40", "enter 50,60", "leave 50,60", "leave 30,40",
                                             "leave 10,20", "enter 70,80", "leave 70,80"}));
  EXPECT_EQ(host().NestedMovements(), (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace seamline::test
