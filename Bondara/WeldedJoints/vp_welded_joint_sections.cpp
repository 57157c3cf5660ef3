// The realistic sections of the welded-joint process: the fragments of the archive that fits
// the seam type, in the host's natural order; the chosen one inserted into the hidden section
// document and read back as the composite's realistic section. An archive or sections of one
// that cannot be read are said to the user.
#include <algorithm>
#include <filesystem>
#include <set>

#include "Frame/LibraryHelpers.h"
#include "WeldedJoints/WeldedJointHelpers.h"
#include "WeldedJoints/vp_welded_joint.h"
#include "hlp22/VeltraAppl.h"
#include "hlp22/VeltraApplLibrary.h"
#include "hlp22/VeltraApplProcess.h"
#include "molvane/FragmentReaders.h"
#include "res/ResourceIds.h"
#include "vtapi/VtText.h"
#include "zip/ZipArchiveEditor.h"

namespace {

// The layers of a section fragment.
const std::vector<int> kWeldedJointSectionLayers = {0, 2};
const std::vector<int> kWeldedJointCutLayers = {1, 3};
const std::vector<int> kWeldedJointPlacementLayers = {6, 7};
// The library dialog's filter of fragments.
constexpr int32_t kWeldedJointFragmentFilter = 2;

// The entry name without its extension (the whole name without a ".").
std::wstring WeldedJointDisplayName(const std::wstring& entry) {
  const size_t dot = entry.rfind(L'.');
  return dot == std::wstring::npos ? entry : entry.substr(0, dot);
}

std::wstring WeldedJointUpToNull(const std::wstring& text) { return text.substr(0, text.find(L'\0')); }

bool WeldedJointIsFragmentEntry(const std::wstring& entry) {
  const size_t dot = entry.rfind(L'.');
  return dot != std::wstring::npos && VeltraAppl::GetDocumentTypeByExt(entry.substr(dot)) == vtapi::vtDocumentFragment;
}

// The host's library manager, which confirms that an archive holds an entry as a library
// document; one for a whole archive, so that the host reads the archive once.
vtapi::ILibraryDocumentsPtr WeldedJointLibraryDocuments() {
  vtapi::IApplication* application = VeltraAppl::GetVeltra();
  return vtapi::ILibraryDocumentsPtr(application ? application->GetLibraryManager() : nullptr);
}

// The names joined for a message, the first few of many and how many more there are.
std::wstring WeldedJointNameList(const std::vector<std::wstring>& names) {
  constexpr size_t kNamesShown = 10;
  std::wstring list;
  for (size_t i = 0; i < names.size() && i < kNamesShown; ++i) list += (i ? L", " : L"") + names[i];
  if (names.size() > kNamesShown) list += fmt::format(L" (+{})", names.size() - kNamesShown);
  return list;
}

std::wstring WeldedJointDocumentFile(const vtapi::IVeltraDocument2DPtr& document2D) {
  const vtapi::IVeltraDocumentPtr document(document2D);
  return document ? document->GetPathName() + L"/" + document->GetFileName() : std::wstring();
}

// True the first time an archive's file, as it is now (its size and time of writing), is
// reported in this library's run.
bool WeldedJointFirstReportOf(const std::wstring& archive) {
  static std::set<std::wstring> reported;
  std::error_code error;
  const std::filesystem::path file(vtapi::WideToUtf8(archive));
  const uintmax_t size = std::filesystem::file_size(file, error);
  const auto written = std::filesystem::last_write_time(file, error).time_since_epoch().count();
  return reported.insert(fmt::format(L"{}|{}|{}", archive, size, written)).second;
}

}  // namespace

void WeldedJointVisualProcess::initRealisticVLE() {
  std::wstring fullPath;
  if (!VeltraAppl::GetFullName(welded_joint::ArchiveOf(getSeamType()), fullPath, getLibrayPath())) return;
  if (fullPath == m_sectionsLibName) return;
  m_sectionsLibName = fullPath;
  m_sectionsFragments.clear();
  const auto archive = std::make_unique<ZipArchiveEditor>();
  if (!archive->Open(fullPath, IfArchiveEditor::omOpenAsReadOnly)) {
    reportUnreadableSections(fullPath, false, {});
    return;
  }
  const vtapi::ILibraryDocumentsPtr manager = WeldedJointLibraryDocuments();
  std::vector<std::wstring> damaged;
  for (const auto& [entry, index] : archive->GetEntryNames()) {
    if (!WeldedJointIsFragmentEntry(entry)) continue;
    const std::wstring entryPath = fullPath + vtapi::kLibraryEntrySeparator + entry;
    if (!manager) continue;
    if (!manager->IsLibraryDocument(fullPath, entry)) {
      damaged.push_back(WeldedJointDisplayName(entry));
      continue;
    }
    m_sectionsFragments.emplace_back(WeldedJointDisplayName(entry), entryPath);
  }
  if (!damaged.empty()) {
    std::sort(damaged.begin(), damaged.end(),
              [](const std::wstring& a, const std::wstring& b) { return VeltraAppl::StrCmpNatural(a, b) == -1; });
    reportUnreadableSections(fullPath, true, damaged);
  }
  std::sort(m_sectionsFragments.begin(), m_sectionsFragments.end(), [](const SectionFragment& a, const SectionFragment& b) {
    return VeltraAppl::StrCmpNatural(WeldedJointUpToNull(a.second), WeldedJointUpToNull(b.second)) == -1;
  });
}

void WeldedJointVisualProcess::reportUnreadableSections(const std::wstring& archive, bool archiveRead,
                                                        const std::vector<std::wstring>& damaged) {
  if (!WeldedJointFirstReportOf(archive)) return;
  if (!archiveRead)
    VeltraAppl::showBalloon(LoadString(IDS_SECTIONS_ARCHIVE_DAMAGED), vtapi::vtMessageWarning, vtapi::vtButtonSetOk,
                            false, archive);
  else
    VeltraAppl::showBalloon(LoadString(IDS_SECTIONS_DAMAGED), vtapi::vtMessageWarning, vtapi::vtButtonSetOk, false,
                            archive, WeldedJointNameList(damaged));
}

void WeldedJointVisualProcess::setSectionFragmentParams(bool initOnly) {
  std::wstring name, path;
  if (m_currentSectionFragmentIndex >= 0 &&
      static_cast<size_t>(m_currentSectionFragmentIndex) < m_sectionsFragments.size()) {
    std::tie(name, path) = m_sectionsFragments[static_cast<size_t>(m_currentSectionFragmentIndex)];
  }
  if (!m_sectionFragment) return;
  const vtapi::IInsertionFragmentPtr fragment = VeltraAppl::getOrAddInsertionFragment(m_sectionFragment, name, path);
  if (!fragment) return;
  const vtapi::IInsertionFragmentsPtr document(m_sectionFragment);
  if (document) document->PrepareDocument();
  if (initOnly) return;
  RealisticSectionParam param;
  for (const vtapi::IVariablePtr& variable : fragment->GetVariables())
    if (variable) param.m_params.push_back({variable->GetName(), variable->GetValue(), variable->GetNote()});
  param.m_fragmentFileName = path;
  const std::wstring file = WeldedJointDocumentFile(m_sectionFragment);
  if (VeltraAppl::existFile(file)) {
    std::vector<PlaneContour> contours;
    std::vector<PlanePlacement> placements;
    getContoursFromFragment(file, name, kWeldedJointSectionLayers, contours);
    getContoursFromFragment(file, name, kWeldedJointCutLayers, param.m_cutContours);
    getPlacementsFromFragment(file, name, kWeldedJointPlacementLayers, placements);
    for (size_t i = 0; i < contours.size(); ++i)
      param.m_sectionContours.push_back({std::move(contours[i]), i < placements.size() ? placements[i] : PlanePlacement{}});
  }
  m_dataMng.setRealisticSectionParam(param);
  m_pathsMaker.setWeldDiameter(m_dataMng.getActiveCompObjParam().getSectionSize());
}

void WeldedJointVisualProcess::chooseStoredSectionFragment() {
  const std::wstring stored = m_dataMng.getActiveCompObjParam().realisticSectionParam().m_fragmentFileName;
  m_currentSectionFragmentIndex = 0;
  if (!stored.empty()) {
    const std::wstring storedName = VeltraAppl::GetShortFileName(stored, true, vtapi::kLibraryEntrySeparator);
    const auto found = std::find_if(m_sectionsFragments.begin(), m_sectionsFragments.end(), [&](const auto& fragment) {
      return VeltraAppl::CompareNoCase(VeltraAppl::GetShortFileName(fragment.second, true, vtapi::kLibraryEntrySeparator),
                                       storedName);
    });
    m_currentSectionFragmentIndex = static_cast<int32_t>(found - m_sectionsFragments.begin());
    if (found != m_sectionsFragments.end()) takeStoredSectionValues(*found);
  }
  setSectionFragmentParams(true);
}

// The stored fragment is inserted with the values the joint keeps, so that its grid shows them and
// an edit of one variable leaves the others as they were.
void WeldedJointVisualProcess::takeStoredSectionValues(const SectionFragment& fragmentEntry) {
  const vtapi::IInsertionFragmentPtr fragment =
      VeltraAppl::getOrAddInsertionFragment(m_sectionFragment, fragmentEntry.first, fragmentEntry.second);
  if (!fragment) return;
  const RealisticSectionParam& stored = m_dataMng.getActiveCompObjParam().realisticSectionParam();
  for (const vtapi::IVariablePtr& variable : fragment->GetVariables()) {
    // A variable the joint has no value of keeps the fragment's own.
    const bool kept = variable && std::any_of(stored.m_params.begin(), stored.m_params.end(),
                                              [&](const auto& value) { return value.m_name == variable->GetName(); });
    if (kept) variable->SetValue(stored.getParamValue(variable->GetName()));
  }
  fragment->RebuildFragment();
}

bool WeldedJointVisualProcess::commandSectionChoice(int32_t buttonID) {
  if (buttonID != IDB_CHOICE_REALISTIC_SECTION_BTN) return false;
  vtapi::IApplication* application = VeltraAppl::GetVeltra();
  const auto dialog = vtapi::IChoiceFromLibraryDialogPtr::Query(application);
  if (!dialog) return false;
  const size_t separator = m_sectionsLibName.find(vtapi::kLibraryEntrySeparator);
  const std::wstring libraryPath = m_sectionsLibName.substr(0, separator);
  const std::wstring initialName =
      separator == std::wstring::npos ? m_sectionsLibName : m_sectionsLibName.substr(separator + 1);
  std::wstring chosen;
  const vtapi::vtChoiceFromLibraryResultEnum result =
      dialog->Choose(L"", libraryPath, initialName, kWeldedJointFragmentFilter, chosen);
  if (chosen.empty() || result != vtapi::vtChoiceFromLibraryDocument) return false;
  const vtapi::IPropertyListPtr list(getProcessTool().getPropertyControl(IDC_REALISTIC_SECTION_TYPES_LIST));
  if (!list) return false;
  const int32_t item = list->FindStrItem(VeltraAppl::GetShortFileName(chosen, false, vtapi::kLibraryEntrySeparator));
  if (item < 0) return false;
  m_currentSectionFragmentIndex = item;
  setSectionFragmentParams(false);
  refreshAll();
  return false;
}
