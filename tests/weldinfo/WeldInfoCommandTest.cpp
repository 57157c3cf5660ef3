// The weld-info command: highlighting designations by clicks, the information window, the total
// seam mass and its document property, and the commands it goes on to.
#include "WeldInfoFixture.h"

namespace seamline::test {
namespace {

// Exercises the weld-info command (214), which gathers designations by clicks and reports them in
// an information window. Clicks build a list of highlighted designations whose masses are summed;
// the mass buttons sum the whole drawing instead, and one of them stores the sum as a property of
// the document. Each result is read from the command and from the window's text. Most tests call
// the handlers of a prepared command, while the last two queue steps and run it, to see how a run
// ends and which commands it goes on to.
constexpr vtapi::NumericId kMassProperty = 307894634301ull;

class WeldInfoCommandTest : public WeldInfoTest {
 protected:
  void SetUp() override {
    WeldInfoTest::SetUp();
    // The masses 0.5 and 0.25 add up to 0.75, so one, the other and both can be told apart by the
    // sum.
    first_ = Place(Record(0, 0.5), 50, 50);
    second_ = Place(Record(1, 0.25), 150, 50);
  }
  // Information with the document's property report.
  void FullInformation() {
    auto record = NewRecord();
    record->stParTab.lZnComma = 3;
    record->stParTab.lEIMassa = 1;
    // The property report needs full information as well as its own switch; brief information
    // hides it even with bProperty on.
    record->stParTab.bMinInfo = false;
    record->stParTab.bProperty = true;
    WriteRecord(*record);
  }
  std::wstring WindowText() { return host().InfoWindow().text; }
  static void ClickAt(CWeldSymbolsInfo& command, double x, double y) { command.OnPlacementChangedHandler(x, y, 0, false); }

  vtapi::IMacroObjectPtr first_, second_;
};

TEST_F(WeldInfoCommandTest, PreparationSetsUpTheWindowTheProcessAndTheToolBar) {
  auto command = Prepared<CWeldSymbolsInfo>(214);
  const veltra::Host::InfoWindowState window = host().InfoWindow();
  // Preparation creates the window and its heading text but leaves it hidden; the first click on a
  // designation shows it.
  EXPECT_FALSE(window.visible);
  EXPECT_TRUE(window.settings[0] && window.settings[1]);
  EXPECT_EQ(window.caption, Text(31076));
  EXPECT_EQ(host().Process2D().prompt, Text(31075));
  EXPECT_EQ(host().PanelIntProperty(), 0xFFFE);
  const std::string panel = host().PanelText();
  EXPECT_TRUE(Contains(panel, "tool-bar=2")) << panel;
  EXPECT_TRUE(Contains(panel, "special 8")) << panel;
  EXPECT_TRUE(Contains(ToUtf8(window.text), ToUtf8(Text(31517))));
}

TEST_F(WeldInfoCommandTest, AClickTogglesTheHighlightAndAddsTheDesignationToTheText) {
  auto command = Prepared<CWeldSymbolsInfo>(214);
  ClickAt(*command, 50, 50);
  EXPECT_TRUE(host().IsHighlighted(drawing_, first_));
  EXPECT_TRUE(host().InfoWindow().visible);
    // The clear button becomes available once there is something to clear.
    EXPECT_FALSE(Contains(host().ControlText(30818), " disabled)")) << host().ControlText(30818);
  std::wstring text = WindowText();
  EXPECT_TRUE(Contains(text, Text(31517) + L"\n\n")) << ToUtf8(text);
  EXPECT_TRUE(Contains(text, L" Msi = ")) << ToUtf8(text);
  EXPECT_DOUBLE_EQ(command->GetMassaSpecify(), 0.5);

  ClickAt(*command, 150, 50);
  // The sum covers both highlighted designations: 0.5 + 0.25.
  EXPECT_DOUBLE_EQ(command->GetMassaSpecify(), 0.75);
  const std::wstring both = WindowText();
  // The same designation again loses its highlight; the text stays until it is composed anew.
  ClickAt(*command, 50, 50);
  EXPECT_FALSE(host().IsHighlighted(drawing_, first_));
  EXPECT_TRUE(host().IsHighlighted(drawing_, second_));
  // Stops the test here if the list is not as expected, since front() on an empty list is
  // undefined.
  ASSERT_EQ(command->GetHighlighted().size(), 1u);
  EXPECT_TRUE(vtapi::IsSameObject(command->GetHighlighted().front(), second_));
  EXPECT_EQ(WindowText(), both);
  // Empty space and an object that is no designation change nothing.
  Line(300, 300, 400, 300, 1);
  // Unlike in the 3D-to-2D command, a click on empty space keeps what has been gathered.
  ClickAt(*command, 350, 300);
  ClickAt(*command, 600, 600);
  EXPECT_EQ(command->GetHighlighted().size(), 1u);
  EXPECT_EQ(WindowText(), both);
}

TEST_F(WeldInfoCommandTest, TotalMassWithAndWithoutHighlightingAllDesignations) {
  auto command = Prepared<CWeldSymbolsInfo>(214);
  // This button sums the drawing without touching the highlights; 31107 below sums it and
  // highlights every designation, so the sum of the highlighted ones becomes 0.75 too.
  command->OnControlCommand(nullptr, 31101);
  EXPECT_DOUBLE_EQ(command->GetMassaAllValue(), 0.75);
  EXPECT_EQ(host().HighlightedCount(drawing_), 0);
  EXPECT_TRUE(Contains(WindowText(), Text(31103))) << ToUtf8(WindowText());
  command->OnControlCommand(nullptr, 31107);
  EXPECT_EQ(host().HighlightedCount(drawing_), 2);
  EXPECT_DOUBLE_EQ(command->GetMassaSpecify(), 0.75);
  EXPECT_TRUE(Contains(WindowText(), L"      Msi = ")) << ToUtf8(WindowText());
  EXPECT_TRUE(MessageTexts().empty());
  // The clear button forgets both masses and the highlights, and is disabled again.
  command->OnControlCommand(nullptr, 30237);
  EXPECT_EQ(host().HighlightedCount(drawing_), 0);
  // A total of -1 means that none has been computed, which keeps it apart from a real mass.
  EXPECT_DOUBLE_EQ(command->GetMassaAllValue(), -1);
  EXPECT_FALSE(Contains(WindowText(), Text(31103)));
  EXPECT_TRUE(Contains(host().ControlText(30818), " disabled)"));
}

TEST_F(WeldInfoCommandTest, NoDesignationWithAMassWarnsAndWritesNoMassLines) {
  for (const vtapi::IMacroObjectPtr& macro : {first_, second_}) vtapi::IDrawingObjectPtr(macro)->Delete();
  auto command = Prepared<CWeldSymbolsInfo>(214);
  // All three mass buttons share the warning: total with highlighting, total alone, and total as
  // document property.
  for (const int32_t button : {31107, 31101, 31104}) {
    // Cleared for each button, as the check expects exactly one message.
    host().ClearMessages();
    command->OnControlCommand(nullptr, button);
    EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{Text(31099)}) << button;
    EXPECT_FALSE(Contains(WindowText(), Text(31103))) << button;
    EXPECT_FALSE(Contains(WindowText(), L"Msi")) << button;
  }
  // A designation whose mass is 0 gives no mass either.
  Place(Record(0, 0), 50, 50);
  host().ClearMessages();
  command->OnControlCommand(nullptr, 31101);
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{Text(31099)});
  EXPECT_FALSE(Contains(WindowText(), Text(31103)));
  // The property button was pressed in the loop above, and without a mass it wrote nothing to the
  // document.
  EXPECT_TRUE(host().ObjectProperties(drawing_, drawing_).empty());
}

TEST_F(WeldInfoCommandTest, TotalMassBecomesAReadOnlyDocumentPropertyAndTheReportMarksIt) {
  // The settings are written before the command is prepared, so that the first text already holds
  // the report.
  FullInformation();
  auto command = Prepared<CWeldSymbolsInfo>(214);
  // The report ends in 31161 while the document lacks the mass property and in 31160 once it is
  // there.
  const std::wstring missing = Text(31164) + Text(31161);
  EXPECT_TRUE(Contains(WindowText(), Text(31162) + Text(31163) + missing)) << ToUtf8(WindowText());
  command->OnControlCommand(nullptr, 31104);
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{Text(31131)});
  const auto values = host().ObjectProperties(drawing_, drawing_);
  ASSERT_EQ(values.size(), 1u);
  // The property holds the total as text, 0.5 + 0.25 written as "0.75".
  EXPECT_EQ(values.front(), (std::pair<vtapi::NumericId, std::string>{kMassProperty, "0.75"}));
  // Stays false if the document has no description of the property, so a missing description fails
  // the check as well.
  bool readOnly = false;
  for (const auto& description : host().PropertyDescriptions(drawing_))
    if (description.id == kMassProperty) readOnly = description.readOnly;
  EXPECT_TRUE(readOnly);
  // The report is composed anew by the button itself, with no click or other step between.
  EXPECT_TRUE(Contains(WindowText(), Text(31164) + Text(31160))) << ToUtf8(WindowText());
  // Brief information leaves the report out.
  SLPropCtrlBase panel;
  panel.InitPropCtrlBase(command.get());
  panel.SetCheckBox(31091, true);
  // Setting the box changes the panel; this call lets the command compose the brief text and hide
  // control 31157.
  command->OnChangeControlValue(panel.GetControl(31091));
  EXPECT_FALSE(Contains(WindowText(), Text(31162)));
  EXPECT_FALSE(panel.IsControlVisible(31157));
}

TEST_F(WeldInfoCommandTest, RunEndsWithEveryHighlightRemovedAndHelpShown) {
  Click(50, 50);
  Click(150, 50);
  // Printed while both designations are highlighted, so the window's text is recorded before the
  // run ends.
  Print();
  Button(8);
  Run(214);
  // Neither designation was clicked a second time; the end of the run takes the highlights off.
  EXPECT_EQ(host().HighlightedCount(drawing_), 0);
  const auto prints = Prints();
  ASSERT_EQ(prints.size(), 1u);
  EXPECT_TRUE(Contains(prints[0], "info window \"" + ToUtf8(Text(31076)) + "\"")) << prints[0];
  EXPECT_TRUE(Contains(prints[0], "Msi = ")) << prints[0];
  ASSERT_FALSE(host().HelpShown().empty());
  // Help is opened for the id of the running command.
  EXPECT_EQ(host().HelpShown().back().second, 214);
}

// A designation command that only records the id it ran for.
class RecordingCommand : public CBaseProcess {
 public:
  // Holds a reference, so the vector has to outlive the command.
  explicit RecordingCommand(std::vector<uint32_t>& ids) : ids_(ids) {}
  bool ExecuteCommand() override {
    // Read while the command executes, because weld info sets the id to tell the two designation
    // commands apart.
    ids_.push_back(g_CSeamline->GetCommandId());
    return true;
  }

 private:
  std::vector<uint32_t>& ids_;
};

TEST_F(WeldInfoCommandTest, AnalysisAndPropertiesButtonsRunTheirCommandAndStartWeldInfoAgain) {
  for (const int32_t button : {30815, 30822}) {
    std::vector<uint32_t> ran;
    int infoRuns = 0;
    // The hook captures variables of this pass by reference, so it is replaced in each pass and
    // put back after the loop.
    CommandObjects().create = [&](slCommandObject kind) -> CBaseProcess* {
      if (kind == slCommandObject::WeldSymbols) return new RecordingCommand(ran);
      // Counted and then created as usual, so the real weld-info command still runs.
      if (kind == slCommandObject::WeldSymbolsInfo) ++infoRuns;
      return DefaultCommandObjects().create(kind);
    };
    // One press is queued, so the second weld-info run meets no further press and the chain ends
    // at two.
    Command(30818, button);
    Run(214);
    EXPECT_EQ(ran, std::vector<uint32_t>{button == 30815 ? 217u : 219u}) << button;
    EXPECT_EQ(infoRuns, 2) << button;
  }
  // Restores the usual creation for later tests; the hook would otherwise refer to variables that
  // no longer exist.
  CommandObjects() = DefaultCommandObjects();
}

}  // namespace
}  // namespace seamline::test
