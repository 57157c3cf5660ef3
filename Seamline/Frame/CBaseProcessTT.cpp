// Lines of the technical requirements written by the designation commands.
#include <algorithm>

#include "CBaseProcess.h"
#include "CSeamline.h"
#include "SLHelpers.h"
#include "vtapi/VtTechnicalDemand.h"

namespace {

// The requirements' text of the active document and the requirements object that shows it.
struct RequirementsText {
  vtapi::ITechnicalDemandPtr drawing;
  vtapi::ITechnicalDemand3DPtr model;
  vtapi::ITextPtr text;
};

RequirementsText TakeRequirements() {
  RequirementsText tt;
  if (!g_CSeamline) return tt;
  if (g_CSeamline->Is2Doc()) {
    tt.drawing = g_CSeamline->Get2Doc();
    tt.text = tt.drawing ? tt.drawing->GetText() : nullptr;
  } else if (g_CSeamline->Is3Doc()) {
    tt.model = g_CSeamline->Get3Doc();
    tt.text = tt.model ? tt.model->GetText() : nullptr;
  }
  return tt;
}

// The host's own commands that prepare the requirements for editing, each after the one before
// succeeded; none when the first is not available.
void PrepareRequirements() {
  vtapi::IHostCommandsPtr commands = g_VeltraApp ? vtapi::IAPIObjectPtr(g_VeltraApp) : nullptr;
  if (!commands || !commands->IsCommandAvailable(10207)) return;
  if (g_VeltraApp->RunHostCommand(10207, true) && g_VeltraApp->RunHostCommand(32405, true))
    g_VeltraApp->RunHostCommand(32407, true);
}

}  // namespace

void CBaseProcess::CreateItemTT(std::vector<std::wstring>& arrStr, int count) {
  PrepareRequirements();
  RequirementsText tt = TakeRequirements();
  if (!tt.text) return;
  const size_t lines = std::min(arrStr.size(), static_cast<size_t>(std::max(count, 0)));
  for (size_t i = 0; i < lines; ++i) {
    vtapi::ITextLinePtr line = tt.text->AddLine();
    if (!line) return;
    line->SetOption(true);
    vtapi::ITextItemPtr item = line->AddItem();
    if (item) item->SetStr(arrStr[i].empty() ? std::wstring(L" ") : arrStr[i]);
  }
  if (tt.drawing) tt.drawing->Update();
  if (tt.model) tt.model->Update();
}
