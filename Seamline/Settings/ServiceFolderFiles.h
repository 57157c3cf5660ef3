#pragma once
// The file work of the service-folders page: copying the folder of service files into a new
// folder, and making the entries of a folder usable for this user.
#include <filesystem>

// Copies the content of `from` into the new folder `to` (made here; it must not exist), folders,
// files and links (as links). Refused when `to` lies inside `from`. False on any failure; what was
// copied so far stays.
bool CopyServiceFolder(const std::filesystem::path& from, const std::filesystem::path& to);

// The entries directly inside `folder` that this user owns get owner read and write (folders
// owner access); group and other rights are not widened, links and dot entries are left alone.
void GrantOwnerAccess(const std::filesystem::path& folder);
