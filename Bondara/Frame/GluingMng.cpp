/*
 * Replaces the work-folder identity of WeldingMng with that of the gluing objects, and leaves the
 * rest of the manager's behaviour to the base.
 */
#include "Frame/GluingMng.h"

#include "Frame/GlobalDefines.h"
#include "Frame/LibraryHelpers.h"
#include "res/ResourceIds.h"

namespace {

constexpr int32_t kGluingFolderCommand = 992;
constexpr int32_t kGluingFolderIcon = 57436;

}  // namespace

GluingMng::GluingMng(vtapi::IVeltraDocumentPtr document) : WeldingMng(std::move(document)) {}

GluingMng::~GluingMng() = default;

// Overwrites all four arguments, so nothing the caller put in them survives.
void GluingMng::getFolderIds(std::wstring& folderGuid, int32_t& folderCommandId, int32_t& folderIcon,
                             std::wstring& folderName) {
  folderGuid = GLUING_FOLDER_PLUGIN_GUID;
  folderCommandId = kGluingFolderCommand;
  folderIcon = kGluingFolderIcon;
  folderName = getFolderName(IDS_GLUING_FOLDER_NAME);
}

std::wstring GluingMng::getFolderName(int32_t stringId) { return LoadString(stringId); }
