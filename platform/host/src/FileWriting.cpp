/*
 * Writes a file by filling a ".tmp" neighbour and renaming it over the target, so a reader finds
 * the old content or the new, not a half-written mixture.
 */
#include "FileWriting.h"

#include <fstream>

#include "Application.h"

namespace veltra {

bool WriteFileAtomically(const std::filesystem::path& file, const std::string& content, std::wstring& error) {
  const auto temporary = std::filesystem::path(file).concat(".tmp");
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << content;
    // Flushing brings buffered write errors to light before the rename; the block then closes the
    // stream.
    if (!out.flush()) {
      error = L"cannot write " + PathText(file);
      return false;
    }
  }
  std::error_code failure;
  using std::filesystem::perms;
  std::filesystem::permissions(temporary, perms::owner_read | perms::owner_write | perms::group_read | perms::others_read,
                               failure);
  // Overwrites the outcome of the permission change, so only a failed rename counts as failure.
  std::filesystem::rename(temporary, file, failure);
  if (!failure) return true;
  std::filesystem::remove(temporary, failure);
  error = L"cannot write " + PathText(file);
  return false;
}

}  // namespace veltra
