// Command dispatch through the test's copy of the library: which commands, 3D commands,
// help and messages each id leads to, and the loops of commands that pass work on.
#include "ProcessFixture.h"

namespace seamline::test {
namespace {

using Kind = veltra::ProcessEvent::Kind;
using LibraryCommand = std::pair<std::wstring, int32_t>;

// Sends command ids through Run and checks where each one ends: in a 3D command recorded by the
// host, in a test command, in help, in a message or in nothing. A test command is made only for a
// kind set up with Provide, yet `created` notes each kind the dispatcher asks for, so an empty
// list means it asked for none. The loops are steered through g_CSeamline: a command that sets
// another command id while it executes makes the dispatcher go on with that id. The library
// commands and help pages are counted from marks taken in SetUp.
class DispatchTest : public ProcessTest {
 protected:
  // Returns what the host recorded since the previous call and moves the mark, so each call uses
  // up its result: with 3 entries seen and 4 recorded it returns the fourth, and a second call
  // returns nothing. Call it once after the runs to be checked.
  std::vector<LibraryCommand> NewLibraryCommands() {
    std::vector<LibraryCommand> all = LibraryCommands();
    std::vector<LibraryCommand> fresh(all.begin() + static_cast<std::ptrdiff_t>(seen_), all.end());
    seen_ = all.size();
    return fresh;
  }
  void SetUp() override {
    ProcessTest::SetUp();
    // Both marks are taken after the base SetUp, which itself runs help command 230 and so already
    // leaves an entry in the help list.
    seen_ = LibraryCommands().size();
    help_ = host().HelpShown().size();
  }
  size_t seen_ = 0;
  size_t help_ = 0;
};

TEST_F(DispatchTest, WeldInformationInAPartRunsOnlyTheSeamInformationOf3D) {
  host().CreateDocument(vtapi::vtDocumentPart);
  // The information command is on offer here, so the empty `created` below shows that the
  // dispatcher chose the 3D command by itself and not for lack of another.
  Provide(slCommandObject::WeldSymbolsInfo);
  Run(214);
  EXPECT_EQ(NewLibraryCommands(), (std::vector<LibraryCommand>{{L"Bondara", 3}}));
  EXPECT_TRUE(created.empty());
  Run(194);  // the alias
  EXPECT_EQ(NewLibraryCommands(), (std::vector<LibraryCommand>{{L"Bondara", 3}}));
}

TEST_F(DispatchTest, ContactSeamInAPartRuns3DCommand19WithFilter6AndNoDesignation) {
  host().CreateDocument(vtapi::vtDocumentPart);
  Provide(slCommandObject::WeldSymbols);
  Run(185);
  EXPECT_EQ(NewLibraryCommands(), (std::vector<LibraryCommand>{{L"Bondara", 19}}));
  EXPECT_EQ(g_CSeamline->GetWeldTypeFilter(), slWeldTypeFilterContact);
  EXPECT_TRUE(created.empty());
  // Command id, then the 3D command it must start and the weld type filter it must leave behind:
  // 190 starts 7 with filter 1. The 3D numbers do not rise with the ids, so no offset can replace
  // the table.
  const std::pair<uint32_t, std::pair<int32_t, int>> seams[] = {
      {190, {7, 1}}, {191, {6, 2}}, {192, {5, 3}}, {193, {8, 4}}};
  for (const auto& [id, expected] : seams) {
    Run(id);
    EXPECT_EQ(NewLibraryCommands(), (std::vector<LibraryCommand>{{L"Bondara", expected.first}})) << id;
    EXPECT_EQ(g_CSeamline->GetWeldTypeFilter(), expected.second) << id;
  }
}

TEST_F(DispatchTest, SolderingInAPartShowsTheInformationAndGlueInAnAssemblyRuns3D) {
  host().CreateDocument(vtapi::vtDocumentPart);
  Run(206);
  EXPECT_TRUE(created.empty());
  EXPECT_TRUE(NewLibraryCommands().empty());
  ASSERT_FALSE(host().Messages().empty());
  EXPECT_EQ(host().Messages()[0].text, L"В разработке Соединения паяные 3D");
  EXPECT_EQ(host().Messages()[0].type, vtapi::vtMessageInformation);

  host().CreateDocument(vtapi::vtDocumentAssembly);
  // The message of the soldering run has to go before the glue run can be checked for silence.
  // `created` is not cleared, so its second check covers both runs.
  host().ClearMessages();
  Run(207);
  EXPECT_EQ(NewLibraryCommands(), (std::vector<LibraryCommand>{{L"Bondara", 18}}));
  EXPECT_TRUE(created.empty());
  EXPECT_TRUE(host().Messages().empty());
}

TEST_F(DispatchTest, WithoutDocumentOnlyTheServiceCommandsWork) {
  Run(230);
  ASSERT_EQ(host().HelpShown().size(), help_ + 1);
  EXPECT_EQ(host().HelpShown().back(), (std::pair<std::wstring, int32_t>{L"Сварника", 0}));
  Run(232);
  EXPECT_EQ(NewLibraryCommands(), (std::vector<LibraryCommand>{{L"Bondara", 15}}));
  host().ClearMessages();
  Run(231);  // the about box: a window the host closes, no message
  // The click on cancelButton is arranged before Run(229), since the dialog opens and closes
  // within that call.
  host().Dialogs().Expect("QDialogSetting");
  host().Dialogs().Click("cancelButton");
  Run(229);  // the settings dialog, cancelled
  EXPECT_TRUE(MessageTexts().empty());
  ASSERT_FALSE(host().Dialogs().Windows().empty());
  EXPECT_EQ(host().Dialogs().Windows().back().className, "QDialogSetting");
  host().ClearMessages();
  // With no document even the unknown id 999 stays silent, while the next test, with a drawing
  // open, gets an error message for the same id.
  for (uint32_t id : {200u, 185u, 204u, 214u, 228u, 999u}) Run(id);
  EXPECT_TRUE(host().Messages().empty());
  EXPECT_TRUE(created.empty());
  EXPECT_TRUE(NewLibraryCommands().empty());
}

TEST_F(DispatchTest, UnknownIdGives30000AndUnavailableOnes30002) {
  host().CreateDocument(vtapi::vtDocumentDrawing);
  Run(999);
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{Text(30000)});
  EXPECT_EQ(host().Messages()[0].type, vtapi::vtMessageError);
  EXPECT_EQ(g_CSeamline, nullptr);  // the application object is destroyed
  host().ClearMessages();
  // The object destroyed by the unknown id is not made again by the test: Run copes with a null
  // g_CSeamline and answers 187 as usual.
  for (int run = 0; run < 2; ++run) Run(187);  // the same document twice: asked again each time
  EXPECT_EQ(MessageTexts(), (std::vector<std::wstring>{Text(30002), Text(30002)}));
  EXPECT_TRUE(NewLibraryCommands().empty());
  host().CreateDocument(vtapi::vtDocumentFragment);
  host().ClearMessages();
  // In a fragment this command is refused with a text of its own, 31201, and not with the general
  // 30002.
  Run(201);
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{Text(31201)});
  host().CreateDocument(vtapi::vtDocumentSpecification);
  host().ClearMessages();
  Run(200);
  EXPECT_TRUE(host().Messages().empty());
}

TEST_F(DispatchTest, CommandsNotBuiltShowTheInformationAndSilentEndsAreNoRefusal) {
  host().CreateDocument(vtapi::vtDocumentDrawing);
  // No command is provided for this kind, so the dispatcher's request yields a null pointer and
  // the user gets the information text.
  Run(200);
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{L"В разработке."});
  host().ClearMessages();
  Run(222);  // does nothing; not offered in any document
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{Text(30002)});
  host().ClearMessages();
  // A command ending with a silent status or a plain failure is never answered with 30000.
  for (const int status : {kErrorCancelled, -1, -4}) {
    // The status is captured by value in both lambdas because the inner one runs only when the
    // dispatcher executes the command, after the outer one has returned. Each round replaces the
    // set-up of the round before.
    Provide(slCommandObject::WeldSeam, [status](TestCommand& command) {
      command.execute = [status](TestCommand&) {
        g_CSeamline->SetLibError(status, L"");
        return true;
      };
    });
    Run(203);
    EXPECT_TRUE(host().Messages().empty()) << status;
    // Unlike the unknown id 999, a command that ends this way leaves the application object alive.
    ASSERT_NE(g_CSeamline, nullptr) << status;
  }
}

TEST_F(DispatchTest, LengthAndMassLoopRunsTheServiceItAsksFor) {
  host().CreateDocument(vtapi::vtDocumentDrawing);
  std::vector<uint32_t> ids;
  int passes = 0;
  // The command notes the id it runs under. On its first pass it asks for 217, so the designation
  // runs once and control returns here with 204 again. The second pass asks for nothing, which
  // ends the loop: 204, 217, 204. Without the condition on the first pass it would ask for 217
  // again each time.
  Provide(slCommandObject::CalculeWeldLenMass, [&](TestCommand& command) {
    command.execute = [&](TestCommand&) {
      ids.push_back(g_CSeamline->GetCommandId());
      if (++passes == 1) g_CSeamline->SetCommandId(217);  // a designation check, then back
      return true;
    };
  });
  Provide(slCommandObject::WeldSymbols, [&](TestCommand& command) {
    command.execute = [&](TestCommand&) {
      ids.push_back(g_CSeamline->GetCommandId());
      return true;
    };
  });
  Run(204);
  EXPECT_EQ(ids, (std::vector<uint32_t>{204, 217, 204}));

  // A request for the 3D seam information ends the loop with 3D command 3.
  ids.clear();
  passes = 1;
  commands[slCommandObject::CalculeWeldLenMass] = [&](TestCommand& command) {
    command.execute = [&](TestCommand&) {
      ids.push_back(g_CSeamline->GetCommandId());
      // The request is made on every pass, so a single 204 in the list shows that the loop ended
      // there and did not come back after the 3D command.
      g_CSeamline->SetCommandId(197);
      return true;
    };
  };
  Run(204);
  EXPECT_EQ(ids, (std::vector<uint32_t>{204}));
  EXPECT_EQ(NewLibraryCommands(), (std::vector<LibraryCommand>{{L"Bondara", 3}}));
}

TEST_F(DispatchTest, DesignationAsksForLengthAndMassAndInformationForAService) {
  host().CreateDocument(vtapi::vtDocumentDrawing);
  std::vector<std::string> order;
  Provide(slCommandObject::WeldSymbols, [&](TestCommand& command) {
    command.execute = [&](TestCommand&) {
      order.push_back("designation " + std::to_string(g_CSeamline->GetCommandId()));
      // Only 200 hands over to length and mass. The same set-up also serves 219 in the second run,
      // which has to end without a further request.
      if (g_CSeamline->GetCommandId() == 200) g_CSeamline->SetCommandId(204);
      return true;
    };
  });
  Provide(slCommandObject::CalculeWeldLenMass, [&](TestCommand& command) {
    command.execute = [&](TestCommand&) {
      order.push_back("length and mass");
      return true;
    };
  });
  int infoPasses = 0;
  Provide(slCommandObject::WeldSymbolsInfo, [&](TestCommand& command) {
    command.execute = [&](TestCommand&) {
      order.push_back("information");
      // The first information pass asks for 219 and the second asks for nothing, so the
      // information appears on both sides of the designation in the expected order.
      if (++infoPasses == 1) g_CSeamline->SetCommandId(219);
      return true;
    };
  });
  Run(200);
  // In a drawing 214 makes the information command; in a part the same id goes to 3D command 3.
  Run(214);
  EXPECT_EQ(order, (std::vector<std::string>{"designation 200", "length and mass", "information", "designation 219",
                                             "information"}));
}

// A designation that hands over to length and mass and ends normally leaves no error and the
// application object in place.
TEST_F(DispatchTest, ADesignationEndingInLengthAndMassIsNoError) {
  host().CreateDocument(vtapi::vtDocumentDrawing);
  Provide(slCommandObject::WeldSymbols, [&](TestCommand& command) {
    command.execute = [&](TestCommand&) {
      g_CSeamline->SetCommandId(204);
      return true;
    };
  });
  int passes = 0;
  Provide(slCommandObject::CalculeWeldLenMass, [&](TestCommand& command) {
    command.execute = [&](TestCommand&) {
      ++passes;
      return true;
    };
  });
  host().ClearMessages();
  Run(200);
  // Exactly one pass also shows that control does not return to the designation, which asks for
  // 204 whenever it runs and would start length and mass again.
  EXPECT_EQ(passes, 1);
  ASSERT_NE(g_CSeamline, nullptr);
  EXPECT_TRUE(MessageTexts().empty()) << (MessageTexts().empty() ? std::wstring() : MessageTexts().front());
  Run(200);
  EXPECT_EQ(passes, 2) << "the next command runs as well";
}

// Follows the seam table through its loop: a check, a question if the check finds something, the
// table, then the service the table asks for. With the requests 218 and 228, command 228 gives
// check 228, table, check 218, table; the second request, 228, ends the loop. The check result and
// the answer are captured by reference, so the later parts change them by plain assignment without
// installing the hooks again.
TEST_F(DispatchTest, SeamTableLoopChecksAsksAndRunsTheRequestedServices) {
  host().CreateDocument(vtapi::vtDocumentDrawing);
  std::vector<std::string> order;
  int check = 2;
  CommandObjects().checkResult = [&](CBaseProcess&) { return check; };
  std::vector<int> requests = {218, 228};
  CommandObjects().tableRequest = [&](CBaseProcess&) {
    // Each request uses up one entry, and front() needs one to be there, so the list must be as
    // long as the number of requests expected.
    const int request = requests.front();
    requests.erase(requests.begin());
    return request;
  };
  std::vector<SLQuestionTexts> asked;
  int answer = 1;
  CommandObjects().question = [&](const SLQuestionTexts& texts) {
    asked.push_back(texts);
    return answer;
  };
  Provide(slCommandObject::WeldSymbols, [&](TestCommand& command) {
    command.execute = [&](TestCommand&) {
      order.push_back("check " + std::to_string(g_CSeamline->GetCommandId()));
      return true;
    };
  });
  Provide(slCommandObject::TableWeldSeam, [&](TestCommand& command) {
    command.execute = [&](TestCommand&) {
      order.push_back("table");
      return true;
    };
  });
  Run(228);
  EXPECT_EQ(order, (std::vector<std::string>{"check 228", "table", "check 218", "table"}));
  // The check result is 2 on both rounds, so the question comes before each of the two tables.
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].question, Text(30810));
  EXPECT_EQ(asked[0].comment, Text(31246));
  EXPECT_EQ(asked[0].button2, Text(31244));

  // Closing the question without a choice ends the command without a table; for the
  // update the texts are those of the update.
  order.clear();
  asked.clear();
  check = 1;
  answer = 0;
  Run(224);
  EXPECT_EQ(order, (std::vector<std::string>{"check 224"}));
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].question, Text(31722));
  EXPECT_FALSE(asked[0].question.empty());  // the window asks something
  EXPECT_TRUE(asked[0].comment.empty());
  EXPECT_TRUE(host().Messages().empty());
  ASSERT_NE(g_CSeamline, nullptr);

  // A check without problems runs the update at once.
  order.clear();
  // The answer is still 0, which stopped the command just above, so the table can appear only
  // because result 0 leads past the question.
  check = 0;
  Run(224);
  EXPECT_EQ(order, (std::vector<std::string>{"check 224", "table"}));
}

}  // namespace
}  // namespace seamline::test
