#include <utility>

#include "Frame/Command.h"
#include "Frame/GlobalDefines.h"
#include "Frame/LibraryFrame.h"
#include "Frame/LibraryHelpers.h"
#include "res/ResourceTable.h"

namespace bondara {

namespace {

constexpr int32_t kHelp3DCommand = 15;
constexpr int32_t kHelp3DTopic = 1;

// The library's menu commands that run a command of the drawing library.
constexpr std::pair<int32_t, int32_t> kSeamlineCommands[] = {
    {2, w3d::createWeldSymbols},
    {9, w3d::inputTTCommand},
    {10, w3d::tableSeamCommand},
    {11, w3d::checkForGOSTCommand},
    {12, w3d::updatePropsFromParamCommand},
    {13, w3d::settingsCommand},
    {14, w3d::helpCommand},
};

// The drawing library's entry, found by its group name.
const std::wstring kSeamlineGroupName = L"ReraviVarovAdud";

int32_t SeamlineCommandFor(int32_t comm) {
  for (const auto& [own, seamline] : kSeamlineCommands)
    if (own == comm) return seamline;
  return 0;
}

void ResetHostError() {
  vtapi::IVeltraErrorPtr error = VeltraAppl::GetVeltra()->GetError();
  if (error) error->Clear();
}

}  // namespace

bool checkCurrentVeltraFileVersion() {
  vtapi::IApplication* application = VeltraAppl::GetVeltra();
  if (!application) return false;
  int32_t major = 0, minor = 0, release = 0, build = 0;
  application->GetVersion(major, minor, release, build);
  // 25.0 and every later version (the minor number cannot take a version below 25.0).
  return major >= 25;
}

void RunCommand(int32_t comm, vtapi::vtRunCommandModeEnum) {
  if (!checkCurrentVeltraFileVersion()) {
    VeltraAppl::errorId(IDS_ERR_VELTRA_VERSION, ModuleInstance());
    return;
  }
  if (!VeltraAppl::GetVeltra()) return;
  ResetHostError();
  if (const int32_t seamlineCommand = SeamlineCommandFor(comm)) {
    VeltraAppl::ExecuteLibCommand(seamlineCommand, kSeamlineGroupName, false);
    return;
  }
  if (comm == kHelp3DCommand) {
    VeltraAppl::OpenHelp(getLibrayPath(), kHelp3DTopic);
    return;
  }
  Command::runCommand(static_cast<uint32_t>(comm));
}

}  // namespace bondara
