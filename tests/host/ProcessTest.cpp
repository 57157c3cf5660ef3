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
  EXPECT_EQ(list->GetStrValue(), L"b");
  EXPECT_EQ(host().Transcript(), (std::vector<std::string>{"  [panel] context menu -3", "  [panel] no control 8 to use"}));
}

}  // namespace
}  // namespace seamline::test
