#pragma once
// Settings profiles: a file "<name>.slpfl" holding the size of the settings record (5952), the
// version of the format (3) and the record's raw bytes, little-endian.
#include <cstdint>
#include <string>

struct ParamLibCommand;

inline constexpr int32_t kProfileVersion = 3;
inline constexpr const wchar_t* kProfileExtension = L".slpfl";
inline constexpr const wchar_t* kDefaultProfileName = L"SeamlineNew";

enum class slProfileRead {
  Read,         // the record was read and passed the record rule
  Unreadable,   // missing, short or with a size word of 0 (message 30967)
  OtherFormat,  // another version or record size (message 31039)
};

// Writes the profile through the atomic writer; false when the file could not be written.
bool WriteSettingsProfile(const std::wstring& path, const ParamLibCommand& record);
// Reads a profile into `record`, which is left alone unless the result is Read.
slProfileRead ReadSettingsProfile(const std::wstring& path, ParamLibCommand& record);
