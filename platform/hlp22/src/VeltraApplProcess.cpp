/*
 * Helpers around the host's documents: they find the object being edited and its owner, create
 * documents and temporary file names, compare strings and number new entities. Both the owner
 * search and the numbering walk a part through ObjectsOfType, which gives an empty list for a null
 * part. Both string comparisons fold case through LowerLetter, so they agree on which letters
 * match. The one state kept between calls is the counter behind the temporary names.
 */
#include "hlp22/VeltraApplProcess.h"

#include <unistd.h>

#include <atomic>
#include <cwctype>
#include <filesystem>

#include "hlp22/VeltraAppl.h"
#include "vtapi/VtText.h"

namespace VeltraAppl {

namespace {

// Folds Latin A-Z and Cyrillic А-Я, whose lower-case forms both lie 32 code points higher, without
// consulting the locale. Ё lies outside that range and needs its own case; any other character
// comes back unchanged.
wchar_t LowerLetter(wchar_t c) {
  if (c >= L'A' && c <= L'Z') return static_cast<wchar_t>(c + 32);
  if (c >= L'\u0410' && c <= L'\u042F') return static_cast<wchar_t>(c + 32);
  if (c == L'\u0401') return L'\u0451';
  return c;
}

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

std::filesystem::path PathOf(const std::wstring& name) { return std::filesystem::path(vtapi::WideToUtf8(name)); }

std::vector<vtapi::IModelObjectPtr> ObjectsOfType(const vtapi::IPart3DPtr& part, vtapi::VeltraAPIObjectTypeEnum type) {
  std::vector<vtapi::IModelObjectPtr> objects;
  vtapi::IModelObjectCollectionPtr collection = part ? part->GetObjects(type) : nullptr;
  for (int32_t i = 0; collection && i < collection->GetCount(); ++i) objects.push_back(collection->GetItem(i));
  return objects;
}

}  // namespace

vtapi::IModelObjectPtr GetEditMacroObject(const vtapi::IVeltraDocument3DPtr& document) {
  return document ? vtapi::IModelObjectPtr(document->GetEditObject()) : nullptr;
}

// A user designation belongs to the composite in its part whose seam list contains its id. Other
// objects, and designations no composite lists, fall back to the plain owner; null gives null.
vtapi::IModelObjectPtr GetOwnFeatureObject(const vtapi::IModelObjectPtr& object) {
  vtapi::IVeltraAPIObjectPtr typed = object;
  if (!typed || typed->GetObjectType() != vtapi::vt3d_UserDesignationObject3D) return object ? object->GetOwner() : nullptr;
  for (const auto& composite : ObjectsOfType(vtapi::IPart3DPtr(object->GetPart()), vtapi::vt3d_UserDesignationCompObj)) {
    vtapi::IModelUserObjectPtr user = composite;
    const auto seams = user ? user->GetSeamList() : std::vector<vtapi::ObjectId>{};
    if (std::find(seams.begin(), seams.end(), object->GetId()) != seams.end()) return composite;
  }
  return object->GetOwner();
}

// The process id separates running processes and the atomic counter separates threads. The
// extension is appended as given, so it must bring its own dot. No file is created here.
std::wstring vtUniqueFileName(const std::wstring& extension) {
  static std::atomic<unsigned> counter{0};
  const auto folder = std::filesystem::temp_directory_path();
  for (;;) {
    const std::string name = "veltra-" + std::to_string(getpid()) + "-" + std::to_string(++counter) +
                             vtapi::WideToUtf8(extension);
    if (!std::filesystem::exists(folder / name)) return vtapi::Utf8ToWide((folder / name).string());
  }
}

vtapi::IVeltraDocumentPtr CreateVeltraDocument(const std::wstring& fileName, vtapi::DocumentTypeEnum type, bool hidden,
                                               bool writeFile) {
  vtapi::IApplication* application = GetVeltra();
  vtapi::IVeltraDocumentsPtr documents = application ? application->GetDocuments() : nullptr;
  vtapi::IVeltraDocumentPtr document = documents ? documents->AddNew(type, !hidden) : nullptr;
  // A failed save closes the new document again, so a null result leaves none open. Without
  // writeFile the name is not used.
  if (document && writeFile && !document->SaveAs(fileName)) {
    document->Close(vtapi::vtDoNotSaveChanges);
    return nullptr;
  }
  return document;
}

bool vtRemoveUniqueFile(const std::wstring& fileName) {
  // With an error code, remove reports failure as false instead of throwing; a file that does not
  // exist also gives false.
  std::error_code error;
  return std::filesystem::remove(PathOf(fileName), error);
}

std::wstring GetShortFileName(const std::wstring& path, bool withExtension, wchar_t separator) {
  const size_t cut = path.find_last_of(std::wstring{separator, L'/'});
  std::wstring name = cut == std::wstring::npos ? path : path.substr(cut + 1);
  // Only the last extension goes: "a.tar.gz" becomes "a.tar". A leading dot is kept, so ".cfg"
  // does not turn into an empty name.
  if (!withExtension)
    if (const size_t dot = name.rfind(L'.'); dot != std::wstring::npos && dot > 0) name.resize(dot);
  return name;
}

int StrCmpNatural(const std::wstring& a, const std::wstring& b) {
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (IsDigit(a[i]) && IsDigit(b[j])) {
      size_t endA = i, endB = j;
      while (endA < a.size() && IsDigit(a[endA])) ++endA;
      while (endB < b.size() && IsDigit(b[endB])) ++endB;
      // Compare the runs by value: without leading zeros, the longer one is the larger.
      size_t startA = i, startB = j;
      while (startA + 1 < endA && a[startA] == L'0') ++startA;
      while (startB + 1 < endB && b[startB] == L'0') ++startB;
      // "a2" sorts before "a10" because one digit is fewer than two. "a07" and "a7" compare as
      // equal, so 0 does not mean identical strings.
      if (endA - startA != endB - startB) return endA - startA < endB - startB ? -1 : 1;
      if (const int order = a.compare(startA, endA - startA, b, startB, endB - startB); order != 0) return order < 0 ? -1 : 1;
      i = endA;
      j = endB;
      continue;
    }
    const wchar_t x = LowerLetter(a[i]), y = LowerLetter(b[j]);
    if (x != y) return x < y ? -1 : 1;
    ++i;
    ++j;
  }
  // One string is used up here, and the one with characters left sorts later.
  if (i < a.size()) return 1;
  return j < b.size() ? -1 : 0;
}

bool CompareNoCase(const std::wstring& a, const std::wstring& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (LowerLetter(a[i]) != LowerLetter(b[i])) return false;
  return true;
}

std::wstring nextEntityName(const vtapi::IPartPtr& part, vtapi::VeltraAPIObjectTypeEnum type, const std::wstring& base) {
  unsigned highest = 0;
  const std::wstring prefix = base + L":";
  for (const auto& object : ObjectsOfType(vtapi::IPart3DPtr(part), type)) {
    const std::wstring name = object->GetName();
    if (name.rfind(prefix, 0) != 0 || name.size() == prefix.size()) continue;
    const std::wstring number = name.substr(prefix.size());
    // At most nine digits are accepted, which keeps the value and its successor within unsigned.
    // Names with other suffixes are ignored.
    if (std::all_of(number.begin(), number.end(), IsDigit) && number.size() < 10)
      highest = std::max(highest, static_cast<unsigned>(std::stoul(number)));
  }
  // Numbering continues past the highest and does not fill gaps: with "W:1" and "W:4" present,
  // base "W" gives "W:5"; with none, "W:1".
  return prefix + std::to_wstring(highest + 1);
}

}  // namespace VeltraAppl
