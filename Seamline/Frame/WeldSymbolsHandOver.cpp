// The designation command's modes for the 3D library are not built yet: the hand-over records
// that the library step failed, so the 3D library gets a failure and the user a message.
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
  const bool done = NotAvailable(L"CWeldSymbols::ExecuteCommandLib");
  g_CSeamline->MessageLibError();
  return done;
}

