// The designation command's modes for the 3D library: setting the parameters (199) and editing
// the texts (196) run the command; editing in the dialog (200) is not built yet, and its
// hand-over records that the library step failed, so the 3D library gets a failure and the user
// a message.
#include "WeldSymbolsHandOver.h"

#include "CSeamline.h"
#include "SLHelpers.h"

namespace {

bool NotAvailable(const wchar_t* function) {
  g_CSeamline->SetLibError(30025, function);
  return false;
}

}  // namespace

bool ExecuteCommandWeldSymbols() {
  const uint32_t id = g_CSeamline->GetCommandId();
  if (id == 196 || id == 199) return g_CSeamline->ExecuteCommandWeldSymbols();
  const bool done = NotAvailable(L"CWeldSymbols::ExecuteCommandLib");
  g_CSeamline->MessageLibError();
  return done;
}

