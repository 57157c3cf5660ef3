// The toolkit's forms of edits, lists, check boxes and buttons, made by the test process and
// used by the user through the emulated host.
#include <algorithm>
#include <sstream>

#include "TestProcess.h"
#include "veltra/Scenario.h"

namespace seamline::test {
namespace {

// Builds property controls in a test process and checks them from two sides: through the toolkit's
// interfaces and through the text and panel steps of the emulated host. Each test starts its own
// process and stops if none comes back, since the later steps go through it. Input goes in with
// Process3DPanelStep, and whether it was taken is read from the OnChangeControlValue entries in
// log_. The last test turns to the highlighter's colour sets and the process hint.
TEST_F(ProcessTest, EachFormMakesItsKindOfControlAsAsked) {
  std::shared_ptr<TestProcess> process = StartProcess();
  ASSERT_TRUE(process);
  // The parts are searched for one by one, so a row fixes the kind, id and values but not the
  // title between them. The space after the id keeps 110 from matching a longer number.
  struct Shown {
    int32_t id;
    std::vector<std::string> parts;
  };
  const Shown shown[] = {
      {kIntEdit, {"edit-int 110 ", "value=0 range=0..2147483647"}},
      {kObjectEdit, {"edit-check 111 ", "check-part=\"Определять автоматически\" unchecked"}},
      {kPrecisionList, {"list-int 112 ", "items=[\"0\", \"1\", \"2\", \"3\", \"4\", \"5\", \"6\", \"7\", \"8\", \"9\", \"10\"]"}},
      {kUnitsList, {"list-text 113 ", "items=[\"мм\", \"см\"]"}},
      {kSwitchBox, {"check-box 114 ", "checked style=1"}},
      {kMethodButtons,
       {"multi-button 115 ", "caption-shown", "type=2",
        "button 116(glyph 57384 font \"TestIcons\" tip \"По рёбрам\" checked)",
        "button 117(glyph 57385 font \"TestIcons\" tip \"По граням\")"}},
      {kAccuracyEdit, {"edit-real 118 ", "range=-1e-10..100"}},
  };
  for (const Shown& control : shown)
    for (const std::string& part : control.parts)
      EXPECT_TRUE(Shows(host().ControlText(control.id), part)) << host().ControlText(control.id);
  EXPECT_FALSE(Shows(host().ControlText(kEditControl), "check-part")) << "an edit of another kind has no check part";

  hlp22::ProcessTool& tool = process->getProcessTool();
  // Taken in full, 0..2147483647 would be 2147483648 items, one more than a signed 32-bit count
  // can hold. The list comes back empty rather than cut short.
  EXPECT_EQ(tool.createList(vtapi::vtControlListInt, 0, 2147483647)->GetItemCount(), 0)
      << "too long a span gives no items";
  EXPECT_EQ(tool.createList(vtapi::vtControlListReal, 0.5, 3)->GetItemCount(), 3) << "1, 2 and 3";
  // Converting the pointer to another interface asks the control for it and gives an empty pointer
  // when the control lacks it, so the two checks together tell the kind.
  vtapi::IPropertyControlPtr number = tool.getPropertyControl(kIntEdit);
  EXPECT_TRUE(vtapi::IPropertyEditPtr(number));
  EXPECT_FALSE(vtapi::IPropertyListPtr(number)) << "an integer edit is an edit, not a list";
}

TEST_F(ProcessTest, TypedValuesStayWithinWhatTheEditTakes) {
  std::shared_ptr<TestProcess> process = StartProcess();
  ASSERT_TRUE(process);
  struct Typed {
    int32_t id;
    const wchar_t* value;
    bool taken;
    const char* why;
  };
  // The order matters for 110 and 118: a good value comes first and bad ones follow, so the values
  // read at the end show whether a refusal changed anything. 2147483648 is one past the largest
  // 32-bit integer.
  const Typed typed[] = {
      {kIntEdit, L"12", true, "a whole number in range"},
      {kIntEdit, L"2.5", false, "not a whole number"},
      {kIntEdit, L"-1", false, "below the range"},
      {kIntEdit, L"2147483648", false, "beyond the integers"},
      {kAccuracyEdit, L"0.5", true, "inside the limits"},
      {kAccuracyEdit, L"150", false, "above the limits"},
      {kReadOnlyEdit, L"3", false, "a read-only edit"},
      {kPrecisionList, L"7", true, "an item of the list"},
      {kUnitsList, L"см", true, "an item of the text list"},
  };
  for (const Typed& step : typed) {
    const std::string entry = "OnChangeControlValue " + std::to_string(step.id);
    // The log keeps growing over the steps and four rows share id 110, so the count is compared
    // with the one just before the step.
    const size_t before = Count(log_, entry);
    host().Process3DPanelStep(ControlValue(step.id, step.value));
    EXPECT_EQ(Count(log_, entry), before + (step.taken ? 1 : 0)) << step.why;
  }
  hlp22::ProcessTool& tool = process->getProcessTool();
  EXPECT_EQ(vtapi::IPropertyEditPtr(tool.getPropertyControl(kIntEdit))->GetValue(), 12) << "the refused kept 12";
  EXPECT_EQ(vtapi::IPropertyEditPtr(tool.getPropertyControl(kAccuracyEdit))->GetValue(), 0.5);
  EXPECT_EQ(vtapi::IPropertyEditPtr(tool.getPropertyControl(kReadOnlyEdit))->GetValue(), 0);
  // The items start at 0, so the item "7" also has index 7.
  EXPECT_EQ(vtapi::IPropertyListPtr(tool.getPropertyControl(kPrecisionList))->GetCurrentIndex(), 7);
  EXPECT_EQ(vtapi::IPropertyListPtr(tool.getPropertyControl(kUnitsList))->GetCurrentIndex(), 1);

  std::ostringstream out;
  veltra::Scenario scenario(host(), out);
  // The scenario runs on the same host, so the 12 typed earlier is still there. RunText gives true
  // although -5 is refused: the refusal is reported in the output and does not fail the run.
  EXPECT_TRUE(scenario.RunText("value 110 -5\nprint\n"));
  EXPECT_TRUE(Shows(out.str(), "control 110 refuses \"-5\"")) << out.str();
  EXPECT_TRUE(Shows(out.str(), "edit-int 110 \"\" value=12")) << out.str();
}

TEST_F(ProcessTest, ButtonsAndVisibilityByIdThroughTheToolkit) {
  std::shared_ptr<TestProcess> process = StartProcess();
  ASSERT_TRUE(process);
  hlp22::ProcessTool& tool = process->getProcessTool();
  vtapi::IPropertyMultiButtonPtr methods = tool.getPropertyControl(kMethodButtons);
  EXPECT_FALSE(tool.addButton(methods, kFirstMethod, 0xE030, L"", false, true)) << "one button per id";
  EXPECT_FALSE(tool.addButton(tool.getPropertyControl(kIntEdit), 5, 0, L"", false, true)) << "an edit has no buttons";
  // The last two arguments are the pressed and the enabled state, so true and false give "checked
  // disabled". Adding a pressed button releases kFirstMethod.
  tool.addButton(methods, 120, 0xE030, L"", true, false);
  EXPECT_TRUE(methods->IsButtonChecked(120));
  EXPECT_FALSE(methods->IsButtonChecked(kFirstMethod)) << "of radio buttons one is pressed";
  // The host writes the glyph in decimal: 0xE030 is 57392.
  EXPECT_TRUE(Shows(host().ControlText(kMethodButtons), "button 120(glyph 57392 tip \"\" checked disabled)"))
      << host().ControlText(kMethodButtons);

  vtapi::IPropertyEditListPtr list = tool.getPropertyControl(kCheckList);
  EXPECT_TRUE(tool.addButton(list->GetToolBar(), 4, 0, L"", false, false));
  EXPECT_TRUE(Shows(host().ControlText(kCheckList), "tool-bar: 2(glyph 0 tip \"\") 4(glyph 0 tip \"\" disabled)"))
      << host().ControlText(kCheckList);

  EXPECT_TRUE(tool.setControlVisible(kUnitsList, false));
  EXPECT_TRUE(Shows(host().ControlText(kUnitsList), "list-text 113 \"\" hidden"));
  const size_t before = Count(log_, "OnChangeControlValue 113");
  // The same text is accepted in the test of typed values while the list is visible, so hiding is
  // what stops it here.
  host().Process3DPanelStep(ControlValue(kUnitsList, L"см"));
  EXPECT_EQ(Count(log_, "OnChangeControlValue 113"), before) << "a hidden control takes nothing";
  EXPECT_TRUE(tool.setControlVisible(kUnitsList, true));
  EXPECT_FALSE(tool.setControlVisible(999, false)) << "no such control";
}

TEST_F(ProcessTest, ChoosingAndUnchoosingByColourSetAndTheProcessHint) {
  std::shared_ptr<TestProcess> process = StartProcess();
  ASSERT_TRUE(process);
  const auto lines = JointLines();
  ASSERT_GE(lines.size(), 2u);
  hlp22::Highlighter& highlighter = process->getHighlighter();
  highlighter.ChooseObject(lines[0], vtapi::vtChMLevel1Color1);
  highlighter.ChooseObject(lines[1], vtapi::vtChMLevel2Color1);
  highlighter.UnChooseAll(vtapi::vtChMLevel1Color1);
  const std::string left = host().HighlightText(document_);
  // The space after "set 1" is needed: without it the search would also hit "set 101", which must
  // still be there.
  EXPECT_FALSE(Shows(left, "set 1 ")) << left;
  EXPECT_TRUE(Shows(left, "set 101 edge " + std::to_string(lines[1]->GetId()))) << left;
  highlighter.UnChooseAll(vtapi::vtChMAllColors);
  EXPECT_TRUE(host().HighlightText(document_).empty());

  EXPECT_FALSE(Shows(host().Process3DText(), "prompt")) << "no hint until the process shows it";
  process->SetProcessHint();
  EXPECT_TRUE(Shows(host().Process3DText(), "prompt \"Укажите ребро\"")) << host().Process3DText();
}

}  // namespace
}  // namespace seamline::test
