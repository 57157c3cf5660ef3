/*
 * Keeps one shared link to the drawing library and passes seam data through it. Between connect
 * and disconnect, each call looks up its export by name, copies the block into local buffers, runs
 * the export on them and copies the buffers back. The state they share is m_lib, and a null there
 * makes every export call return false.
 */
#include "Frame/SeamlineModule.h"

#include "Frame/GlobalDefines.h"
#include "Frame/LibraryHelpers.h"
#include "SeamlineExports.h"
#include "res/ResourceTable.h"
#include "vtapi/VtText.h"

SeamlineModule::SeamlineModule() : m_filePath(w3d::seamlineFile) {}

SeamlineModule::~SeamlineModule() = default;

std::wstring SeamlineModule::GetFullFileName() const {
  return VeltraAppl::GetFullPathFromSystemPath(m_filePath, vtapi::vtApplications);
}

void SeamlineModule::connect() {
  // A repeated connect keeps the module that is already open.
  if (m_lib) return;
  const std::wstring fullPath = GetFullFileName();
  // Held locally until it proves open, so a non-null m_lib stands for an opened module, which is
  // what getModule2D reports.
  auto library = std::make_unique<veltra::SharedLibrary>(vtapi::WideToUtf8(fullPath));
  if (!library->IsOpen()) {
    VeltraAppl::showBalloon(LoadString(IDS_ERR_FILE), vtapi::vtMessageInformation, vtapi::vtButtonSetOk, false,
                            fullPath);
    return;
  }
  m_lib = std::move(library);
}

// May be called when nothing is open. Exports are resolved anew for each call, so this class keeps
// no function pointer into the closed module.
void SeamlineModule::disconnect() {
  if (!m_lib) return;
  m_lib->Close();
  m_lib.reset();
}

// Reads the block without a null check, so callers test it first.
template <class Call>
bool SeamlineModule::CallWithBlock(WeldingModuleTransParam* data, Call call) {
  int32_t version = data->GetVersion();
  std::vector<uint8_t> data2d = data->GetParams2D();
  std::wstring params3d = data->Get3DParams();
  const int32_t result = call(version, data2d, params3d);
  // The block receives what the export left, whatever it answered.
  data->SetVersion(version);
  data->SetParams2D(data2d);
  data->Set3DParams(params3d);
  // The export answers with an integer, and any value but zero counts as success.
  return result != 0;
}

bool SeamlineModule::CallCommand(const char* exportName, CommandsWeldingModule2D comm,
                                 WeldingModuleTransParam* data) {
  auto* command = m_lib && data ? m_lib->Resolve<SeamlineRunCommandFn>(exportName) : nullptr;
  if (!command) return false;
  // The lambda binds the command, leaving the three buffer arguments that CallWithBlock passes.
  return CallWithBlock(data, [&](int32_t& version, std::vector<uint8_t>& data2d, std::wstring& params3d) {
    return command(comm, version, data2d, params3d);
  });
}

bool SeamlineModule::RunCommand(CommandsWeldingModule2D comm, WeldingModuleTransParam* data) {
  return CallCommand(kSeamlineRunCommand, comm, data);
}

bool SeamlineModule::FillDesignationParam(CommandsWeldingModule2D comm, WeldingModuleTransParam* data) {
  return CallCommand(kSeamlineFillDesignationParam, comm, data);
}

bool SeamlineModule::UpdateTexts(WeldingModuleTransParam* data) {
  auto* update = m_lib && data ? m_lib->Resolve<SeamlineUpdateTextsFn>(kSeamlineUpdateTexts) : nullptr;
  if (!update) return false;
  // This export takes no command, so its pointer fits CallWithBlock directly.
  return CallWithBlock(data, update);
}

bool SeamlineModule::SyncDescriptionOfProperties() {
  auto* sync = m_lib ? m_lib->Resolve<SeamlineSyncDescriptionOfPropertiesFn>(kSeamlineSyncDescriptionOfProperties)
                     : nullptr;
  return sync && sync() != 0;
}

void connectSeamlineModule() { Singleton<SeamlineModule>::Instance().connect(); }

void disconnectSeamlineModule() { Singleton<SeamlineModule>::Instance().disconnect(); }
