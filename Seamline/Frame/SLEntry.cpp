// Library-level services of the entry points.
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "CDataMacro.h"
#include "CSeamline.h"
#include "SLConfigFiles.h"
#include "SLEntry.h"
#include "SLHelpers.h"

namespace {

constexpr const wchar_t* kBondaraEntryName = L"Bondara";

bool FileExists(const std::wstring& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(std::filesystem::path(ToUtf8(path)), error);
}

vtapi::IProceduresLibrariesPtr ProceduresLibraries() {
  vtapi::ILibraryManagerPtr manager = g_VeltraApp ? g_VeltraApp->GetLibraryManager() : nullptr;
  return manager ? manager->GetProceduresLibraries() : nullptr;
}

bool InRange(uint32_t id, uint32_t first, uint32_t last) { return id >= first && id <= last; }

bool IsOneOf(uint32_t id, std::initializer_list<uint32_t> ids) {
  for (uint32_t item : ids)
    if (item == id) return true;
  return false;
}

}  // namespace

bool CreateCSeamlineObject() {
  if (g_CSeamline) return true;
  try {
    g_CSeamline = new CSeamline();
  } catch (const std::exception&) {
    g_CSeamline = nullptr;
  }
  return g_CSeamline != nullptr;
}

int ReadDesignationKind(vtapi::IMacroObjectPtr& macro) {
  CDataMacro data;
  return data.LoadMacroObozn2D(macro);
}

bool LoadBondara() {
  if (!g_VeltraApp) return false;
  vtapi::ISystemSettingsPtr settings = g_VeltraApp->GetSystemSettings();
  if (!settings) return false;
  std::wstring path = settings->GetSystemPath(vtapi::vtApplications) + L"/Bondara/libBondara.vlb";
  FixPathSeparatorSL(path);
  if (!FileExists(path)) {
    LibMessage(32331, vtapi::vtMessageWarning, false);
    return false;
  }
  vtapi::IProceduresLibrariesPtr libraries = ProceduresLibraries();
  vtapi::IProceduresLibraryPtr entry = libraries ? libraries->FindByPath(path) : nullptr;
  if (!entry && libraries) entry = libraries->Add(path, L"");
  if (!entry || (!entry->IsLoaded() && !entry->Load())) {
    LibMessage(32344, vtapi::vtMessageWarning, false);
    return false;
  }
  return true;
}

void FreeBondara(bool bAppBoardSeamline) {
  vtapi::IProceduresLibrariesPtr libraries = ProceduresLibraries();
  vtapi::IProceduresLibraryPtr entry = libraries ? libraries->FindByName(kBondaraEntryName) : nullptr;
  if (!entry) return;
  entry->SetUnloaded();
  if (bAppBoardSeamline) entry->ShowApplicationPanel();
}

bool CreateCSeamline(bool bRunCommand) {
  CreateCSeamlineObject();
  if (g_CSeamline && !bRunCommand && !g_CSeamline->IsLoadParamLib()) {
    LoadParamCommLibFileConfig(&g_CSeamline->GetParLib());
    g_CSeamline->SetLoadParamLib(true);
  }
  return g_CSeamline != nullptr;
}

bool IsEnableFunctionLibDoc(uint32_t uCommandId, vtapi::DocumentTypeEnum iDocType) {
  using namespace vtapi;
  const bool model = iDocType == vtDocumentPart || iDocType == vtDocumentAssembly ||
                     iDocType == vtDocumentTechnologyAssembly;
  const bool graphic = iDocType == vtDocumentDrawing || iDocType == vtDocumentFragment;
  const auto noSketch = [] { return !IsDocumentSceth(); };
  if (IsOneOf(uCommandId, {185, 187, 188, 189, 190, 191, 192, 193, 225})) return model && noSketch();
  if (IsOneOf(uCommandId, {200, 204, 207, 214, 217, 218, 219, 228})) return (graphic || model) && noSketch();
  if (uCommandId == 201) return (iDocType == vtDocumentDrawing || model) && noSketch();
  if (IsOneOf(uCommandId, {202, 221})) return graphic;
  if (IsOneOf(uCommandId, {203, 206, 208, 209, 210, 215, 216, 220, 224, 226})) return graphic && noSketch();
  if (uCommandId == 223) return iDocType == vtDocumentDrawing && noSketch();
  if (uCommandId == 229) return iDocType != vtDocumentSpecification && iDocType != vtDocumentTextual;
  if (IsOneOf(uCommandId, {230, 231, 232, 614, 615, 616})) return true;
  if (InRange(uCommandId, 618, 622)) return g_CSeamline && g_CSeamline->GetHPEDITObjOther();
  return g_CSeamline && g_CSeamline->GetHPEDITObjWeld();
}

void LibGetDisableReason(int iCommandId, std::wstring& wsReasonStr) {
  wsReasonStr.clear();
  const auto id = static_cast<uint32_t>(iCommandId);
  const bool sketchReason = InRange(id, 185, 193) ||
                            IsOneOf(id, {200, 201, 204, 206, 207, 214, 217, 218, 219, 228});
  if (sketchReason) {
    if (IsDocumentSceth()) wsReasonStr = LoadStr(30186);
    return;
  }
  if (IsOneOf(id, {202, 221}) && (!g_CSeamline || g_CSeamline->Is3Doc())) wsReasonStr = LoadStr(30188);
}

