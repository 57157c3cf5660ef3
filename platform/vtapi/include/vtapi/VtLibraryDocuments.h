#pragma once
// Library documents: documents kept as entries of zip archives ("<archive path>|<entry>"), the
// library manager's check of such an entry, the choice of a document from a library, and the
// fragments a 2D document holds by definition (insertion fragments) with their variables.
// Included by VtAPI.h.
#include <cstdint>
#include <string>
#include <vector>

#include "vtapi/VtObject.h"
#include "vtapi/VtParametric.h"

namespace vtapi {

// Separates the archive's path from the entry's name in a library document's name.
constexpr wchar_t kLibraryEntrySeparator = L'|';

// Offered by the library manager.
class ILibraryDocuments : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(1601);
  // The archive holds the entry as a document the host can open (a damaged one is none).
  virtual bool IsLibraryDocument(const std::wstring& archiveFullName, const std::wstring& entryName) = 0;
};
VTAPI_SMART_PTR(ILibraryDocuments);

enum vtChoiceFromLibraryResultEnum : int32_t {
  vtChoiceFromLibraryCancel = 0,
  vtChoiceFromLibraryFolder = 1,   // a folder of the library was chosen
  vtChoiceFromLibraryLibrary = 2,  // the library itself was chosen
  vtChoiceFromLibraryDocument = 3,
};

// The host's choice of a document from a library; the application object gives a new one each
// time it is asked.
class IChoiceFromLibraryDialog : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(1602);
  // filter 2: fragments. The chosen name is "<library path>|<entry>".
  virtual vtChoiceFromLibraryResultEnum Choose(const std::wstring& caption, const std::wstring& libraryPath,
                                               const std::wstring& initialName, int32_t filter,
                                               std::wstring& chosenName) = 0;
};
VTAPI_SMART_PTR(IChoiceFromLibraryDialog);

// A fragment a 2D document holds by definition: its own copy of the fragment file or library
// entry it was read from, with the fragment's variables.
class IInsertionFragment : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(1603);
  virtual std::wstring GetName() = 0;
  // The file or "<archive>|<entry>" it was read from.
  virtual std::wstring GetFileName() = 0;
  // Every variable of the fragment, in its order.
  virtual std::vector<IVariablePtr> GetVariables() = 0;
  // Computes the fragment's geometry after its variables; false, changing nothing, when it
  // cannot be done.
  virtual bool RebuildFragment() = 0;
};
VTAPI_SMART_PTR(IInsertionFragment);

// The insertion fragments of a 2D document (offered by drawings and fragments).
class IInsertionFragments : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(1604);
  virtual int32_t GetCount() = 0;
  virtual IInsertionFragmentPtr GetItem(int32_t index) = 0;
  // The definition read from that file or entry (letter case aside); null when there is none.
  virtual IInsertionFragmentPtr FindByFileName(const std::wstring& fileName) = 0;
  // A new definition read from the file or library entry; null when it cannot be read.
  virtual IInsertionFragmentPtr Add(const std::wstring& name, const std::wstring& fileName) = 0;
  // Prepares the document for those who read its file: writes it, with its definitions, to
  // its file. False when it cannot be written.
  virtual bool PrepareDocument() = 0;
};
VTAPI_SMART_PTR(IInsertionFragments);

}  // namespace vtapi
