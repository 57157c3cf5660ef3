/*
 * Shows messages and runs commands of other libraries through the host application. The message
 * functions reduce the host's answer to a bool, while help and commands first find the library in
 * the collection that Libraries gets from the library manager. If the application or a service on
 * the way is missing, the result is false.
 */
#include "hlp22/VeltraAppl.h"

namespace VeltraAppl {

namespace {

vtapi::IProceduresLibrariesPtr Libraries() {
  vtapi::IApplication* application = GetVeltra();
  vtapi::ILibraryManagerPtr manager = application ? application->GetLibraryManager() : nullptr;
  return manager ? manager->GetProceduresLibraries() : nullptr;
}

// OK and Yes count as consent; any other answer, including a closed message, does not.
bool Accepted(int32_t answer) { return answer == vtapi::vtButtonOk || answer == vtapi::vtButtonYes; }

}  // namespace

bool errorId(uint32_t stringId, const vtapi::ResourceModuleHandle& module) {
  vtapi::IApplication* application = GetVeltra();
  const std::wstring text = vtapi::LoadResourceString(module, stringId);
  // An unknown string id gives an empty text, and then no empty box is shown. The result tells
  // whether a message appeared, not which button was pressed.
  if (!application || text.empty()) return false;
  application->MessageBox(text, module.Name(), vtapi::vtMessageError, vtapi::vtButtonSetOk, true);
  return true;
}

bool showBalloon(const std::wstring& text, vtapi::vtMessageTypeEnum type, vtapi::vtMessageButtonSetEnum buttons,
                 bool modal) {
  vtapi::IApplication* application = GetVeltra();
  auto balloons = vtapi::IBalloonServicePtr::Query(application);
  if (!balloons) return false;
  // False therefore has two meanings: the service was missing, or the user did not agree.
  return Accepted(balloons->ShowBalloon(text, type, buttons, modal));
}

// The library is looked up by its path here, but by its name in ExecuteLibCommand; the two strings
// are not interchangeable.
bool OpenHelp(const std::wstring& libraryPath, int32_t topic) {
  vtapi::IProceduresLibrariesPtr libraries = Libraries();
  vtapi::IProceduresLibraryPtr library = libraries ? libraries->FindByPath(libraryPath) : nullptr;
  return library && library->ShowHelp(topic);
}

bool ExecuteLibCommand(int32_t command, const std::wstring& libraryName, bool asLibraryCall) {
  vtapi::IProceduresLibrariesPtr libraries = Libraries();
  vtapi::IProceduresLibraryPtr library = libraries ? libraries->FindByName(libraryName) : nullptr;
  if (!library) return false;
  const auto mode = asLibraryCall ? vtapi::vtRunCommandLibrary : vtapi::vtRunCommandMenu;
  // The library's own current command parameter is passed back to it, so the call runs with the
  // setting it already has.
  return library->ExecuteCommand(command, mode, library->GetCommandParameter());
}

}  // namespace VeltraAppl
