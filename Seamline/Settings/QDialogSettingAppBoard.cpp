// The settings dialog's exchange of the application-panel files and its default profile.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "CSeamline.h"
#include "ParamLibCommand.h"
#include "QDialogSetting.h"
#include "SLConfigFiles.h"
#include "SLFileWrite.h"
#include "SLHelpers.h"
#include "SettingsProfile.h"
#include "SettingsPageLooks.h"

namespace {

using namespace settings_pages;

namespace fs = std::filesystem;


// The panel source must be a readable file; its copy is written beside the target, the target
// moved to its backup and the copy renamed into place. A copy that cannot be put in place brings
// the backup back.
bool ExchangePanelFile(const std::wstring& source, const std::wstring& target) {
  std::error_code error;
  if (!fs::is_regular_file(PathOf(source), error)) return false;
  std::ifstream in(PathOf(source), std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (!in.good() && !in.eof()) return false;
  AtomicFileSL copy(PathOf(target), LinkAtTargetSL::Replace);  // the backup takes the entry at the name
  if (!copy.IsOpen() || !copy.Write(bytes.data(), bytes.size())) return false;
  CSeamline::DeleteToBakFile(target, true);
  if (copy.Commit()) return true;
  fs::rename(PathOf(target + L".bak"), PathOf(target), error);
  return false;
}

}  // namespace

void QDialogSetting::UpdateAppBoard(bool bAppBoardSet) {
  vtapi::ISystemSettingsPtr settings = g_VeltraApp ? g_VeltraApp->GetSystemSettings() : nullptr;
  const std::wstring hostLibraries = settings ? settings->GetSystemPath(vtapi::vtApplications) : std::wstring();
  if (hostLibraries.empty()) {
    LibMessage(31919, vtapi::vtMessageError, true);
    return;
  }
  std::wstring panel3D = hostLibraries + L"/Bondara/Bondara.xml";
  std::wstring panel2D = GetSysPathSeamline(nullptr, false) + L"Seamline.xml";
  FixPathSeparatorSL(panel3D);
  FixPathSeparatorSL(panel2D);
  const std::wstring sources = GetSysPathSeamline(L"AppBoardXML/", true);
  bool copied = false;
  if (sources.empty()) {
    LibMessage(31919, vtapi::vtMessageError, true);
    return;
  }
  if (!bAppBoardSet || g_CSeamline->IsLibBondara(false))
    copied = ExchangePanelFile(sources + (bAppBoardSet ? L"Bondara_2D3D.xml" : L"Bondara.xml"), panel3D);
  copied = ExchangePanelFile(sources + (bAppBoardSet ? L"Seamline_2D3D.xml" : L"Seamline.xml"), panel2D) || copied;
  LibMessage(copied ? 31920 : 31919, copied ? vtapi::vtMessageInformation : vtapi::vtMessageError, true);
}

// The default profile of a detailed first-start setup; the folder is not made when missing.
void QDialogSetting::SaveProfile() {
  const std::wstring folder = GetSysPathSeamline(L"Profiles/", false);
  const std::wstring path = folder.empty() ? std::wstring() : folder + kDefaultProfileName + kProfileExtension;
  if (!WriteSettingsProfile(path, g_CSeamline->GetParLib())) {
    LibMessage(30966, vtapi::vtMessageWarning, true);
    return;
  }
  LibMessage(30976, vtapi::vtMessageWarning, true);
}
