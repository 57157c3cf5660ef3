#pragma once
// Files and folders the host writes: documents are written under a temporary name that no
// entry holds yet and renamed into place; files are created 0644 and folders 0755 (less what
// the umask takes away), so none is writable by others.
#include <filesystem>
#include <string>

namespace veltra {

bool WriteHostFile(const std::filesystem::path& file, const std::string& bytes);
// The same, with the reason of a failure.
bool WriteHostFile(const std::filesystem::path& file, const std::string& bytes, std::wstring& error);
// The folder and the missing folders above it.
bool CreateHostFolders(const std::filesystem::path& folder);

}  // namespace veltra
