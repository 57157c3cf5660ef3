// Panel kinds the toolkit makes, read back through the host's panel text and the library's side.
#include <algorithm>
#include <sstream>

#include "TestProcess.h"
#include "veltra/Scenario.h"

namespace seamline::test {
namespace {

// Compares whole entries, so the expected text must carry the arguments too. Checks that care
// about the start of an entry alone use a prefix test or a count instead.
bool Logged(const std::vector<std::string>& log, const std::string& entry) {
  return std::find(log.begin(), log.end(), entry) != log.end();
}

TEST_F(ProcessTest, ColourControlShowsItsColourAndHandsTheUsersColourToTheLibrary) {
  std::shared_ptr<TestProcess> process = StartProcess();
  ASSERT_TRUE(host().IsProcess3DRunning());
  EXPECT_NE(host().ControlText(kColorControl).find("colour 101"), std::string::npos)
      << host().ControlText(kColorControl);
  // The control keeps the colour as the libraries store it (0x00BBGGRR) and shows it as #RRGGBB.
  EXPECT_NE(host().ControlText(kColorControl).find("colour=#FF8000"), std::string::npos);

  // The text gives red 00, green 80 and blue FF, and lower-case digits are accepted. Stored with
  // blue in the high byte, that is 0xFF8000, or 16744448 in decimal, which is the number the
  // handler logs.
  host().Process3DPanelStep(ControlValue(kColorControl, L"#0080ff"));
  EXPECT_TRUE(Logged(log_, "OnChangeControlValue 101 16744448"));
  vtapi::IPropertyColorPtr color = process->getProcessTool().getPropertyControl(kColorControl);
  ASSERT_TRUE(color);
  EXPECT_EQ(color->GetColor(), 0xFF8000u);

  // Each value breaks the form in one way: no hash sign, five digits, seven digits, and letters
  // that are not hexadecimal. The control must go on showing the last good colour, #0080FF.
  for (const wchar_t* refused : {L"FF8000", L"#12345", L"#1234567", L"#GG0000"}) {
    host().Process3DPanelStep(ControlValue(kColorControl, refused));
    EXPECT_NE(host().ControlText(kColorControl).find("colour=#0080FF"), std::string::npos)
        << "a malformed colour leaves the control as it was";
  }
  // Counting over the whole log shows that the four refused values did not reach the handler
  // either: the one entry is from the accepted colour. Finding the prefix at position 0 means the
  // entry starts with it.
  EXPECT_EQ(std::count_if(log_.begin(), log_.end(),
                          [](const std::string& entry) { return entry.rfind("OnChangeControlValue 101", 0) == 0; }),
            1);
}

TEST_F(ProcessTest, LineStyleListShowsTheSelectedCurveStyleAndRefusesOthers) {
  std::shared_ptr<TestProcess> process = StartProcess();
  ASSERT_TRUE(host().IsProcess3DRunning());
  EXPECT_NE(host().ControlText(kStyleControl).find("line-style 102"), std::string::npos)
      << host().ControlText(kStyleControl);
  EXPECT_NE(host().ControlText(kStyleControl).find("curve-style=1"), std::string::npos);

  // The style travels as text and reaches the handler as a number. The control is then read back
  // through its own interface, so the stored value is checked as well as the notice.
  host().Process3DPanelStep(ControlValue(kStyleControl, L"3"));
  EXPECT_TRUE(Logged(log_, "OnChangeControlValue 102 3"));
  vtapi::IPropertyLineStyleListPtr style = process->getProcessTool().getPropertyControl(kStyleControl);
  ASSERT_TRUE(style);
  EXPECT_EQ(style->GetCurveStyle(), 3);

  // Zero, a negative number, a text that is no number and a style number far too large are all
  // refused, which the later reads of style 3 confirm.
  for (const wchar_t* refused : {L"0", L"-2", L"x", L"1234567"})
    host().Process3DPanelStep(ControlValue(kStyleControl, refused));
  // The library's own setter keeps the same lower limit as the panel: the call is ignored and the
  // earlier style stays.
  style->SetCurveStyle(0);
  EXPECT_EQ(style->GetCurveStyle(), 3) << "no style below 1";
  EXPECT_NE(host().ControlText(kStyleControl).find("curve-style=3"), std::string::npos);
}

// Makes a step aimed at one line of a list or one row of a grid. The index travels in buttonId.
// The value is "1" or "0" for a check mark, "add" to extend the selection, and empty for a plain
// click.
veltra::ProcessEvent LineStep(veltra::ProcessEvent::Kind kind, int32_t id, int32_t line, const std::wstring& value) {
  veltra::ProcessEvent event;
  event.kind = kind;
  event.id = id;
  event.buttonId = line;
  event.value = value;
  return event;
}

TEST_F(ProcessTest, GridCellsTakeTheUsersEditsExceptReadOnlyAndHeaderCells) {
  std::shared_ptr<TestProcess> process = StartProcess();
  ASSERT_TRUE(process);
  vtapi::IPropertyGridPtr grid = process->getProcessTool().getPropertyControl(kGridControl);
  ASSERT_TRUE(grid);
  EXPECT_TRUE(grid->IsCellReadOnly(1, 0));
  EXPECT_FALSE(grid->IsCellReadOnly(1, 1));
  // Row 5 does not exist, and the answer is read-only, so code that asks before writing is turned
  // away without a bounds check of its own.
  EXPECT_TRUE(grid->IsCellReadOnly(5, 1)) << "a cell outside the grid takes nothing";
  // Until the user's first step there is no current column, which is reported as -1.
  EXPECT_EQ(grid->GetCurrentColumn(), -1);

  // The value is row, column and the new text, parted by spaces: row 2, column 1, text "3,5". The
  // text is kept as typed, with its comma.
  host().Process3DPanelStep(ControlValue(kGridControl, L"2 1 3,5"));
  // The entry contains the row, the column and the text, so the grid must have set its current
  // cell and stored the text before it called the handler.
  EXPECT_TRUE(Logged(log_, "OnChangeControlValue 103 2 1 3,5")) << "the handler reads the current cell";
  EXPECT_EQ(grid->GetCurrentRow(), 2);
  EXPECT_EQ(grid->GetCurrentColumn(), 1);
  EXPECT_TRUE(Shows(host().ControlText(kGridControl), "*(-\"b\" >\"3,5\" -\"зазор\")")) << host().ControlText(kGridControl);

  // Each entry pairs a value with the reason it must not change a cell. The last one has no
  // column, so it is a choice of a row and is checked differently in the loop.
  struct Refused {
    const wchar_t* value;
    const char* why;
  };
  for (const Refused& refused : {Refused{L"1 0 t", "read-only name"}, Refused{L"1 2 x", "read-only note"},
                                 Refused{L"0 1 x", "the header row"}, Refused{L"3 1 x", "no such row"},
                                 Refused{L"1 3 x", "no such column"}, Refused{L"1", "row alone is a row choice"}}) {
    // The count is taken anew before each step, because accepted edits are already in the log and
    // the row choice may add to it.
    const size_t before = Count(log_, "OnChangeControlValue 103");
    host().Process3DPanelStep(ControlValue(kGridControl, refused.value));
    // A row alone is accepted as a move: the current row goes from 2 to 1. No claim is made here
    // about the handler, so the count is not compared.
    if (std::wstring(refused.value) == L"1") {
      EXPECT_EQ(grid->GetCurrentRow(), 1);
      continue;
    }
    EXPECT_EQ(Count(log_, "OnChangeControlValue 103"), before) << refused.why;
  }
  // The handler count shows that no notice was sent. These two reads show that the read-only cell
  // and the header also kept their texts.
  EXPECT_EQ(grid->GetCellText(1, 0), L"s");
  EXPECT_EQ(grid->GetCellText(0, 1), L"Значение");

  // Cell 1, 1 was reported as writable above, so its refusal now can come from the switch for the
  // whole grid alone.
  grid->SetEditable(false);
  host().Process3DPanelStep(ControlValue(kGridControl, L"1 1 7"));
  EXPECT_EQ(grid->GetCellText(1, 1), L"10") << "an uneditable grid refuses every cell";

  host().Process3DPanelStep(LineStep(veltra::ProcessEvent::Kind::SelectItem, kGridControl, 2, L""));
  EXPECT_TRUE(Logged(log_, "OnSelectItem 103 2"));
  EXPECT_EQ(grid->GetCurrentRow(), 2);
  // The count stays at 1, the entry for row 2, so a row outside the grid produces no notice.
  host().Process3DPanelStep(LineStep(veltra::ProcessEvent::Kind::SelectItem, kGridControl, 9, L""));
  EXPECT_EQ(Count(log_, "OnSelectItem 103"), 1u) << "a row the grid lacks is not chosen";
}

TEST_F(ProcessTest, EditListLinesKeepChecksSelectionAndMissingMarks) {
  std::shared_ptr<TestProcess> process = StartProcess();
  ASSERT_TRUE(process);
  vtapi::IPropertyEditListPtr list = process->getProcessTool().getPropertyControl(kCheckList);
  ASSERT_TRUE(list);
  EXPECT_TRUE(Shows(host().ControlText(kCheckList),
                    "items=[[ ] \"Ребро 1\", [x] \"Ребро 2\", [ ] \"Ребро 3\" missing]"))
      << host().ControlText(kCheckList);
  EXPECT_TRUE(Shows(host().ControlText(kCheckList), " picking"));

  using Kind = veltra::ProcessEvent::Kind;
  // The first line starts unchecked and the second checked, so the two steps cover a change in
  // each direction. The line's index and its new state are both handed to the handler.
  host().Process3DPanelStep(LineStep(Kind::CheckItem, kCheckList, 0, L"1"));
  host().Process3DPanelStep(LineStep(Kind::CheckItem, kCheckList, 1, L"0"));
  EXPECT_TRUE(Logged(log_, "OnCheckItem 104 0 on"));
  EXPECT_TRUE(Logged(log_, "OnCheckItem 104 1 off"));
  EXPECT_TRUE(list->IsItemChecked(0));
  EXPECT_FALSE(list->IsItemChecked(1));
  host().Process3DPanelStep(LineStep(Kind::CheckItem, kCheckList, 3, L"1"));
  host().Process3DPanelStep(LineStep(Kind::CheckItem, kPlainList, 0, L"1"));
  EXPECT_EQ(Count(log_, "OnCheckItem"), 2u) << "no line 3; a list without check marks takes no check";

  host().Process3DPanelStep(LineStep(Kind::SelectItem, kCheckList, 0, L""));
  host().Process3DPanelStep(LineStep(Kind::SelectItem, kCheckList, 2, L"add"));
  EXPECT_TRUE(list->IsItemSelected(0) && list->IsItemSelected(2) && !list->IsItemSelected(1));
  EXPECT_EQ(list->GetSelected(), 2);
  EXPECT_TRUE(Logged(log_, "OnSelectItem 104 2"));
  host().Process3DPanelStep(LineStep(Kind::SelectItem, kCheckList, 1, L""));
  EXPECT_TRUE(list->IsItemSelected(1) && !list->IsItemSelected(0) && !list->IsItemSelected(2))
      << "a plain click selects the one line";

  vtapi::IPropertyEditListPtr plain = process->getProcessTool().getPropertyControl(kPlainList);
  host().Process3DPanelStep(LineStep(Kind::SelectItem, kPlainList, 0, L""));
  host().Process3DPanelStep(LineStep(Kind::SelectItem, kPlainList, 1, L"add"));
  EXPECT_TRUE(plain->IsItemSelected(1) && !plain->IsItemSelected(0)) << "without multi-selection one line at a time";
  plain->SetItemSelected(0, true);
  EXPECT_FALSE(plain->IsItemSelected(1));
  EXPECT_FALSE(plain->IsPickingLook()) << "a list made without picking never looks like the picking field";
  host().Process3DPanelStep(LineStep(Kind::SelectItem, kPlainList, 5, L""));
  EXPECT_EQ(plain->GetSelected(), 0) << "a line the list lacks is not selected";

  list->ClearItems();
  EXPECT_EQ(list->GetItemCount(), 0);
  EXPECT_EQ(list->GetSelected(), -1);
  // The new line takes index 0, whose former line was checked. Its marks must start cleared, so
  // ClearItems has to drop the state along with the texts.
  list->AddItem(L"Новое");
  EXPECT_FALSE(list->IsItemChecked(0) || list->IsItemSelected(0) || list->IsItemMissing(0));
}

TEST_F(ProcessTest, ScenarioStepsCheckSelectAndEditCellsOfTheRunningProcess) {
  std::shared_ptr<TestProcess> process = StartProcess();
  ASSERT_TRUE(process);
  std::ostringstream out;
  veltra::Scenario scenario(host(), out);
  // The run reports success although its last step names a list that takes no checks. That refusal
  // is found in the output text, not in the return value.
  EXPECT_TRUE(scenario.RunText("check-item 104 0 1\ncheck-item 104 1 0\nselect 104 0\nselect-add 104 2\n"
                               "value 103 1 1 12\ncheck-item 105 0\n"));
  for (const char* entry : {"OnCheckItem 104 0 on", "OnCheckItem 104 1 off", "OnSelectItem 104 0", "OnSelectItem 104 2",
                            "OnChangeControlValue 103 1 1 12"})
    EXPECT_TRUE(Logged(log_, entry)) << entry;
  vtapi::IPropertyEditListPtr list = process->getProcessTool().getPropertyControl(kCheckList);
  // The select step is followed by select-add, so both lines are selected at the end, as with an
  // "add" click sent directly.
  EXPECT_TRUE(list->IsItemSelected(0) && list->IsItemSelected(2));
  EXPECT_NE(out.str().find("control 105 has no line 0 to check"), std::string::npos) << out.str();
}

TEST_F(ProcessTest, AnAggregateShowsItsThreeControlsInOneRowThatStillTakeTheirValues) {
  std::shared_ptr<TestProcess> process = StartProcess();
  ASSERT_TRUE(process);
  const std::string panel = host().PanelText();
  // The row is cut out of the panel text up to its line end, so the order of the controls is
  // checked within that row and not across the panel.
  const size_t row = panel.find("row 0");
  ASSERT_NE(row, std::string::npos) << panel;
  const std::string line = panel.substr(row, panel.find('\n', row) - row);
  // A missing text gives npos, the largest possible position. If the button were absent, swap <
  // end would fail by itself, while the last control needs the explicit check against npos.
  const size_t begin = line.find("[edit-length 106"), swap = line.find("[multi-button 107"),
               end = line.find("[edit-length 108");
  EXPECT_TRUE(begin != std::string::npos && begin < swap && swap < end && end != std::string::npos) << line;
  // The search starts at the top of the panel, so a separate listing above the row would be found
  // first. The added 1 steps over the opening bracket, which is not part of the searched text.
  EXPECT_EQ(panel.find("edit-length 106"), row + begin + 1) << "the members stand only in the row";

  host().Process3DPanelStep(ControlValue(kEndEdit, L"12"));
  EXPECT_TRUE(Logged(log_, "OnChangeControlValue 108 12"));

  hlp22::ProcessTool& tool = process->getProcessTool();
  // A second aggregate is tried with three bad sets: one member already in the first row, the same
  // control twice, and a null in the middle.
  vtapi::IPropertyAggregateTriplePtr second = tool.createControl(vtapi::vtControlAggregateTriple);
  ASSERT_TRUE(second);
  EXPECT_FALSE(second->SetControls(tool.getPropertyControl(kBeginEdit), tool.getPropertyControl(kAngleEdit),
                                   tool.getPropertyControl(kGridControl)))
      << "a control already in a row";
  EXPECT_FALSE(second->SetControls(tool.getPropertyControl(kAngleEdit), tool.getPropertyControl(kAngleEdit),
                                   tool.getPropertyControl(kGridControl)));
  EXPECT_FALSE(second->SetControls(tool.getPropertyControl(kAngleEdit), nullptr, tool.getPropertyControl(kGridControl)));
  // A refusal is whole: no slot is filled, not even by the valid members of the set, and the angle
  // edit still stands in the panel by itself.
  EXPECT_FALSE(second->GetControl(0));
  EXPECT_NE(host().PanelText().find("edit-angle 109"), std::string::npos) << "a refused row takes nothing in";
}

TEST_F(ProcessTest, PredefinedNumbersFitTheEditKindAndRange) {
  std::shared_ptr<TestProcess> process = StartProcess();
  ASSERT_TRUE(process);
  hlp22::ProcessTool& tool = process->getProcessTool();
  // Reads the predefined numbers of one edit by its id, so the three kinds can be compared side by
  // side.
  const auto values = [&](int32_t id) { return vtapi::IPropertyEditPtr(tool.getPropertyControl(id))->GetPredefinedValues(); };
  EXPECT_EQ(values(kAngleEdit), (std::vector<double>{0, 15, 30, 45, 60, 90, 180}));
  EXPECT_EQ(values(kEndEdit), (std::vector<double>{1, 2, 3, 5, 10, 20, 50, 100}));
  // This edit offers the start of the other length edit's list. With a range of 0 to 4 the numbers
  // 1, 2 and 3 fit, while 5 and all larger ones fall away.
  EXPECT_EQ(values(kBeginEdit), (std::vector<double>{1, 2, 3})) << "range 0 to 4 offers what it takes";
  EXPECT_TRUE(Shows(host().ControlText(kBeginEdit), "predefined=[1, 2, 3]")) << host().ControlText(kBeginEdit);
  host().Process3DPanelStep(ControlValue(kAngleEdit, L"45"));
  EXPECT_TRUE(Logged(log_, "OnChangeControlValue 109 45"));
}

}  // namespace
}  // namespace seamline::test
