// Property libraries: text files of property descriptions, one a line:
//   <id> TAB <type: int, double or string> TAB <unit, "-" for none> TAB <name> [TAB <comment>]
// Blank lines and lines beginning with "#" are skipped.
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

#include "Application.h"
#include "DocumentServices.h"
#include "vtapi/VtText.h"

namespace veltra {

namespace {

bool ParseId(std::string_view text, vtapi::NumericId& id) {
  const auto result = std::from_chars(text.data(), text.data() + text.size(), id);
  return result.ec == std::errc() && result.ptr == text.data() + text.size() && id != 0;
}

// The text up to the next tab, which is passed; false when there is none.
bool NextField(std::string_view& rest, std::string_view& field) {
  const size_t tab = rest.find('\t');
  if (tab == std::string_view::npos) return false;
  field = rest.substr(0, tab);
  rest.remove_prefix(tab + 1);
  return true;
}

// One description line; false when it is damaged.
bool ParseDescription(std::string_view line, PropertyManager& library) {
  std::string_view id, type, unit, name, comment;
  if (!NextField(line, id) || !NextField(line, type) || !NextField(line, unit)) return false;
  if (NextField(line, name)) {
    comment = line;
  } else {
    name = line;
  }
  if (name.empty()) return false;
  vtapi::NumericId numericId = 0;
  vtapi::vtPropertyTypeEnum valueType = vtapi::vtPropertyTypeNone;
  if (!ParseId(id, numericId) || !PropertyTypeFromName(type, valueType) ||
      valueType == vtapi::vtPropertyTypeNone || library.GetProperty(numericId))
    return false;
  library.AddDescription(MakeHostObject<vtapi::IProperty, Property>(
      numericId, vtapi::Utf8ToWide(std::string(name)), valueType,
      unit == "-" ? std::wstring() : vtapi::Utf8ToWide(std::string(unit)), vtapi::Utf8ToWide(std::string(comment))));
  return true;
}

}  // namespace

vtapi::IPropertyMngPtr Application::OpenPropertyLibrary(const std::wstring& path, std::wstring& error) {
  const std::filesystem::path location(vtapi::WideToUtf8(path));
  std::error_code status;
  std::ifstream file(location, std::ios::binary);
  if (!std::filesystem::is_regular_file(location, status) || !file) {  // a folder opens but reads nothing
    error = L"The property library " + path + L" cannot be opened";
    return nullptr;
  }
  // Read whole (callers open the library once per object they write): the text tells whether
  // the descriptions read before still hold.
  std::ostringstream whole;
  whole << file.rdbuf();
  std::string text = std::move(whole).str();
  OpenedPropertyLibrary& opened = openedPropertyLibraries[path];
  if (opened.library && opened.text == text) {
    error.clear();
    return opened.library;
  }
  opened = {};
  auto library = MakeHostObject<vtapi::IPropertyMng, PropertyManager>();
  auto* impl = static_cast<PropertyManager*>(library.get());
  std::string_view rest(text);
  for (int number = 1; !rest.empty(); ++number) {
    const size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    if (!ParseDescription(line, *impl)) {
      error = L"The property library " + path + L" is damaged in line " + std::to_wstring(number);
      return nullptr;
    }
  }
  error.clear();
  opened = {std::move(text), library};
  return library;
}

}  // namespace veltra
