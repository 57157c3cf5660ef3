#pragma once
// Fixture of the other-joint commands: the test's copy of the drawing library runs its own
// command objects in the emulated host, a drawing active; the library settings are written
// into the settings file, which every command run reads.
#include <functional>
#include <string>
#include <vector>

#include "CSeamline.h"
#include "HostFixture.h"
#include "ParamLibCommand.h"
#include "veltra/Host.h"

namespace seamline::test {

class OtherCommandTest : public HostTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Changes the stored library settings.
  void Settings(const std::function<void(ParamLibCommand&)>& change);
  // The full name of a file of the library's configuration folder.
  static std::string ConfigFile(const std::wstring& name);
  void Queue(veltra::ProcessEvent::Kind kind, int32_t id = 0, int32_t button = 0, std::wstring value = {});
  void Value(int32_t id, const std::wstring& value) { Queue(veltra::ProcessEvent::Kind::ControlValue, id, 0, value); }
  void Command(int32_t id, int32_t button) { Queue(veltra::ProcessEvent::Kind::ControlCommand, id, button); }
  void Menu(int32_t id, int32_t item) { Queue(veltra::ProcessEvent::Kind::UserMenuCommand, id, item); }
  // The user's cursor in the drawing: a move, a click, the wheel with Ctrl held or not.
  void Move(double x, double y) { Place(x, y, true); }
  void Click(double x, double y) { Place(x, y, false); }
  void Wheel(int32_t delta, bool ctrl = true) { Queue(veltra::ProcessEvent::Kind::Wheel, delta, ctrl ? 2 : 0); }
  void Enter() { Queue(veltra::ProcessEvent::Kind::ButtonClick, vtapi::vtSpecButtonEnter); }
  // Runs the command with the queued steps and ends it with Esc.
  void RunAndEscape(uint32_t id);
  // Places a joint of a kind sized by count and length (riveted, sewn, bracket joints) with its
  // shelf to the right, the arrow touching (0, 0); a number below 1 leaves the number field alone.
  void PlaceCounted(uint32_t command, int number, int count, const std::wstring& length);
  // The macro objects of a drawing's current view, and the leader of one.
  static std::vector<vtapi::IMacroObjectPtr> Macros(const vtapi::IVeltraDocumentPtr& drawing);
  static vtapi::ILeaderPtr LeaderOf(const vtapi::IMacroObjectPtr& macro);
  // Runs the command with the queued steps, then prints the panel and ends the command.
  std::string RunAndPrint(uint32_t id);
  // The line of a control in a printed panel; empty when the panel has none.
  static std::string LineOf(const std::string& panel, int32_t id);

 private:
  void Place(double x, double y, bool dynamic);

 protected:

  vtapi::IVeltraDocumentPtr drawing_;
};

}  // namespace seamline::test
