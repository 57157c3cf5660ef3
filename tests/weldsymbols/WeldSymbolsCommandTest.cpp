// The weld designation command through the dispatcher: the ids it serves, its modes, the
// process it runs and the clean-up at its end.
#include "WeldSymbolsFixture.h"

namespace seamline::test {
namespace {

using WeldSymbolsCommandTest = WeldSymbolsTest;

TEST_F(WeldSymbolsCommandTest, ApplicationObjectPointsToTheCommandWhileItLives) {
  host().CreateDocument(vtapi::vtDocumentDrawing);
  auto command = std::make_unique<CWeldSymbols>();
  EXPECT_EQ(g_CSeamline->GetCWeldSymbols(), command.get());
  EXPECT_EQ(command->GetTypeHablon(), -1);
  EXPECT_EQ(command->GetNumHov(), 1);
  EXPECT_EQ(command->GetSummHov(), 0);
  EXPECT_EQ(command->GetDataPhysical().iCountLayers, 1);
  EXPECT_TRUE(command->GetParamView()->bObHov);
  EXPECT_EQ(command->GetParamView()->x, 100);
  command.reset();
  EXPECT_EQ(g_CSeamline->GetCWeldSymbols(), nullptr);
}

TEST_F(WeldSymbolsCommandTest, TheNumberingModeOpensItsDialogAndClosingItEndsTheCommand) {
  host().CreateDocument(vtapi::vtDocumentDrawing);
  host().ClearMessages();
  const size_t shown = host().Dialogs().Windows().size();
  Run(215);
  ASSERT_EQ(host().Dialogs().Windows().size(), shown + 1);
  EXPECT_EQ(host().Dialogs().Windows().back().className, "QDialogNumSvHov");
  EXPECT_TRUE(host().Messages().empty());
  EXPECT_EQ(g_CSeamline->GetCWeldSymbols(), nullptr);
}

TEST_F(WeldSymbolsCommandTest, AnIdTheCommandDoesNotServeRecords30025ShownAfterTheCommand) {
  host().CreateDocument(vtapi::vtDocumentDrawing);
  ASSERT_TRUE(Prepare(203));
  EXPECT_FALSE(Command().ExecuteCommandLib());
  EXPECT_TRUE(host().Messages().empty());
  command_.reset();
  EXPECT_EQ(g_CSeamline->GetCWeldSymbols(), nullptr);
  EXPECT_EQ(g_CSeamline->MessageLibError(), 30025);
  ASSERT_EQ(host().Messages().size(), 1u);
  EXPECT_EQ(host().Messages()[0].type, vtapi::vtMessageError);
  EXPECT_EQ(host().Messages()[0].text.find(Text(30025)), 0u);
  EXPECT_NE(host().Messages()[0].text.find(L"CWeldSymbols::ExecuteCommand\""), std::wstring::npos);
}

TEST_F(WeldSymbolsCommandTest, CallInModesWithoutTheirDataRecordTheirErrors) {
  host().CreateDocument(vtapi::vtDocumentDrawing);
  for (const uint32_t id : {196u, 199u}) {
    host().ClearMessages();
    ASSERT_TRUE(Prepare(id)) << id;
    if (id == 196) {
      AcceptStandardSeamDialog();
    } else {  // the joint selection comes first: cancelled, the mode ends silently
      host().Dialogs().Expect("QDialogPodbor");
      host().Dialogs().Click("cancelButton");
    }
    Command().ExecuteCommandLib();
    EXPECT_TRUE(MessageTextsBesidesMissingFragments().empty()) << id;
    EXPECT_EQ(g_CSeamline->GetLibError(), id == 196 ? 30025 : -1) << id;
    EXPECT_EQ(g_CSeamline->GetLibErrorFunction(),
              id == 196 ? L"CWeldSymbols::RunWeldSetText::IsData3D" : L"CWeldSymbols::RunWeldSetParam");
  }
}

// A check that runs shows the analysis report; the table command on a drawing without a weld
// designation then ends with 31043.
TEST_F(WeldSymbolsCommandTest, TableChecksAreSkippedByTheirSettingsBits) {
  host().CreateDocument(vtapi::vtDocumentDrawing);
  struct Case {
    uint32_t id;
    int32_t ParamLibCommand::*word;
    int32_t bits;
    bool skipped;
  };
  for (const Case& c : {Case{224, &ParamLibCommand::lParCom3, 0x2, true}, Case{224, &ParamLibCommand::lParCom3, 0, false},
                        Case{228, &ParamLibCommand::lParCom, 1 << 29, true},
                        Case{228, &ParamLibCommand::lParCom, static_cast<int32_t>(1u << 31), true},
                        Case{228, &ParamLibCommand::lParCom, 0, false}}) {
    SetBits(&ParamLibCommand::lParCom3, 0x2, false);
    SetBits(&ParamLibCommand::lParCom, static_cast<int32_t>(0xA0000000u), false);
    if (c.bits) SetBits(c.word, c.bits, true);
    host().ClearMessages();
    const size_t windows = host().Dialogs().Windows().size();
    ASSERT_TRUE(Prepare(c.id));
    const bool failed = !c.skipped && c.id == 228;
    EXPECT_EQ(Command().ExecuteCommandLib(), !failed) << c.id << " " << c.bits;
    EXPECT_TRUE(host().Messages().empty()) << c.id << " " << c.bits;
    EXPECT_EQ(host().Dialogs().Windows().size() == windows, c.skipped) << c.id << " " << c.bits;
    EXPECT_EQ(g_CSeamline->GetLibError(), failed ? 31043 : 0);
  }
}

TEST_F(WeldSymbolsCommandTest, DrawingRunSetsTheOptionsInOrderAndRunsTheProcess) {
  host().CreateDocument(vtapi::vtDocumentDrawing);
  Run(200);
  EXPECT_TRUE(host().Messages().empty());
  EXPECT_EQ(host().ProcessesRun().size(), 1u);
  EXPECT_EQ(host().ProcessSettings(), (std::vector<std::string>{"parameter option 1 off", "parameter option 2 on",
                                                                "option 1 on", "option 2 off"}));
  EXPECT_EQ(g_CSeamline->GetCWeldSymbols(), nullptr);
  EXPECT_EQ(host().PanelHandlerCount(), 0);
}

TEST_F(WeldSymbolsCommandTest, EditedDesignationRunsWithTheEditFlag) {
  vtapi::IVeltraDocumentPtr drawing = host().CreateDocument(vtapi::vtDocumentDrawing);
  vtapi::IMacroObjectPtr macro = AddDesignation(drawing, DesignationRecord(1));
  host().SetEditObject(drawing, macro);
  Run(200);
  EXPECT_TRUE(host().Messages().empty());
  EXPECT_EQ(host().ProcessSettings(), (std::vector<std::string>{"parameter option 1 off", "parameter option 2 on",
                                                                "edit on", "option 1 on", "option 2 off"}));
}

TEST_F(WeldSymbolsCommandTest, ModelRunPreparesTheProcessBetweenTheModeSwitch) {
  host().CreateDocument(vtapi::vtDocumentPart);
  Run(200);
  EXPECT_TRUE(host().Messages().empty());
  EXPECT_EQ(host().ProcessSettings(),
            (std::vector<std::string>{"parameter option 1 off", "parameter option 2 off", "parameters", "prepare",
                                      "model mode off", "model mode on"}));
}

TEST_F(WeldSymbolsCommandTest, FollowUpRequestOfTheModelRun) {
  host().CreateDocument(vtapi::vtDocumentPart);
  SetBits(&ParamLibCommand::lParCom1, 1 << 27, true);
  struct Case {
    int32_t before, after;
  };
  // The request is taken by the first button update of the visible tab, which presses the
  // text preview.
  for (const Case& c : {Case{0, 0}, Case{2, 0}}) {
    ASSERT_TRUE(Prepare(200));
    Command().SetRunCommand(c.before);
    EXPECT_TRUE(Command().ExecuteCommandLib());
    EXPECT_EQ(Command().GetRunCommand(), c.after) << c.before;
  }
  // The 3D library's call-in keeps the request as it is.
  int32_t version = 6;
  std::vector<uint8_t> data;
  std::wstring params;
  g_CSeamline->SetData3D(&version, &data, &params);
  ASSERT_TRUE(Prepare(200));
  Command().SetRunCommand(2);
  EXPECT_TRUE(Command().ExecuteCommandLib());
  EXPECT_EQ(Command().GetRunCommand(), 2);
  g_CSeamline->ClearParam3D();
}

TEST_F(WeldSymbolsCommandTest, TechnicalRequirementsEditingOfTheHostFollowsTheCommand) {
  struct Case {
    vtapi::DocumentTypeEnum type;
    int32_t command;
  };
  for (const Case& c : {Case{vtapi::vtDocumentDrawing, 10207}, Case{vtapi::vtDocumentPart, 20195}}) {
    host().CreateDocument(c.type);
    ASSERT_TRUE(Prepare(200));
    Command().SetRunEditTT(true);
    // The clean-up runs also when the command failed.
    g_CSeamline->SetLibError(30025, L"test");
    Command().ExecuteCommandLib();
    ASSERT_FALSE(host().HostCommandsRun().empty());
    EXPECT_EQ(host().HostCommandsRun().back(), (std::pair<int32_t, bool>{c.command, true}));
  }
}

TEST_F(WeldSymbolsCommandTest, KindOfATemplateDesignationIsTheTemplatesKind) {
  host().CreateDocument(vtapi::vtDocumentDrawing);
  CWeldSymbols command;
  command.GetTabPar()->lIndexTypeObozn = 6;
  EXPECT_EQ(command.GetTypeOboznWeld(), -1);
  command.SetTypeHablon(2);
  EXPECT_EQ(command.GetTypeOboznWeld(), 2);
  EXPECT_EQ(command.GetTextDataOboznWeld(2), static_cast<void*>(&command.GetTextOdin()));
  for (const int32_t iso : {4, 5}) EXPECT_EQ(command.GetTextDataOboznWeld(iso), static_cast<void*>(&command.GetTextISO()));
  EXPECT_EQ(command.GetTextDataOboznWeld(7), nullptr);
}

TEST_F(WeldSymbolsCommandTest, WeldTypeFilterAllNeverResetsTheStandardSeam) {
  host().CreateDocument(vtapi::vtDocumentDrawing);
  CWeldSymbols command;
  command.GetTextSt().m_sTip = L"С1";
  command.GetTextSt().m_lTypeParam = 0;
  g_CSeamline->SetWeldTypeFilter(slWeldTypeFilterAll);
  command.CheckWeldSeamType();
  EXPECT_EQ(command.GetTextSt().m_sTip, L"С1");
  g_CSeamline->SetWeldTypeFilter(slWeldTypeFilterJoint);
  command.CheckWeldSeamType();
  EXPECT_TRUE(command.GetTextSt().m_sTip.empty());
  EXPECT_EQ(command.GetTextSt().m_sStandart, FieldText(g_CSeamline->GetParLib().wsStrStandart));
  g_CSeamline->SetWeldTypeFilter(slWeldTypeFilterAll);
}

}  // namespace
}  // namespace seamline::test
