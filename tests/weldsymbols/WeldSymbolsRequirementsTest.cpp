// Command 201 in a drawing: template lines chosen from the value database, the designation of a
// requirement line composed in its kind's dialog (or taken from the settings file, as an earlier
// run left it), the host's text-editing dialog, and the lines written into the drawing's
// technical requirements.
#include <QApplication>
#include <QContextMenuEvent>
#include <QListWidget>

#include "WeldSymbolsFixture.h"
#include "vtapi/VtTechnicalDemand.h"

namespace seamline::test {
namespace {

constexpr int32_t kAskKind = 1 << 5;
constexpr int32_t kTemplateLines = 1 << 6;
constexpr int32_t kHostEditor = 1 << 7;
constexpr int32_t kEditSingleLine = 1 << 15;

class WeldSymbolsRequirementsTest : public WeldSymbolsTest {
 protected:
  void SetUp() override {
    WeldSymbolsTest::SetUp();
    drawing_ = host().CreateDocument(vtapi::vtDocumentDrawing);
  }

  std::vector<std::wstring> Requirements() {
    std::vector<std::wstring> lines;
    vtapi::ITechnicalDemandPtr tt = drawing_;
    vtapi::ITextPtr text = tt->GetText();
    for (int32_t i = 0; text && i < text->GetLineCount(); ++i) lines.push_back(text->GetLine(i)->GetStr());
    return lines;
  }
  // The designation text of a kind as a command of this run composes it.
  std::wstring DesignationText(int32_t kind) {
    EXPECT_TRUE(Prepare(201));
    const std::wstring text = Command().GetOboznText(kind);
    command_.reset();
    return text;
  }
  // Command 201 run by the command base on a command whose identical-seam designation has that
  // text; the requirement text of the identical seams is the result.
  std::wstring RunWithIdenticalText(const std::wstring& text) {
    EXPECT_TRUE(Prepare(201));
    Command().GetTextOdin().m_sText = text;
    const std::wstring designation = Command().GetOboznText(2);
    Command().ExecuteCommandLib();
    command_.reset();
    return designation;
  }
  // The template lines of those rows are chosen (the row the list opened on is kept).
  void ChooseTemplates(const std::vector<int>& rows) {
    host().Dialogs().Expect("QDialogListBox");
    host().Dialogs().Call([this, rows](QWidget& dialog) {
      auto* list = dialog.findChild<QListWidget*>("listWidget");
      openedOnRow_ = list->currentRow();
      list->clearSelection();
      for (const int row : rows) list->item(row)->setSelected(true);
    });
    host().Dialogs().Accept();
  }
  void ChooseKind(int row) {
    host().Dialogs().Expect("QDialogListBox");
    host().Dialogs().ChooseRow("listWidget", row);
    host().Dialogs().Key("listWidget", "enter");
  }
  size_t Shown(const std::string& className) {
    size_t shown = 0;
    for (const auto& window : host().Dialogs().Windows()) shown += window.className == className;
    return shown;
  }
  std::vector<int32_t> HostCommands() {
    std::vector<int32_t> ids;
    for (const auto& [id, flag] : host().HostCommandsRun()) ids.push_back(id);
    return ids;
  }
  std::vector<veltra::UtilityCall> TextEdits() {
    std::vector<veltra::UtilityCall> calls;
    for (const auto& call : host().Dialogs().UtilityCalls())
      if (call.kind == "text-edit") calls.push_back(call);
    return calls;
  }

  vtapi::IVeltraDocumentPtr drawing_;
  int openedOnRow_ = -1;
};

// The defaults: a template line with "#" takes the designation composed in the standard seam
// dialog; the list opens on its first row whatever the settings remember, which stay as they were.
TEST_F(WeldSymbolsRequirementsTest, ATemplateLineWithTheMarkGetsTheDesignationOfTheDialog) {
  Settings([](ParamLibCommand& p) { p.iSelTmplateTT = 2; });
  ChooseTemplates({0});
  AcceptStandardSeamDialog();
  Run(201);
  EXPECT_EQ(openedOnRow_, 0);
  // The default standard with the joint type the dialog starts from.
  ASSERT_EQ(Requirements().size(), 1u);
  const std::wstring line = Requirements()[0];
  EXPECT_EQ(line.rfind(L"Сварные швы по ГОСТ 5264-80-", 0), 0u) << ToUtf8(line);
  EXPECT_EQ(line.back(), L'.');
  EXPECT_EQ(line.find(L'#'), std::wstring::npos);
  EXPECT_EQ(HostCommands(), (std::vector<int32_t>{10207, 32405, 32407}));
  EXPECT_TRUE(TextEdits().empty());
  EXPECT_TRUE(MessageTexts().empty()) << ToUtf8(MessageTexts().empty() ? L"" : MessageTexts()[0]);
  ParamLibCommand stored{};
  ASSERT_TRUE(SaveLoadParamCommLibFileConfig(&stored, sizeof stored, false, 2, L"Seamline.cfg"));
  EXPECT_EQ(stored.iSelTmplateTT, 2);
  EXPECT_EQ(stored.lParCom & (1 << 13), g_CSeamline->GetParLib().lParCom & (1 << 13));

  // The same run by the command base: the line holds the text the dialog left in the command.
  drawing_ = host().CreateDocument(vtapi::vtDocumentDrawing);
  ChooseTemplates({0});
  AcceptStandardSeamDialog();
  ASSERT_TRUE(Prepare(201));
  Command().ExecuteCommandLib();
  EXPECT_EQ(Requirements(), std::vector<std::wstring>{L"Сварные швы по " + Command().GetOboznText(0) + L"."});
}

// The template list switched off on the requirements page of the settings: the command goes
// straight to the designation dialog and writes its designation.
TEST_F(WeldSymbolsRequirementsTest, TheSettingsPageSwitchesTheTemplateListOff) {
  host().Dialogs().Expect("QDialogSetting");
  host().Dialogs().Check("checkBox_1", false);
  host().Dialogs().Click("okButton");
  g_CSeamline->ExecuteCommandSettings(1713);
  ParamLibCommand stored{};
  ASSERT_TRUE(SaveLoadParamCommLibFileConfig(&stored, sizeof stored, false, 2, L"Seamline.cfg"));
  EXPECT_EQ(stored.lParCom1 & kTemplateLines, 0);
  AcceptStandardSeamDialog();
  Run(201);
  EXPECT_EQ(Shown("QDialogListBox"), 0u);
  EXPECT_EQ(Shown("QDialogStdHov"), 1u);
  ASSERT_EQ(Requirements().size(), 1u);
  EXPECT_EQ(Requirements()[0].rfind(L"ГОСТ 5264-80-", 0), 0u) << ToUtf8(Requirements()[0]);
}

// Lines without the mark are written as they are, without the designation dialog; two lines skip
// the text-editing dialog. The 3D library's call-in data change nothing of this.
TEST_F(WeldSymbolsRequirementsTest, TwoTemplateLinesAreWrittenWithoutAnyDialog) {
  SetBits(&ParamLibCommand::lParCom1, kEditSingleLine, true);
  ChooseTemplates({2, 3});
  int32_t version = 6;
  std::vector<uint8_t> data{1, 2, 3};
  std::wstring params = L"<CommonParam/>";
  g_CSeamline->SetData3D(&version, &data, &params);
  Run(201);
  g_CSeamline->ClearParam3D();
  EXPECT_EQ(Requirements(), (std::vector<std::wstring>{L"Сварные швы по ГОСТ 5264-80.", L"Сварные швы по ГОСТ 14771-76."}));
  EXPECT_EQ(Shown("QDialogStdHov"), 0u);
  EXPECT_TRUE(TextEdits().empty());
  EXPECT_EQ(data, (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_EQ(params, L"<CommonParam/>");
}

// A single line goes through the host's text-editing dialog when the settings ask for it and the
// host's own requirements editor does not follow.
TEST_F(WeldSymbolsRequirementsTest, ASingleLineIsEditedWhenTheSettingsAskForIt) {
  const std::wstring line = L"Сварные швы по ГОСТ 5264-80.";
  struct Case {
    bool editSingle, hostEditor;
    int answer;  // 1 accepted with a new text, 0 cancelled, -1 no dialog
    std::vector<std::wstring> written;
    std::vector<int32_t> commands;
  };
  const std::vector<int32_t> insertion{10207, 32405, 32407};
  const std::vector<int32_t> insertionAndEditor{10207, 32405, 32407, 10207};
  for (const Case& c : {Case{true, false, 1, {L"Швы по ГОСТ 5264-80, катет 5."}, insertion},
                        Case{true, false, 0, {}, {}},
                        Case{false, false, -1, {line}, insertion},
                        Case{true, true, -1, {line}, insertionAndEditor}}) {
    drawing_ = host().CreateDocument(vtapi::vtDocumentDrawing);
    if (c.answer >= 0) host().Dialogs().QueueTextEdit(c.answer == 1, L"Швы по ГОСТ 5264-80, катет 5.");
    SetBits(&ParamLibCommand::lParCom1, kEditSingleLine, c.editSingle);
    SetBits(&ParamLibCommand::lParCom1, kHostEditor, c.hostEditor);
    const size_t commandsBefore = host().HostCommandsRun().size();
    const size_t editsBefore = TextEdits().size();
    ChooseTemplates({2});
    Run(201);
    EXPECT_EQ(Requirements(), c.written) << c.editSingle << c.hostEditor << c.answer;
    const std::vector<int32_t> all = HostCommands();
    EXPECT_EQ(std::vector<int32_t>(all.begin() + static_cast<std::ptrdiff_t>(commandsBefore), all.end()), c.commands);
    const std::vector<veltra::UtilityCall> edits = TextEdits();
    ASSERT_EQ(edits.size() - editsBefore, c.answer < 0 ? 0u : 1u) << c.editSingle << c.hostEditor;
    if (c.answer < 0) continue;
    EXPECT_EQ(edits.back().caption, line);
    EXPECT_TRUE(edits.back().parentIsMainWindow);
  }
}

// Without template lines the kind of the line is asked for when the settings say so: the standard
// seam opens its dialog, identical seams open theirs and give their text, a closed menu gives none.
TEST_F(WeldSymbolsRequirementsTest, TheKindMenuChoosesTheDesignationOfTheLine) {
  SetBits(&ParamLibCommand::lParCom1, kTemplateLines, false);
  SetBits(&ParamLibCommand::lParCom1, kAskKind, true);
  struct Case {
    int row;  // -1: the menu is closed with Esc
    size_t dialogs;
    bool identical;
  };
  for (const Case& c : {Case{0, 1, false}, Case{2, 0, true}, Case{-1, 0, false}}) {
    drawing_ = host().CreateDocument(vtapi::vtDocumentDrawing);
    const size_t before = Shown("QDialogStdHov");
    if (c.row >= 0) {
      ChooseKind(c.row);
    } else {
      host().Dialogs().Expect("QDialogListBox");
      host().Dialogs().Key("listWidget", "esc");
    }
    if (c.dialogs) AcceptStandardSeamDialog();
    if (c.identical) AcceptIdenticalSeamsDialog();
    const std::wstring identical = RunWithIdenticalText(L"Ш1");
    ASSERT_NE(identical.find(L"Ш1"), std::wstring::npos) << ToUtf8(identical);
    EXPECT_EQ(Shown("QDialogStdHov") - before, c.dialogs) << c.row;
    const std::vector<std::wstring> written = Requirements();
    ASSERT_EQ(written.size(), c.row < 0 ? 0u : 1u) << c.row;
    if (c.identical) {
      EXPECT_EQ(written[0], identical);
    }
    if (c.dialogs) {
      EXPECT_EQ(written[0].rfind(L"ГОСТ 5264-80-", 0), 0u) << ToUtf8(written[0]);
    }
  }
  EXPECT_FALSE(host().Dialogs().HasPendingScripts());
}

// Each "#" of every line becomes the designation text as it stands, markup and all.
TEST_F(WeldSymbolsRequirementsTest, TheMarkIsReplacedLiterally) {
  SetBits(&ParamLibCommand::lParCom1, kAskKind, true);
  ChooseTemplates({0, 1});
  ChooseKind(2);
  AcceptIdenticalSeamsDialog();
  const std::wstring identical = RunWithIdenticalText(L"$&$1 @$ #");
  ASSERT_NE(identical.find(L"$&$1 @$ #"), std::wstring::npos) << ToUtf8(identical);
  EXPECT_EQ(Requirements(), (std::vector<std::wstring>{L"Сварные швы по " + identical + L".",
                                                       L"Швы, не указанные на чертеже, выполнить по " + identical + L"."}));
}

// Asking to edit the list, or closing it through its menu, writes nothing.
TEST_F(WeldSymbolsRequirementsTest, EditingOrClosingTheTemplateListWritesNothing) {
  for (const int textId : {32179, 32209}) {
    host().Dialogs().Expect("QDialogListBox");
    host().Dialogs().Menu(Text(textId));
    host().Dialogs().Call([](QWidget& window) {
      QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), window.mapToGlobal(QPoint(5, 5)));
      QApplication::sendEvent(&window, &event);
    });
    Run(201);
    EXPECT_TRUE(Requirements().empty()) << textId;
  }
  EXPECT_EQ(Shown("QDialogStdHov"), 0u);
  EXPECT_TRUE(HostCommands().empty());
  EXPECT_FALSE(host().Dialogs().HasPendingScripts());
}

TEST_F(WeldSymbolsRequirementsTest, OnlyTheNationalStandardKindsHaveARequirementText) {
  ASSERT_TRUE(Prepare(201));
  for (const int32_t kind : {3, 4, 5, 6, -1}) EXPECT_TRUE(Command().GetOboznText(kind).empty()) << kind;
  for (const bool down : {false, true}) {
    Tab().bOboznUpDown = down;
    EXPECT_NE(Command().GetOboznText(0).find(L"ГОСТ 5264-80"), std::wstring::npos) << down;
  }
}

}  // namespace
}  // namespace seamline::test
