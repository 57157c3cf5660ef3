// The designation command's modes for the 3D library: setting the parameters (199) and editing
// the texts (196) run the command, and so does creating or editing in the dialog (200) for a
// non-standard record; for the other kinds that dialog mode is not built yet, and its hand-over
// records that the library step failed, so the 3D library gets a failure and the user a message.
#include "WeldSymbolsHandOver.h"

#include "CDataMacro.h"
#include "CSeamline.h"
#include "SLHelpers.h"

namespace {

constexpr int32_t kKindNonStandard = 1;

bool NotAvailable(const wchar_t* function) {
  g_CSeamline->SetLibError(30025, function);
  return false;
}

// The call-in bytes hold a readable record of a non-standard seam.
bool IsNonStandardCallIn() {
  const std::vector<uint8_t>* bytes = g_CSeamline->GetData3D();
  CDataMacro record;
  return bytes && record.LoadParamByVector(*bytes) && record.GetParData()->lTypeObozn == kKindNonStandard;
}

}  // namespace

bool ExecuteCommandWeldSymbols() {
  const uint32_t id = g_CSeamline->GetCommandId();
  if (id == 196 || id == 199 || (id == 200 && IsNonStandardCallIn())) return g_CSeamline->ExecuteCommandWeldSymbols();
  const bool done = NotAvailable(L"CWeldSymbols::ExecuteCommandLib");
  g_CSeamline->MessageLibError();
  return done;
}
