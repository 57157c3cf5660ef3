#pragma once
// Helper functions the processes use: the object the host edits and its owner, hidden
// documents and their temporary files, file names, text comparisons and the next free name of
// a new object.
#include <string>

#include "vtapi/VtAPI.h"

namespace VeltraAppl {

// The library object the host edits in the document, or null.
vtapi::IModelObjectPtr GetEditMacroObject(const vtapi::IVeltraDocument3DPtr& document);
// The composite object a seam object belongs to; the object's own owner for other objects.
vtapi::IModelObjectPtr GetOwnFeatureObject(const vtapi::IModelObjectPtr& object);

// A new file name in the system's temporary folder that no file has yet.
std::wstring vtUniqueFileName(const std::wstring& extension);
// A new document of the kind written to the file (hidden when invisible); null when the host
// makes none or the file cannot be written.
vtapi::IVeltraDocumentPtr CreateVeltraDocument(const std::wstring& fileName, vtapi::DocumentTypeEnum type,
                                               bool hidden, bool writeFile);
// Removes a file made by vtUniqueFileName; false when there was none.
bool vtRemoveUniqueFile(const std::wstring& fileName);
// The last part of a path after the separator (and after any "/"), with or without its extension.
std::wstring GetShortFileName(const std::wstring& path, bool withExtension, wchar_t separator = L'/');

// Compares texts with their runs of digits by value ("Шов 2" before "Шов 10"): < 0, 0, > 0.
int StrCmpNatural(const std::wstring& a, const std::wstring& b);
// Equal texts whatever the case of their Latin and Cyrillic letters.
bool CompareNoCase(const std::wstring& a, const std::wstring& b);
// The host's next free name for a new object of the type in the part: "<base>:<n>".
std::wstring nextEntityName(const vtapi::IPartPtr& part, vtapi::VeltraAPIObjectTypeEnum type, const std::wstring& base);

}  // namespace VeltraAppl
