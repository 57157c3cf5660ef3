// The realistic sections of the welded-joint process: the fragments of the archive that fits
// the seam type, in the host's natural order.
#include <algorithm>
#include <filesystem>

#include "Frame/LibraryHelpers.h"
#include "WeldedJoints/WeldedJointHelpers.h"
#include "WeldedJoints/vp_welded_joint.h"
#include "hlp22/VeltraApplProcess.h"
#include "zip/ZipArchiveEditor.h"

namespace {

// The archive beside the library's own module; empty when there is none.
std::wstring ArchiveBesideLibrary(const std::wstring& fileName) {
  if (fileName.empty()) return {};
  std::error_code error;
  const std::filesystem::path path = std::filesystem::path(getLibrayPath()).parent_path() / fileName;
  if (!std::filesystem::is_regular_file(path, error)) return {};
  return path.wstring();
}

bool IsFragmentEntry(const std::wstring& entry) {
  const std::wstring extension = std::filesystem::path(entry).extension().wstring();
  return VeltraAppl::CompareNoCase(extension, L".vfg");
}

// The entry name without its extension (the whole name without a ".").
std::wstring DisplayName(const std::wstring& entry) {
  const size_t dot = entry.rfind(L'.');
  return dot == std::wstring::npos ? entry : entry.substr(0, dot);
}

std::wstring UpToNull(const std::wstring& text) { return text.substr(0, text.find(L'\0')); }

}  // namespace

void WeldedJointVisualProcess::initRealisticVLE() {
  const std::wstring fullPath = ArchiveBesideLibrary(welded_joint::ArchiveOf(getSeamType()));
  if (fullPath.empty() || fullPath == m_sectionsLibName) return;
  m_sectionsLibName = fullPath;
  m_sectionsFragments.clear();
  ZipArchiveEditor archive;
  if (!archive.Open(fullPath, IfArchiveEditor::omOpenAsReadOnly)) return;
  for (const auto& [entry, index] : archive.GetEntryNames()) {
    if (!IsFragmentEntry(entry)) continue;
    m_sectionsFragments.emplace_back(DisplayName(entry), fullPath + L"|" + entry);
  }
  std::sort(m_sectionsFragments.begin(), m_sectionsFragments.end(), [](const SectionFragment& a, const SectionFragment& b) {
    return VeltraAppl::StrCmpNatural(UpToNull(a.second), UpToNull(b.second)) < 0;
  });
}

// The host inserts no library fragment into a document yet: there is no fragment to read, and
// the realistic-section parameters stay as they are.
void WeldedJointVisualProcess::setSectionFragmentParams(bool) {}

void WeldedJointVisualProcess::chooseStoredSectionFragment() {
  const std::wstring stored = m_dataMng.getActiveCompObjParam().realisticSectionParam().m_fragmentFileName;
  m_currentSectionFragmentIndex = 0;
  if (!stored.empty()) {
    const std::wstring storedName = VeltraAppl::GetShortFileName(stored, true, L'|');
    const auto found = std::find_if(m_sectionsFragments.begin(), m_sectionsFragments.end(), [&](const auto& fragment) {
      return VeltraAppl::CompareNoCase(VeltraAppl::GetShortFileName(fragment.second, true, L'|'), storedName);
    });
    m_currentSectionFragmentIndex = static_cast<int32_t>(found - m_sectionsFragments.begin());
  }
  setSectionFragmentParams(true);
}

bool WeldedJointVisualProcess::commandSectionChoice(int32_t) { return false; }
