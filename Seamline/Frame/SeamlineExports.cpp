// The four functions the 3D library resolves by name. The caller owns the three hand-over
// objects; the library keeps pointers to them for the duration of one call only. Each call
// starts and ends without a pending error, so nothing it leaves reaches the next command.
#include <fmt/format.h>
#include <fmt/xchar.h>

#include "CDataMacro.h"
#include "CSeamline.h"
#include "SLEntry.h"
#include "SLHelpers.h"
#include "SeamlineExports.h"
#include "WeldGenFunction.h"

#define SEAMLINE_C_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

bool StartExport() {
  if (!g_VeltraApp || !CreateCSeamline(false)) return false;
  g_CSeamline->ResetLibError();
  return true;
}

// Ends an export: the hand-over is dropped and no error stays pending.
int32_t EndExport(int32_t result) {
  g_CSeamline->ClearParam3D();
  g_CSeamline->ResetLibError();
  return result;
}

uint32_t DesignationCommandId(int32_t comm) {
  switch (comm) {
    case 1: return 200;  // create or edit the designation in its dialog
    case 2: return 199;  // set the designation parameters from the data
    case 3: return 196;  // edit the designation texts
    default: return 0;
  }
}

vtapi::IPropertyKeepersPtr DocumentProperties(const vtapi::IVeltraDocumentPtr& document) {
  vtapi::IDocumentServicesPtr services = document;
  return services ? vtapi::IPropertyKeepersPtr(services->GetPropertyMng()) : nullptr;
}

}  // namespace

SEAMLINE_C_EXPORT int32_t RunCommand(const int32_t comm, int32_t& version, std::vector<uint8_t>& data2d,
                                     std::wstring& params3d) {
  if (!StartExport()) return 0;
  const uint32_t commandId = DesignationCommandId(comm);
  if (commandId == 0) {
    g_CSeamline->SetWeldTypeFilter(slWeldTypeFilterAll);
    return EndExport(0);
  }
  g_CSeamline->SetCommandId(commandId);
  if (!g_CSeamline->SetParam3D(version, data2d, params3d)) return EndExport(0);
  const bool done = g_CSeamline->ExecuteCommandWeldSymbols();
  g_CSeamline->SetWeldTypeFilter(slWeldTypeFilterAll);
  return EndExport(done ? 1 : 0);
}

SEAMLINE_C_EXPORT int32_t FillDesignationParam(const int32_t comm, int32_t& version, std::vector<uint8_t>& data2d,
                                               std::wstring& params3d) {
  if (!StartExport()) return 0;
  g_VeltraApp->PrepareLibraryCall();
  if (comm != 1 && comm != 2) return EndExport(0);
  if (!g_CSeamline->SetParam3D(version, data2d, params3d)) return EndExport(0);
  return EndExport(g_CSeamline->FillDesignationParam());
}

SEAMLINE_C_EXPORT int32_t UpdateTexts(int32_t& version, std::vector<uint8_t>& data2d, std::wstring& params3d) {
  if (!StartExport()) return 0;
  if (!g_CSeamline->SetParam3D(version, data2d, params3d)) return EndExport(0);
  return EndExport(g_CSeamline->UpdateSymbolTexts());
}

SEAMLINE_C_EXPORT int32_t SyncDescriptionOfProperties() {
  if (!StartExport()) return 0;
  if (g_CSeamline->IsInitParamSeamline()) g_CSeamline->InitParamSeamline();
  const vtapi::IVeltraDocumentPtr document = g_CSeamline->GetDoc();
  vtapi::IPropertyKeepersPtr properties = DocumentProperties(document);
  if (!document) return EndExport(0);

  if (properties) properties->UpdateDocument(true, false);
  CDataMacro noDesignation;
  vtapi::ICancelableProgressBarPtr noProgress;
  const int64_t result = CreatePropertyOboznWeld(nullptr, &noDesignation, document, false, nullptr, noProgress, false);
  if (properties) properties->UpdateDocument(false, true);

  if (result == 0) return EndExport(1);
  if (result > 0) {
    LibMessage(fmt::format(fmt::runtime(LoadStr(30010)), result), vtapi::vtMessageWarning, false);
  } else if (result != -1) {
    LibMessage(30011, vtapi::vtMessageError, true);
  }
  return EndExport(0);
}

// The declared types are the ones the 3D library resolves.
static_assert(std::is_same_v<decltype(RunCommand), SeamlineRunCommandFn>);
static_assert(std::is_same_v<decltype(FillDesignationParam), SeamlineFillDesignationParamFn>);
static_assert(std::is_same_v<decltype(UpdateTexts), SeamlineUpdateTextsFn>);
static_assert(std::is_same_v<decltype(SyncDescriptionOfProperties), SeamlineSyncDescriptionOfPropertiesFn>);
