#include "SLConfigFiles.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include <fmt/format.h>
#include <fmt/xchar.h>

#include "BoundedTextCopy.h"
#include "CSeamline.h"
#include "HostTextFormat.h"
#include "ParamLibCommand.h"
#include "RecordTextFields.h"
#include "SLFileWrite.h"
#include "SLHelpers.h"

namespace fs = std::filesystem;

namespace {

constexpr const wchar_t* kSettingsFileName = L"Seamline.cfg";
constexpr const wchar_t* kLibraryEntryName = L"ReraviVarovAdud";

bool Exists(const std::wstring& path) {
  std::error_code error;
  return !path.empty() && fs::symlink_status(PathOf(path), error).type() != fs::file_type::not_found &&
         !error;
}

std::wstring LibraryFilePath() {
  if (!g_VeltraApp) return {};
  vtapi::ILibraryManagerPtr manager = g_VeltraApp->GetLibraryManager();
  if (!manager) return {};
  vtapi::IProceduresLibrariesPtr libraries = manager->GetProceduresLibraries();
  if (!libraries) return {};
  vtapi::IProceduresLibraryPtr entry = libraries->FindByName(kLibraryEntryName);
  return entry ? entry->GetFullFileName() : std::wstring();
}

bool ReadWholeFile(const fs::path& file, void* data, size_t size) {
  std::error_code error;
  if (!fs::is_regular_file(file, error) || fs::file_size(file, error) != size || error) return false;
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::vector<char> bytes(size);
  in.read(bytes.data(), static_cast<std::streamsize>(size));
  if (static_cast<size_t>(in.gcount()) != size) return false;
  std::memcpy(data, bytes.data(), size);  // only a complete read reaches the caller's record
  return true;
}

}  // namespace

std::wstring GetPathLibConfigFile(const wchar_t* wsNameConfigFile) {
  if (!g_VeltraApp) return {};
  vtapi::ISystemSettingsPtr settings = g_VeltraApp->GetSystemSettings();
  if (!settings) return {};
  std::wstring folder = settings->GetSystemPath(vtapi::vtConfigurations);
  if (folder.empty()) return {};
  if (folder.back() != L'/' && folder.back() != L'\\') folder += L'/';
  folder += L"Seamline";
  FixPathSeparatorSL(folder);
  if (!Exists(folder)) {
    if (!CreateFolderSL(PathOf(folder))) return {};
  }
  folder += L'/';
  if (wsNameConfigFile) folder += wsNameConfigFile;
  FixPathSeparatorSL(folder);
  return folder;
}

namespace {

constexpr int kIdsSettingsFileSetAside = 32930;
constexpr int kIdsSettingsPathNoFile = 32950;
constexpr int kIdsConfigFileNotWritten = 32951;
constexpr const wchar_t* kSetAsideSuffix = L".unreadable";
constexpr int kMaxSetAsideNumber = 999;

// A record file that could not be written (a full disk, a folder that takes no files, something
// that is no file in its place) is said once per command, by its name: what the user changed is
// not kept.
void SayConfigFileNotWritten(const wchar_t* name) {
  LibMessageOncePerCommand(FormatHostTextW(kIdsConfigFileNotWritten, std::wstring(name)), vtapi::vtMessageWarning);
}

}  // namespace

bool SaveLoadParamCommLibFileConfig(void* lpvData, uint32_t nlByte, bool bSave, int iIdFirstStart,
                                    const wchar_t* wsNameFileConfig, ConfigWriteFailure failure) {
  const bool settingsFile = wsNameFileConfig && std::wcscmp(wsNameFileConfig, kSettingsFileName) == 0;
  if (bSave && settingsFile && iIdFirstStart == -1) return false;
  if (!lpvData) return false;
  const std::wstring path = GetPathLibConfigFile(wsNameFileConfig);
  if (path.empty() || !wsNameFileConfig) return false;
  if (!bSave) return ReadWholeFile(PathOf(path), lpvData, nlByte);
  if (WriteFileSL(PathOf(path), lpvData, nlByte)) return true;
  if (failure == ConfigWriteFailure::Said) SayConfigFileNotWritten(wsNameFileConfig);
  return false;
}

namespace {

// The first free name of ".unreadable", ".unreadable.1", ".unreadable.2", … beside the file, so
// that a file kept aside earlier is never replaced; empty when all are taken.
std::wstring FreeSetAsideName(const std::wstring& path) {
  for (int number = 0; number <= kMaxSetAsideNumber; ++number) {
    std::wstring aside = path + kSetAsideSuffix;
    if (number > 0) aside += L"." + std::to_wstring(number);
    if (!Exists(aside)) return aside;
  }
  return {};
}

// A settings file that is there but cannot be read as this version's record (another size:
// another version, a cut or foreign file; bytes of the right size that are no settings record)
// is set aside under a name that says so, so that the next settings write does not replace it;
// the user is told once that the defaults are used, and under which name the file was kept.
// Something that is no file (a folder, say) stands where the settings file belongs: it is left
// as it is and said once while the library runs, since no settings write can replace it.
void SetAsideUnreadableSettingsFile() {
  const std::wstring path = GetPathLibConfigFile(kSettingsFileName);
  std::error_code error;
  if (path.empty()) return;
  const fs::file_type type = fs::status(PathOf(path), error).type();
  if (type == fs::file_type::not_found) return;  // a link to nothing yet: the next write makes the file
  if (type != fs::file_type::regular) {
    const std::wstring text = FormatHostTextW(kIdsSettingsPathNoFile, path);
    if (!g_CSeamline || g_CSeamline->IsFirstShowInSession(text)) LibMessage(text, vtapi::vtMessageWarning, false);
    return;
  }
  const std::wstring aside = FreeSetAsideName(path);
  if (aside.empty()) return;
  fs::rename(PathOf(path), PathOf(aside), error);
  if (error) return;
  if (g_CSeamline) g_CSeamline->SetFirstStart(2);  // the user has had settings: no first start
  const std::wstring keptName = aside.substr(path.size() - std::wcslen(kSettingsFileName));
  LibMessage(FormatHostTextW(kIdsSettingsFileSetAside, std::wstring(kSettingsFileName), keptName), vtapi::vtMessageWarning,
             false);
}

}  // namespace

void LoadParamCommLibFileConfig(ParamLibCommand* pstParLib) {
  if (!pstParLib) return;
  std::memset(static_cast<void*>(pstParLib), 0, sizeof(ParamLibCommand));
  if (!LoadRecordFileConfig(*pstParLib, kSettingsFileName) || !IsSettingsRecordOfThisLibrary(*pstParLib)) {
    SetAsideUnreadableSettingsFile();
    std::memset(static_cast<void*>(pstParLib), 0, sizeof(ParamLibCommand));
    InitParamLibCommand(pstParLib, 0, false);
    return;
  }
  // A settings file written away from an installation (the shipped plain defaults) names no data
  // folders: they are this installation's own.
  const std::wstring folder = GetSysPathSeamline(nullptr, true);
  if (pstParLib->wsPathDataWeld[0] == L'\0') wcscpy_sSL(pstParLib->wsPathDataWeld, 260, folder.c_str());
  if (pstParLib->wsPathDataWeldWrite[0] == L'\0') wcscpy_sSL(pstParLib->wsPathDataWeldWrite, 260, folder.c_str());
}

std::wstring GetSysPathSeamline(const wchar_t* pwsDir, bool bData) {
  if (bData && g_CSeamline) {
    std::wstring candidate = FieldText(g_CSeamline->GetParLib().wsPathDataWeld);
    if (!candidate.empty()) {
      if (pwsDir) candidate += pwsDir;
      if (Exists(candidate)) return candidate;
    }
  }
  std::wstring path = LibraryFilePath();
  if (path.empty()) return {};
  const size_t separator = GetIndexEndSlashOrBackSlash(path);
  if (separator != std::wstring::npos) path.replace(separator, std::wstring::npos, bData ? L"/DataWeld/" : L"/");
  if (pwsDir) path += pwsDir;
  FixPathSeparatorSL(path);
  return Exists(path) ? path : std::wstring();
}

std::wstring GetFullImeFile(const wchar_t* wsPathFile, const wchar_t* wsImeFile, bool bErrorMessage) {
  std::wstring joined = std::wstring(wsPathFile ? wsPathFile : L"") + (wsImeFile ? wsImeFile : L"");
  if (Exists(joined)) return joined;
  if (bErrorMessage) LibMessage(LoadStr(31673) + joined, vtapi::vtMessageWarning, false);
  return {};
}
