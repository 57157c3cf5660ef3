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

// Null when the host, its library manager or the library list is missing, so callers need only one
// check.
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

bool IsFileExists(const std::wstring& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(std::filesystem::path(ToUtf8(path)), error);
}

std::wstring BondaraLibraryPath() {
  vtapi::ISystemSettingsPtr settings = g_VeltraApp ? g_VeltraApp->GetSystemSettings() : nullptr;
  if (!settings) return {};
  std::wstring path = settings->GetSystemPath(vtapi::vtApplications) + L"/Bondara/libBondara.vlb";
  FixPathSeparatorSL(path);
  return path;
}

// Two further ids stand for existing commands: 195 runs as 200 and 194 as 214. Map the id before
// any comparison, because the code below knows only the mapped numbers.
uint32_t MapCommandAlias(uint32_t commandId) {
  if (commandId == 195) return 200;
  if (commandId == 194) return 214;
  return commandId;
}

// Clearing the pointer lets the next command create a fresh object; calling this with none present
// does nothing.
void DeleteCSeamline() {
  delete g_CSeamline;
  g_CSeamline = nullptr;
}

bool CreateCSeamlineObject() {
  if (g_CSeamline) return true;
  // A standard exception from the constructor is turned into a false result here, so it does not
  // travel on into the caller.
  try {
    g_CSeamline = new CSeamline();
  } catch (const std::exception&) {
    g_CSeamline = nullptr;
  }
  return g_CSeamline != nullptr;
}

// Reads quietly: a macro that cannot be read gives only the kind value, with no message to the
// user.
int ReadDesignationKind(vtapi::IMacroObjectPtr& macro) {
  CDataMacro data;
  return data.LoadMacroObozn2D(macro);
}

int ReadChosenDesignationKind(vtapi::IMacroObjectPtr& macro) {
  // The block is declared before the reader that points to it, so it is destroyed after the
  // reader. Its contents are dropped on return; only the kind leaves.
  TabParWeldAndOther block{};
  CDataMacro data(&block);
  const int kind = data.LoadMacroObozn2D(macro);
  if (kind == kTypeOboznNone) data.ReportRefusal();
  return kind;
}

// True only when the library is registered and loaded. A missing file and a failed load have their
// own messages, while a missing host path fails silently.
bool LoadBondara() {
  const std::wstring path = BondaraLibraryPath();
  if (path.empty()) return false;
  if (!IsFileExists(path)) {
    LibMessage(32331, vtapi::vtMessageWarning, false);
    return false;
  }
  vtapi::IProceduresLibrariesPtr libraries = ProceduresLibraries();
  // An entry the host already has for this path is reused, and one is added only when none is
  // found. Load is called only if the entry is not loaded yet.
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

// The result tells only whether the application object exists. Settings are read here just once,
// and not when bRunCommand is set; the flag keeps later calls from overwriting the settings in
// memory.
bool CreateCSeamline(bool bRunCommand) {
  CreateCSeamlineObject();
  if (g_CSeamline && !bRunCommand && !g_CSeamline->IsLoadParamLib()) {
    LoadParamCommLibFileConfig(&g_CSeamline->GetParLib());
    g_CSeamline->SetLoadParamLib(true);
  }
  return g_CSeamline != nullptr;
}

// The first matching id group decides, by document type and mostly also by not being in a sketch.
// For example, 201 is available in a drawing or a model but not in a fragment, while 202 accepts
// both drawing and fragment, even in a sketch.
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
  // Commands 618 to 622 depend on an object being edited, not on the document type. Ids named in
  // no group fall to the last line, which asks the same of the weld object.
  if (InRange(uCommandId, 618, 622)) return g_CSeamline && g_CSeamline->GetHPEDITObjOther();
  return g_CSeamline && g_CSeamline->GetHPEDITObjWeld();
}

// The reason stays empty when none of the cases here applies, so an empty text does not prove that
// the command is available.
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

// Runs one menu command: version check, settings, first start, context-panel commands, the
// remembered document, then the dispatcher, and shows what it left pending.
void RunSeamlineCommand(uint32_t uCommandId) {
  if (!g_VeltraApp) return;
  uCommandId = MapCommandAlias(uCommandId);
  bool bDocNoGraphic = false;
  if (!CreateCSeamlineObject()) return;
  g_CSeamline->ResetLibError();  // every command run starts without a pending error
  // A failed check removes the object again, so the next command starts from creation and repeats
  // the check.
  if (!g_CSeamline->CheckApplicationRun()) {
    DeleteCSeamline();
    return;
  }
  // Settings are read afresh on every run, and before the first-start question, because reading
  // them can itself change the first-start state.
  LoadParamCommLibFileConfig(&g_CSeamline->GetParLib());
  if (g_CSeamline->IsSeamlineFirstStart()) {
    g_CSeamline->ExecuteCommandSettings(0);
    if (uCommandId == 229) return;
  }
  g_CSeamline->ClearParam3D();
  g_CSeamline->SetCommandId(uCommandId);
  // When this call has handled the command, the dispatcher is skipped. The stored id is reset to 0
  // here as at the normal end, so that it does not outlive the run.
  if (g_CSeamline->ContextEditObjSeamline()) {
    g_CSeamline->SetCommandId(0);
    return;
  }
  // Whether the remembered document can host the command is asked on every run, not only
  // when the active document changed: the same document may host one command and not another.
  if (g_CSeamline->IsInitParamSeamline()) {
    bDocNoGraphic = g_CSeamline->InitParamSeamline();
  } else if (vtapi::IVeltraDocumentPtr document = g_CSeamline->GetDoc()) {
    bDocNoGraphic = !IsEnableFunctionLibDoc(g_CSeamline->GetCommandId(), document->GetDocumentType());
  }
  const bool refused = g_CSeamline->ExecuteCommand(bDocNoGraphic);
  const int error = g_CSeamline->MessageLibError();
  g_CSeamline->SetCommandId(0);
  // Either the command was not refused or an error was already shown. The document warning uses
  // the local id, since the stored one is 0 by now.
  if (!refused || error > 0) {
    if (bDocNoGraphic) LibMessage(uCommandId == 201 ? 31201 : 30002, vtapi::vtMessageWarning, false);
    return;
  }
  // Refused without any error to explain it: a general message is shown and the object is dropped,
  // so the next command begins with a new one.
  LibMessage(30000, vtapi::vtMessageError, true);
  DeleteCSeamline();
}
