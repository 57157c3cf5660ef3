#pragma once
// Files the host writes: beside the target first, then renamed into place, never
// world-writable.
#include <filesystem>
#include <string>

namespace veltra {

bool WriteFileAtomically(const std::filesystem::path& file, const std::string& content, std::wstring& error);

}  // namespace veltra
