// A scenario drives a test command's panel with the user's steps.
#include <sstream>

#include "ProcessFixture.h"
#include "veltra/Scenario.h"

namespace seamline::test {
namespace {

using PanelScenarioTest = ProcessTest;

// Queues a user's steps as a scenario, then runs command 206, whose panel receives them one after
// another. The test command logs what reaches it, while refusals and the printed panel go to the
// host's transcript. The steps have to be queued before Run, which returns only when the command
// has ended, here through the final escape.
TEST_F(PanelScenarioTest, StepsReachTheCommandAndPrintThePanel) {
  host().CreateDocument(vtapi::vtDocumentDrawing);
  Provide(slCommandObject::ConnectSoldering, [](TestCommand& command) {
    command.tabs = [](TestCommand& self) {
      if (!self.CreateTab(30157, true)) return false;
      vtapi::IPropertyListPtr list = self.CreateListStr(30212);
      for (const wchar_t* text : {L"С1", L"С2"}) list->AddStrItem(text);
      self.CreateCheckBox(30174, false, vtapi::vtCheckBoxDefault);
      self.CreateEditReal(30203, 1, 0, 10);
      return true;
    };
    command.onClick = [](TestCommand& self, int32_t id) {
      // Only the help button, "button 8" in the scenario, sets the cursor text; the other click
      // that arrives, the escape, has to leave it alone.
      if (id != vtapi::vtSpecButtonHelp) return;
      self.m_process->SetCursorText(L"подсказка");
      self.m_process->RefreshCursorText();
    };
  });
  std::ostringstream out;
  veltra::Scenario scenario(host(), out);
  ASSERT_TRUE(scenario.RunText("move 5 6\n"
                               "click 10 20\n"
                               "value 30212 С2\n"
                               "value 30174 1\n"
                               "value 30203 2.5\n"
                               "value 30203 много\n"
                               "control 30203 31001\n"
                               "select 30212 0\n"
                               "menu 30212 42001\n"
                               "enter\n"
                               "button 8\n"
                               "print\n"
                               "escape\n"));
  Run(206);
  // What is absent counts too: the refused text "много" brings no second "value 30203", and the
  // disabled Enter no click. The select and menu steps leave no entry either.
  EXPECT_EQ(log.steps, (std::vector<std::string>{"init", "tabs", "execute", "move 5,6", "click at 10,20",
                                                 "value 30212", "value 30174", "value 30203",
                                                 "command 30203 31001", "click 8", "click 2", "save", "delete",
                                                 "destroyed"}));
  // The test command keeps Enter disabled: the host does not let it be pressed.
  ASSERT_EQ(host().Transcript().size(), 3u);
  EXPECT_EQ(host().Transcript()[0], "  [panel] control 30203 refuses \"много\"");
  EXPECT_EQ(host().Transcript()[1], "  [panel] button 1 is disabled");
  const std::string& panel = host().Transcript()[2];
  // The star marks the current item: "value 30212 С2" chose the second one, and "select 30212 0"
  // then went back to the first.
  EXPECT_NE(panel.find("list-text 30212 \"" + ToUtf8(Text(30212)) + "\" value=\"С1\" read-only state=3 items=[*\"С1\", \"С2\"]"),
            std::string::npos)
      << panel;
  EXPECT_NE(panel.find("check-box 30174 \"" + ToUtf8(Text(30174)) + "\" checked"), std::string::npos) << panel;
  // The number entered before the refused text is kept.
  EXPECT_NE(panel.find("value=2.5"), std::string::npos) << panel;
  EXPECT_NE(panel.find("  cursor \"подсказка\""), std::string::npos) << panel;
  // The cursor text outlives the command that set it.
  EXPECT_EQ(host().CursorText(), L"подсказка");
}

}  // namespace
}  // namespace seamline::test
