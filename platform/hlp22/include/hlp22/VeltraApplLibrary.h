#pragma once
// Helper functions for library documents: finding a file of the library, the document type of
// an extension, files on disk, and the insertion fragments of a 2D document.
#include <string>

#include "vtapi/VtAPI.h"

namespace VeltraAppl {

// The full name of a file beside the library's module or in the host's library folders; false
// (fullName untouched) when there is none.
bool GetFullName(const std::wstring& fileName, std::wstring& fullName, const std::wstring& libraryModulePath);
// The host's document type of a file extension (with or without its "."), vtDocumentUnknown
// for any other.
vtapi::DocumentTypeEnum GetDocumentTypeByExt(const std::wstring& extension);
// A regular file of that name exists.
bool existFile(const std::wstring& fullFileName);
// The insertion fragment of the document read from the file or "<archive>|<entry>" (letter
// case aside), added under the name when the document has none yet; null when the document
// offers none or the fragment cannot be read.
vtapi::IInsertionFragmentPtr getOrAddInsertionFragment(const vtapi::IVeltraDocument2DPtr& document,
                                                        const std::wstring& name, const std::wstring& fullFileName);

}  // namespace VeltraAppl
