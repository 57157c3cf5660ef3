#pragma once
// Raw record files of the configuration folder, the library settings file and the data root.
#include <cstdint>
#include <string>
#include <type_traits>

struct ParamLibCommand;

std::wstring GetPathLibConfigFile(const wchar_t* wsNameConfigFile);
// A write that fails is said (once per command, naming the file) unless the caller says it.
enum class ConfigWriteFailure { Said, CallerSays };
bool SaveLoadParamCommLibFileConfig(void* lpvData, uint32_t nlByte, bool bSave, int iIdFirstStart,
                                    const wchar_t* wsNameFileConfig,
                                    ConfigWriteFailure failure = ConfigWriteFailure::Said);
void LoadParamCommLibFileConfig(ParamLibCommand* pstParLib);

// Reads a record file of the configuration folder: the bytes are outside input, so the
// record rule of its type (an ApplyRecordRule overload: texts terminated within their
// fields, kinds out of range back to their defaults) is applied to what was read. Every
// record file (settings, profiles, per-command files) is read this way. False, the record
// untouched, when the file is missing or of another size.
template <class Record>
bool LoadRecordFileConfig(Record& record, const wchar_t* wsNameFileConfig) {
  static_assert(std::is_trivially_copyable_v<Record>, "record files hold raw records");
  if (!SaveLoadParamCommLibFileConfig(&record, sizeof record, false, 2, wsNameFileConfig)) return false;
  ApplyRecordRule(record);
  return true;
}
std::wstring GetSysPathSeamline(const wchar_t* pwsDir, bool bData);
std::wstring GetFullImeFile(const wchar_t* wsPathFile, const wchar_t* wsImeFile, bool bErrorMessage);
