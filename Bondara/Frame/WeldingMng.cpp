/*
 * Supplies the names, ids and version by which the framework's base manager identifies this
 * library in a document. Most answers are constants or resource strings; the work itself stays in
 * BaseAppMng.
 */
#include "Frame/WeldingMng.h"

#include "Frame/Configuration.h"
#include "Frame/GlobalDefines.h"
#include "Frame/LibraryHelpers.h"
#include "res/ResourceIds.h"

namespace {

constexpr int32_t kWeldingFolderCommand = 997;
constexpr int32_t kWeldingFolderIcon = 57430;
constexpr int32_t kObjectsVersion = 0x18000001;

}  // namespace

WeldingMng::WeldingMng(vtapi::IPartPtr part) : BaseAppMng(std::move(part)) {}

// The conversion to a 3D document yields a null pointer for other document kinds, so code using
// this manager has to check its document.
WeldingMng::WeldingMng(vtapi::IVeltraDocumentPtr document)
    : BaseAppMng(vtapi::IVeltraDocument3DPtr(document), std::make_shared<Configuration>()) {}

WeldingMng::~WeldingMng() = default;

std::wstring WeldingMng::getAppCfgObjName() { return BaseAppMng::getAppCfgObjName(); }

// All four results are outputs and are overwritten; the name comes from the string resources, the
// others from constants.
void WeldingMng::getFolderIds(std::wstring& folderGuid, int32_t& folderCommandId, int32_t& folderIcon,
                              std::wstring& folderName) {
  folderGuid = WELDING_FOLDER_PLUGIN_GUID;
  folderCommandId = kWeldingFolderCommand;
  folderIcon = kWeldingFolderIcon;
  folderName = getFolderName(IDS_FOLDER_NAME);
}

std::wstring WeldingMng::getLibraryName() { return LibraryName(); }

std::wstring WeldingMng::getFolderName(int32_t stringId) { return LoadString(stringId); }

std::wstring WeldingMng::getLibraryFileName() {
  // The stored name is looked up on the first call and reused by every later one, for the life of
  // the library.
  static const std::wstring name = getLibraryStoredName();
  return name;
}

std::wstring WeldingMng::getAppPassword() { return {}; }

int32_t WeldingMng::getCurrentVersion() { return kObjectsVersion; }
