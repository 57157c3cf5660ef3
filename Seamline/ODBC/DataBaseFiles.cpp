// Locating database files below the data root.
#include "ODBC/DataBaseFiles.h"

#include <filesystem>
#include <system_error>

#include "ODBC/CDataBase.h"
#include "ODBC/DataBaseText.h"
#include "SLConfigFiles.h"
#include "SLHelpers.h"

namespace {

constexpr int kSqlStringNoDataRoot = 32164;
constexpr int kSqlStringNoFile = 30572;

// Covers 0x00 to 0x1F and 0x7F to 0x9F; 0xA0 and above pass.
bool IsControlCharacter(wchar_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

bool PathExists(const std::wstring& path) {
  std::error_code error;
  const auto status = std::filesystem::status(PathOf(path), error);
  // A folder counts as existing too, and a status that can't be read counts as missing; nothing is
  // thrown.
  return !error && std::filesystem::exists(status);
}

void ShowRefusedName(const std::wstring& name) {
  CDataBase::ShowDataBaseWarning(L"недопустимое имя файла или папки: \"" + name + L"\"");
}

}  // namespace

// Refusing both separators and the two dot names keeps a name to one level below its parent
// folder.
bool IsPlainComponent(const std::wstring& name) {
  if (name.empty() || name == L"." || name == L"..") return false;
  for (const wchar_t c : name) {
    if (c == L'/' || c == L'\\' || IsControlCharacter(c)) return false;
  }
  return true;
}

std::optional<std::wstring> FindDataRoot() {
  std::wstring root = GetSysPathSeamline(nullptr, true);
  if (root.empty()) {
    CDataBase::ShowOncePerCommand(LoadStr(kSqlStringNoDataRoot));
    return std::nullopt;
  }
  return root;
}

// An empty root gives the relative path unchanged, and a root ending in a slash gets no second
// one.
std::wstring JoinDataPath(const std::wstring& root, const std::wstring& relative) {
  if (root.empty() || root.back() == L'/') return root + relative;
  return root + L"/" + relative;
}

bool CheckPathComponent(const std::wstring& name) {
  if (IsPlainComponent(name)) return true;
  ShowRefusedName(name);
  return false;
}

bool CheckRelativeDataPath(const std::wstring& relative) {
  bool valid = !relative.empty() && relative.front() != L'/';
  // "A/A.db" is checked as "A", then "A.db". The <= lets the loop see the empty part after a final
  // slash, so "A/" is refused, as is "A//B".
  for (size_t start = 0; valid && start <= relative.size();) {
    const size_t end = relative.find(L'/', start);
    const size_t stop = end == std::wstring::npos ? relative.size() : end;
    valid = IsPlainComponent(relative.substr(start, stop - start));
    start = stop + 1;
  }
  if (!valid) ShowRefusedName(relative);
  return valid;
}

bool ExistsForRead(const std::wstring& path) {
  if (PathExists(path)) return true;
  CDataBase::ShowOncePerCommand(LoadStr(kSqlStringNoFile) + path);
  return false;
}

// The folder and the file share the name: "X" gives "X/X.db".
std::wstring StandardFileRelative(const std::wstring& standard) { return standard + L"/" + standard + L".db"; }

std::optional<std::wstring> StandardFilePath(const std::wstring& standard) {
  const auto root = FindDataRoot();
  // The root comes first, so without one only that warning appears and the name isn't checked.
  // Whether the file exists is left to the caller.
  if (!root || !CheckPathComponent(standard)) return std::nullopt;
  return JoinDataPath(*root, StandardFileRelative(standard));
}

bool HasStandardDataBase(const std::wstring& standardName) {
  // Asks for the root directly and uses IsPlainComponent, because FindDataRoot and
  // CheckPathComponent would show warnings; here each failure is just false.
  const std::wstring root = GetSysPathSeamline(nullptr, true);
  const std::wstring standard = StandardDesignation(standardName);
  if (root.empty() || !IsPlainComponent(standard)) return false;
  return PathExists(JoinDataPath(root, StandardFileRelative(standard)));
}
