#pragma once
// Reading zip archives as the tests check them, with libzip itself (link PkgConfig::LIBZIP).
#include <zip.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace seamline::test {

// The bytes of the entry of that name, or nothing when the archive or the entry cannot be read.
inline std::optional<std::string> ReadEntry(const std::filesystem::path& path, const std::string& name) {
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &error);
  if (!archive) return std::nullopt;
  std::optional<std::string> content;
  zip_stat_t status;
  if (zip_stat(archive, name.c_str(), 0, &status) == 0) {
    std::string data(status.size, '\0');
    zip_file_t* file = zip_fopen(archive, name.c_str(), 0);
    if (file && zip_fread(file, data.data(), data.size()) == static_cast<zip_int64_t>(data.size())) content = data;
    if (file) zip_fclose(file);
  }
  zip_discard(archive);
  return content;
}

inline std::vector<std::string> EntryNames(const std::filesystem::path& path) {
  int error = 0;
  std::vector<std::string> names;
  zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &error);
  if (!archive) return names;
  for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) names.emplace_back(zip_get_name(archive, static_cast<zip_uint64_t>(i), 0));
  zip_discard(archive);
  return names;
}

// Writes the entries into the archive, replacing those of the same names; false when it cannot.
inline bool ReplaceEntries(const std::filesystem::path& path,
                           const std::vector<std::pair<std::string, std::string>>& entries) {
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), 0, &error);
  if (!archive) return false;
  for (const auto& [name, data] : entries) {
    zip_source_t* source = zip_source_buffer(archive, data.data(), data.size(), 0);
    if (!source || zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
      if (source) zip_source_free(source);
      zip_discard(archive);
      return false;
    }
  }
  return zip_close(archive) == 0;
}

}  // namespace seamline::test
