#pragma once
// Helpers used throughout the 3D library: its name, texts by string id, the path of its module
// file and the name its objects store, its icon font, path separators and formatted balloons.
#include <fmt/xchar.h>

#include <string>

#include "hlp22/VeltraAppl.h"

// The name by which the library names itself to the host: "Bondara".
const std::wstring& LibraryName();
// The text of a string id of this library's resource module.
std::wstring LoadString(int stringId);
// The full path of this library's module file.
std::wstring getLibrayPath();
// The name the library's objects in a model carry for it: its module's file name, which the
// host finds in its own library folders, so that a model keeps its objects' library when the
// installation is moved or copied.
std::wstring getLibraryStoredName();
// The name of the icon font the host keeps for this library (empty until the host names one).
std::wstring GetLibraryIconFont();
// Turns every backslash of a path into a slash.
void FixPathSeparatorSL(std::wstring& path);

namespace VeltraAppl {

// Fills the positional "{}" fields of a format text (a resource text) with the arguments and
// shows the result as a balloon. A format text that does not match its arguments is shown as
// it stands.
template <class... Args>
bool showBalloon(const std::wstring& format, vtapi::vtMessageTypeEnum type, vtapi::vtMessageButtonSetEnum buttons,
                 bool modal, const Args&... args) {
  std::wstring text;
  try {
    text = fmt::vformat(fmt::wstring_view(format), fmt::make_wformat_args(args...));
  } catch (const std::exception&) {
    text = format;
  }
  return showBalloon(text, type, buttons, modal);
}

}  // namespace VeltraAppl
