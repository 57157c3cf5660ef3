#include "SLConfigFiles.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "BoundedTextCopy.h"
#include "CSeamline.h"
#include "ParamLibCommand.h"
#include "RecordTextFields.h"
#include "SLFileWrite.h"
#include "SLHelpers.h"

namespace fs = std::filesystem;

namespace {

constexpr const wchar_t* kSettingsFileName = L"Seamline.cfg";
constexpr const wchar_t* kLibraryEntryName = L"ReraviVarovAdud";

fs::path ToPath(const std::wstring& path) { return fs::path(ToUtf8(path)); }

bool Exists(const std::wstring& path) {
  std::error_code error;
  return !path.empty() && fs::symlink_status(ToPath(path), error).type() != fs::file_type::not_found &&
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
    if (!CreateFolderSL(ToPath(folder))) return {};
  }
  folder += L'/';
  if (wsNameConfigFile) folder += wsNameConfigFile;
  FixPathSeparatorSL(folder);
  return folder;
}

bool SaveLoadParamCommLibFileConfig(void* lpvData, uint32_t nlByte, bool bSave, int iIdFirstStart,
                                    const wchar_t* wsNameFileConfig) {
  const bool settingsFile = wsNameFileConfig && std::wcscmp(wsNameFileConfig, kSettingsFileName) == 0;
  if (bSave && settingsFile && iIdFirstStart == -1) return false;
  if (!lpvData) return false;
  const std::wstring path = GetPathLibConfigFile(wsNameFileConfig);
  if (path.empty() || !wsNameFileConfig) return false;
  if (bSave) return WriteFileSL(ToPath(path), lpvData, nlByte);
  return ReadWholeFile(ToPath(path), lpvData, nlByte);
}

void LoadParamCommLibFileConfig(ParamLibCommand* pstParLib) {
  if (!pstParLib) return;
  std::memset(static_cast<void*>(pstParLib), 0, sizeof(ParamLibCommand));
  if (!LoadRecordFileConfig(*pstParLib, kSettingsFileName)) {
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
