// The protocol every interactive command runs: document context, process and panel, events,
// the run, the parameter save and the teardown.
#include "ProcessFixture.h"

namespace seamline::test {
namespace {

using Kind = veltra::ProcessEvent::Kind;

// The tests describe a command through its hooks, queue the user's events, run the command by its
// id, and then compare the recorded steps and the state left in the host.
class CommandProtocolTest : public ProcessTest {};

// Tells only that a step took place; where the order matters, the whole list has to be compared.
bool Contains(const std::vector<std::string>& steps, const std::string& step) {
  return std::find(steps.begin(), steps.end(), step) != steps.end();
}

TEST_F(CommandProtocolTest, DrawingCommandRunsItsPanelAndEndsThroughExitCommandLib) {
  host().CreateDocument(vtapi::vtDocumentDrawing);
  int32_t handlersWhileRunning = 0;
  Provide(slCommandObject::WeldSymbols, [&](TestCommand& command) {
    command.tabs = [](TestCommand& self) {
      if (!self.CreateTab(30157, true)) return false;
      // The cast makes both returns bool. The lambda has no declared return type, and a pointer
      // here would clash with the false above.
      return static_cast<bool>(self.CreateSpinEditInt(30200, 1, 99, 1));
    };
    // The count must be taken from inside an event, because the handlers are gone again by the
    // time Run returns.
    command.onClick = [&](TestCommand&, int32_t) { handlersWhileRunning = host().PanelHandlerCount(); };
  });
  // The events are queued before the run and handed out in this order while the process is active.
  // The print comes after the value event, which is why the printed spin box shows 7 and not its
  // initial 1.
  Queue(Kind::Placement);
  Queue(Kind::ControlValue, 30200, 0, L"7");
  Queue(Kind::ControlCommand, 30200, 31001);
  Queue(Kind::PrintPanel);
  Queue(Kind::ButtonClick, vtapi::vtSpecButtonEscape);
  Queue(Kind::ButtonClick, 999);  // after the end: left for the next process
  Run(200);

  // The whole list is compared, so an extra step fails as well. Click 2 is the Escape button,
  // printing the panel leaves no step, and the click with 999 must not appear. The save comes
  // before the deletion.
  EXPECT_EQ(log.steps, (std::vector<std::string>{"init", "tabs", "execute", "click at 0,0", "value 30200",
                                                 "command 30200 31001", "click 2", "save", "delete", "destroyed"}));
  EXPECT_TRUE(log.hadProcess2D);
  EXPECT_FALSE(log.hadProcess3D);
  EXPECT_TRUE(host().Messages().empty());
  // The panel as the user saw it: the system tab hidden, the command's tab current, Enter
  // disabled by the button-state query.
  ASSERT_EQ(host().Transcript().size(), 1u);
  const std::string& panel = host().Transcript()[0];
  EXPECT_EQ(panel.find("Система"), std::string::npos) << panel;
  EXPECT_NE(panel.find("special 1 disabled"), std::string::npos) << panel;
  EXPECT_NE(panel.find("special 5\n"), std::string::npos) << panel;
  EXPECT_NE(panel.find("tab \"" + ToUtf8(Text(30157)) + "\" current"), std::string::npos) << panel;
  EXPECT_NE(panel.find("spin-int 30200 \"" + ToUtf8(Text(30200)) + "\" value=7 range=1..99"), std::string::npos)
      << panel;
  EXPECT_EQ(host().ProcessesRun().back(), Text(30157));
  EXPECT_EQ(host().PanelIntProperty(), -1);
  EXPECT_EQ(handlersWhileRunning, 5);  // four panel handlers and the placement handler
  EXPECT_EQ(host().PanelHandlerCount(), 0);
}

TEST_F(CommandProtocolTest, ModelCommandGetsThePlacementProcess) {
  host().CreateDocument(vtapi::vtDocumentPart);
  Provide(slCommandObject::WeldSymbols);
  Run(200);
  // The document type decides the process: the same command that got a 2D process in a drawing
  // gets a 3D one in a part.
  EXPECT_TRUE(log.hadProcess3D);
  EXPECT_FALSE(log.hadProcess2D);
  EXPECT_TRUE(Contains(log.steps, "save"));
  EXPECT_EQ(host().PanelHandlerCount(), 0);
}

TEST_F(CommandProtocolTest, HandlersGoAndPreviewClosesEvenWhenTheRunFails) {
  host().CreateDocument(vtapi::vtDocumentDrawing);
  Provide(slCommandObject::WeldSymbols, [](TestCommand& command) {
    command.tabs = [](TestCommand& self) {
      // The slide box is asked for only if the tab was made, and the return below stops at the
      // first part that is missing. The preview window has to be opened here, or there would be
      // nothing for the teardown to close.
      vtapi::IPropertySlideBoxPtr box = self.CreateTab(30157, true) ? self.CreateSlideBox(30915, 150) : nullptr;
      return box && self.InitWndViewObozn(box) && self.GetDocLook();
    };
    // The panel is complete at this point, so the failure comes with handlers connected and the
    // preview open, which is the state the teardown has to deal with.
    command.execute = [](TestCommand&) { return false; };
  });
  Run(200);
  EXPECT_FALSE(Contains(log.steps, "save"));  // a positive error is pending: nothing is saved
  EXPECT_TRUE(log.previewClosed);
  EXPECT_EQ(host().PanelHandlerCount(), 0);
  ASSERT_EQ(host().Messages().size(), 1u);  // shown once, after the run
  EXPECT_NE(host().Messages()[0].text.find(L"ExecuteCommand"), std::wstring::npos);
}

TEST_F(CommandProtocolTest, CancelledCommandStillSavesItsParameters) {
  host().CreateDocument(vtapi::vtDocumentDrawing);
  Provide(slCommandObject::WeldSymbols, [](TestCommand& command) {
    command.execute = [](TestCommand&) {
      // The cancel code is set as an error although the hook reports success. Unlike the failed
      // run above, it must neither hold back the save nor bring up a message.
      g_CSeamline->SetLibError(kErrorCancelled, L"");
      return true;
    };
  });
  Run(200);
  EXPECT_TRUE(Contains(log.steps, "save"));
  EXPECT_TRUE(host().Messages().empty());
}

TEST_F(CommandProtocolTest, DocumentLeftActiveByTheCommandIsActivatedAgainOnDestruction) {
  vtapi::IVeltraDocumentPtr drawing = host().CreateDocument(vtapi::vtDocumentDrawing);
  vtapi::IVeltraDocumentPtr opened;
  Provide(slCommandObject::WeldSymbols, [&](TestCommand& command) {
    command.execute = [&](TestCommand&) {
      opened = host().CreateDocument(vtapi::vtDocumentFragment);
      return true;
    };
    // The run leaves the new fragment active, and this hook then switches back to the drawing.
    // That the fragment is active in the end shows that the last word belongs to the destruction
    // of the command, which comes after the deletion step.
    command.onDelete = [&](TestCommand&) { host().ActivateDocument(drawing); };
  });
  Run(200);
  EXPECT_TRUE(vtapi::IsSameObject(host().ActiveDocument(), opened));

  // A command that leaves the active document alone changes nothing.
  host().ActivateDocument(drawing);
  // Replaces the earlier setup, so the hooks that open a fragment and switch documents do not run
  // a second time.
  commands[slCommandObject::WeldSymbols] = [](TestCommand&) {};
  Run(200);
  EXPECT_TRUE(vtapi::IsSameObject(host().ActiveDocument(), drawing));
}

// -------------------------------------------------------------- interactive or not

using InitProcessTest = PreparedCommandTest;

TEST_F(InitProcessTest, ShiftWithBit12Runs204WithoutProcessAndResetsTheKey) {
  host().CreateDocument(vtapi::vtDocumentDrawing);
  // Mask 0x1000 is bit 12. It takes this bit and the Shift key together to run 204 without a
  // process.
  g_CSeamline->GetParLib().lParCom3 |= 0x1000;
  g_CSeamline->SetDownKey(slPressShift);
  ASSERT_TRUE(Prepare(204));
  EXPECT_EQ(log.steps, (std::vector<std::string>{"init", "tabs"}));
  EXPECT_FALSE(command_->m_procParam);
  EXPECT_EQ(g_CSeamline->GetDownKey(), slPressNo);

  // Without Shift, or without the bit, 204 gets its process.
  command_.reset();
  // The first preparation has reset the key, so now the bit is set without Shift.
  ASSERT_TRUE(Prepare(204));
  EXPECT_TRUE(command_->m_process2D);
  command_.reset();
  g_CSeamline->GetParLib().lParCom3 &= ~0x1000;
  g_CSeamline->SetDownKey(slPressShift);
  ASSERT_TRUE(Prepare(204));
  EXPECT_TRUE(command_->m_process2D);
  // The key is used up only when it has an effect; with the bit cleared, Shift stays pressed for
  // whoever asks next.
  EXPECT_EQ(g_CSeamline->GetDownKey(), slPressShift);
}

TEST_F(InitProcessTest, OnlyTheInteractiveIdsGetAProcess) {
  host().CreateDocument(vtapi::vtDocumentDrawing);
  // The two lists together cover 200 to 229 except 204, whose answer depends on Shift and a
  // setting and which has its own test above. A new command id has to be entered in one of them.
  const uint32_t interactive[] = {200, 202, 203, 206, 207, 208, 209, 210, 214, 221, 223, 224, 228};
  const uint32_t others[] = {201, 205, 211, 212, 213, 215, 216, 217, 218, 219, 220, 222, 225, 226, 227, 229};
  for (uint32_t id : interactive) {
    ASSERT_TRUE(Prepare(id)) << id;
    EXPECT_TRUE(command_->m_process) << id;
  }
  for (uint32_t id : others) {
    ASSERT_TRUE(Prepare(id)) << id;
    EXPECT_FALSE(command_->m_procParam) << id;
  }
}

TEST_F(InitProcessTest, SeamTableUpdateKeepsTheSelection) {
  vtapi::IVeltraDocument2DPtr drawing = host().CreateDocument(vtapi::vtDocumentDrawing);
  vtapi::ISelectionManagerPtr selection = drawing->GetSelectionManager();
  selection->Select(drawing->AddMacroObject());
  // Both 224 and 228 get a process, so the difference lies in the selection alone: 224 keeps the
  // selected macro and 228 clears it.
  ASSERT_TRUE(Prepare(224));
  EXPECT_EQ(selection->GetCount(), 1);
  ASSERT_TRUE(Prepare(228));
  EXPECT_EQ(selection->GetCount(), 0);

  // Nothing is cleared while the host edits a macro.
  vtapi::IMacroObjectPtr edited = drawing->AddMacroObject();
  selection->Select(edited);
  host().SetEditObject(vtapi::IVeltraDocumentPtr(drawing), edited);
  ASSERT_TRUE(Prepare(200));
  EXPECT_TRUE(command_->m_editMacro);
  // An edited macro also takes the command out of create mode, so this state affects more than the
  // selection.
  EXPECT_FALSE(command_->IsModeCreate());
  EXPECT_EQ(selection->GetCount(), 1);
}

TEST_F(InitProcessTest, ModelWithoutTopPartFailsOnlyForInteractiveCommands) {
  vtapi::IVeltraDocumentPtr part = host().CreateDocument(vtapi::vtDocumentPart);
  host().RemoveTopPart(part);
  EXPECT_FALSE(Prepare(200));
  EXPECT_EQ(g_CSeamline->GetLibError(), 30024);
  EXPECT_EQ(g_CSeamline->GetLibErrorFunction(), L"CreateParamCommand::part");
  // The error of the failed command is still pending and is cleared so that 226 starts without it.
  // That command gets no process and therefore does not need the top part.
  g_CSeamline->ResetLibError();
  EXPECT_TRUE(Prepare(226));
}

TEST_F(InitProcessTest, EditedModelObjectFillsThePointerOfItsType) {
  vtapi::IVeltraDocumentPtr part = host().CreateDocument(vtapi::vtDocumentPart);
  // Each row gives the type of the edited object and which of the two pointers it must fill. The
  // last type fills neither, and the command then stays in create mode as if nothing were being
  // edited.
  const struct {
    vtapi::VeltraAPIObjectTypeEnum type;
    bool macro3D, compObj;
  } cases[] = {{vtapi::vt3d_UserDesignationCompObj, false, true},
               {vtapi::vt3d_UserDesignationObject3D, true, false},
               {vtapi::vtObjectMacroObject, false, false}};
  for (const auto& item : cases) {
    host().SetEditObject(part, host().NewUserObject3D(item.type, L"libSeamline.vlb", L"ReraviVarovAdud", 200));
    ASSERT_TRUE(Prepare(200)) << item.type;
    EXPECT_EQ(log.editMacro3D, item.macro3D) << item.type;
    EXPECT_EQ(log.editCompObj, item.compObj) << item.type;
    EXPECT_EQ(command_->IsModeCreate(), !item.macro3D && !item.compObj) << item.type;
  }
}

TEST_F(InitProcessTest, ContextMenuOfACommandThatDoesNotAskIsHidden) {
  // The command is built directly, without preparation or hooks, so the answer is the one it gives
  // when nothing has been set up.
  TestCommand command(log);
  EXPECT_EQ(command.OnGetContextMenuType(0, 0), vtapi::vtProcessContextMenuHide);
}

}  // namespace
}  // namespace seamline::test
