#pragma once
// Library documents of the host: a document file, or an entry of a zip archive named
// "<archive path>|<entry>", read as text of the host's document format.
#include <filesystem>
#include <string>

#include "DocumentFile.h"

namespace veltra {

// The bytes of a file or archive entry; false when there is none or it cannot be read whole.
bool ReadLibraryDocumentBytes(const std::wstring& name, std::string& bytes);
// The document read from a file or archive entry; an empty root (and the reason) when it is
// missing or damaged.
DocumentReadResult ReadLibraryDocument(const std::wstring& name);
// Replaces an entry of an archive by bytes no reader takes, as a failed copy leaves it, or, with
// the damage "foreign-root", by a template catalogue that reads but whose root element's name
// holds a byte that is no UTF-8; false when the archive or the entry is not there, the damage is
// unknown or the archive cannot be written.
bool DamageArchiveEntry(const std::filesystem::path& archive, const std::string& entry, const std::string& damage = "");

}  // namespace veltra
