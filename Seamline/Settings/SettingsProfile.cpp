/*
 * Saves the settings record as raw bytes behind a two-word header and reads it back only if size
 * and version match this build. Because the bytes are the memory layout of ParamLibCommand, a
 * change to that struct changes the format.
 */
#include "SettingsProfile.h"

#include <cstring>
#include <fstream>
#include <memory>
#include <vector>

#include "ParamLibCommand.h"
#include "SLFileWrite.h"
#include "SLHelpers.h"

namespace {

constexpr int32_t kRecordSize = static_cast<int32_t>(sizeof(ParamLibCommand));
constexpr size_t kHeaderSize = 2 * sizeof(int32_t);

}  // namespace

bool WriteSettingsProfile(const std::wstring& path, const ParamLibCommand& record) {
  if (path.empty()) return false;
  std::vector<char> bytes(kHeaderSize + sizeof record);
  // The size comes first and the version second, the order in which the reader takes them. With a
  // record of 5952 bytes the file has 5960.
  const int32_t header[2] = {kRecordSize, kProfileVersion};
  std::memcpy(bytes.data(), header, kHeaderSize);
  std::memcpy(bytes.data() + kHeaderSize, &record, sizeof record);
  return WriteFileSL(std::filesystem::path(ToUtf8(path)), bytes.data(), bytes.size());
}

slProfileRead ReadSettingsProfile(const std::wstring& path, ParamLibCommand& record) {
  std::ifstream in(std::filesystem::path(ToUtf8(path)), std::ios::binary);
  int32_t size = 0, version = 0;
  if (!in || !in.read(reinterpret_cast<char*>(&size), sizeof size) || size == 0) return slProfileRead::Unreadable;
  if (!in.read(reinterpret_cast<char*>(&version), sizeof version)) return slProfileRead::Unreadable;
  // Reading goes into a separate buffer, so a failure at any check leaves the caller's record
  // untouched.
  auto buffer = std::make_unique<ParamLibCommand>();
  std::memset(buffer.get(), 0, sizeof *buffer);
  if (!in.read(reinterpret_cast<char*>(buffer.get()), sizeof *buffer)) return slProfileRead::Unreadable;
  if (version != kProfileVersion || size != kRecordSize) return slProfileRead::OtherFormat;
  // The rule runs before the copy, so the caller receives only a record that has been through it.
  ApplyRecordRule(*buffer);
  std::memcpy(&record, buffer.get(), sizeof record);
  return slProfileRead::Read;
}
