// Interactive processes run synchronously: the host plays the user's events into the
// library's handlers and returns when the library stops the process or the events end.
#include "HostFixture.h"

namespace seamline::test {
namespace {

using ProcessTest = HostTest;
using Kind = veltra::ProcessEvent::Kind;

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
  host().QueueProcessEvent({Kind::Placement, 10, 20});
  host().QueueProcessEvent({Kind::ButtonClick, 0, 0, 0, false, 1});
  host().QueueProcessEvent({Kind::ButtonClick, 0, 0, 0, false, 2});
  host().QueueProcessEvent({Kind::ButtonClick, 0, 0, 0, false, 3});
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

}  // namespace
}  // namespace seamline::test
