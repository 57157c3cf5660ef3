// Property libraries: text files of property descriptions, one a line:
//   <id> TAB <type: int, double or string> TAB <unit, "-" for none> TAB <name> [TAB <comment>]
// Blank lines and lines beginning with "#" are skipped.
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Application.h"
#include "DocumentServices.h"
#include "vtapi/VtText.h"

namespace veltra {

namespace {

bool ParseId(const std::string& text, vtapi::NumericId& id) {
  const auto result = std::from_chars(text.data(), text.data() + text.size(), id);
  return result.ec == std::errc() && result.ptr == text.data() + text.size() && id != 0;
}

// One description line; false when it is damaged.
bool ParseDescription(const std::string& line, PropertyManager& library) {
  std::istringstream fields(line);
  std::string id, type, unit, name, comment;
  if (!std::getline(fields, id, '\t') || !std::getline(fields, type, '\t') || !std::getline(fields, unit, '\t') ||
      !std::getline(fields, name, '\t') || name.empty())
    return false;
  std::getline(fields, comment);
  vtapi::NumericId numericId = 0;
  vtapi::vtPropertyTypeEnum valueType = vtapi::vtPropertyTypeNone;
  if (!ParseId(id, numericId) || !PropertyTypeFromName(type, valueType) || valueType == vtapi::vtPropertyTypeNone ||
      library.GetProperty(numericId))
    return false;
  library.AddDescription(MakeHostObject<vtapi::IProperty, Property>(
      numericId, vtapi::Utf8ToWide(name), valueType, unit == "-" ? std::wstring() : vtapi::Utf8ToWide(unit),
      vtapi::Utf8ToWide(comment)));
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
  auto library = MakeHostObject<vtapi::IPropertyMng, PropertyManager>();
  auto* impl = static_cast<PropertyManager*>(library.get());
  std::string line;
  for (int number = 1; std::getline(file, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line.front() == '#') continue;
    if (!ParseDescription(line, *impl)) {
      error = L"The property library " + path + L" is damaged in line " + std::to_wstring(number);
      return nullptr;
    }
  }
  error.clear();
  return library;
}

}  // namespace veltra
