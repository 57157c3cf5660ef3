/*
 * Builds a live drawing session for every test and turns the test's steps into host events that a
 * library command works through when it is run. SetUp loads the library, publishes the host
 * through g_VeltraApp, creates the library object and leaves an empty drawing with no messages;
 * TearDown releases these in the opposite order. Steps have to be queued before the run, with Esc
 * last so that the command ends. Results are read back from the macros of the drawing or from the
 * host's transcript.
 */
#include "OtherCommandFixture.h"

#include <sstream>

#include "SLCommandObjects.h"
#include "SLConfigFiles.h"
#include "SLEntry.h"
#include "SLHelpers.h"
#include "SLResources.h"

namespace seamline::test {

void OtherCommandTest::SetUp() {
  HostTest::SetUp();
  ASSERT_TRUE(LoadSeamline(BondaraKind::Real));
  // Set before the library object is created and cleared only after DeleteCSeamline, so the
  // pointer is valid for that object's whole life.
  g_VeltraApp = &host().Api();
  ASSERT_TRUE(CreateCSeamlineObject());
  CommandObjects() = DefaultCommandObjects();
  LoadResources();
  RunSeamlineCommand(230);  // the help command: the record is read from the settings file
  drawing_ = host().CreateDocument(vtapi::vtDocumentDrawing);
  // Messages of the set-up are dropped here, so a test can compare the message list exactly.
  host().ClearMessages();
}

void OtherCommandTest::TearDown() {
  drawing_ = nullptr;
  DeleteCSeamline();
  g_VeltraApp = nullptr;
  HostTest::TearDown();
}

void OtherCommandTest::Settings(const std::function<void(ParamLibCommand&)>& change) {
  ParamLibCommand settings{};
  // The whole record is loaded first, so fields that the callback leaves alone keep their stored
  // values.
  LoadParamCommLibFileConfig(&settings);
  change(settings);
  ASSERT_TRUE(SaveLoadParamCommLibFileConfig(&settings, sizeof settings, true, 2, L"Seamline.cfg"));
}

std::string OtherCommandTest::ConfigFile(const std::wstring& name) { return ToUtf8(GetPathLibConfigFile(name.c_str())); }

void OtherCommandTest::Queue(veltra::ProcessEvent::Kind kind, int32_t id, int32_t button, std::wstring value) {
  host().QueueProcessEvent(kind, id, button, std::move(value));
}

void OtherCommandTest::Place(double x, double y, bool dynamic) { host().QueueClick(x, y, dynamic); }

void OtherCommandTest::RunAndEscape(uint32_t id) {
  // Esc goes behind everything queued so far, so the caller must have queued all its steps
  // already.
  Queue(veltra::ProcessEvent::Kind::ButtonClick, vtapi::vtSpecButtonEscape);
  RunSeamlineCommand(id);
}

void OtherCommandTest::PlaceCounted(uint32_t command, int number, int count, const std::wstring& length) {
  if (number >= 1) Value(32060, std::to_wstring(number));
  Value(32056, std::to_wstring(count));
  Value(32055, length);
  Command(30187, 30192);
  Click(0, 0);
  Click(20, 10);
  RunAndEscape(command);
}

std::vector<vtapi::IMacroObjectPtr> OtherCommandTest::Macros(const vtapi::IVeltraDocumentPtr& drawing) {
  vtapi::IDrawingContainerPtr view =
      vtapi::IVeltraDocument2DPtr(drawing)->GetViewsAndLayersManager()->GetViews()->GetActiveView();
  vtapi::IMacroObjectsPtr macros = view ? view->GetMacroObjects() : nullptr;
  std::vector<vtapi::IMacroObjectPtr> result;
  for (int32_t i = 0; macros && i < macros->GetCount(); ++i) result.push_back(macros->GetItem(i));
  return result;
}

vtapi::ILeaderPtr OtherCommandTest::LeaderOf(const vtapi::IMacroObjectPtr& macro) {
  vtapi::ILeadersPtr leaders = vtapi::ISymbols2DContainerPtr(macro) ? vtapi::ISymbols2DContainerPtr(macro)->GetLeaders() : nullptr;
  return leaders && leaders->GetCount() > 0 ? leaders->GetItem(0) : nullptr;
}

std::string OtherCommandTest::RunAndPrint(uint32_t id) {
  Queue(veltra::ProcessEvent::Kind::PrintPanel);
  Queue(veltra::ProcessEvent::Kind::ButtonClick, vtapi::vtSpecButtonEscape);
  const size_t before = host().Transcript().size();
  RunSeamlineCommand(id);
  const auto& transcript = host().Transcript();
  // Searching backwards, and only down to the old transcript size, finds the last panel printed by
  // this run and not one left by an earlier run.
  for (size_t i = transcript.size(); i > before; --i) {
    if (transcript[i - 1].find("  panel ") == 0) return transcript[i - 1];
  }
  return {};
}

std::string OtherCommandTest::LineOf(const std::string& panel, int32_t id) {
  std::istringstream lines(panel);
  const std::string key = " " + std::to_string(id) + " ";
  for (std::string line; std::getline(lines, line);) {
    const size_t start = line.find_first_not_of(' ');
    if (start == std::string::npos) continue;
    // The id must be the second word of the line: in "edit 32060 ..." the key " 32060 " is
    // compared at the first space after "edit", so the same digits later in the line do not match.
    const size_t kindEnd = line.find(' ', start);
    if (kindEnd != std::string::npos && line.compare(kindEnd, key.size(), key) == 0) return line.substr(start);
  }
  return {};
}

}  // namespace seamline::test
