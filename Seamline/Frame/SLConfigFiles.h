#pragma once
// Raw record files of the configuration folder, the library settings file and the data root.
#include <cstdint>
#include <string>

struct ParamLibCommand;

std::wstring GetPathLibConfigFile(const wchar_t* wsNameConfigFile);
bool SaveLoadParamCommLibFileConfig(void* lpvData, uint32_t nlByte, bool bSave, int iIdFirstStart,
                                    const wchar_t* wsNameFileConfig);
void LoadParamCommLibFileConfig(ParamLibCommand* pstParLib);
std::wstring GetSysPathSeamline(const wchar_t* pwsDir, bool bData);
std::wstring GetFullImeFile(const wchar_t* wsPathFile, const wchar_t* wsImeFile, bool bErrorMessage);
