#pragma once
// Library documents of the host: a document file, or an entry of a zip archive named
// "<archive path>|<entry>", read as text of the host's document format.
#include <string>

#include "DocumentFile.h"

namespace veltra {

// The bytes of a file or archive entry; false when there is none or it cannot be read whole.
bool ReadLibraryDocumentBytes(const std::wstring& name, std::string& bytes);
// The document read from a file or archive entry; an empty root (and the reason) when it is
// missing or damaged.
DocumentReadResult ReadLibraryDocument(const std::wstring& name);

}  // namespace veltra
