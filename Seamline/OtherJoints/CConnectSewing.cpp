/*
 * Holds the fixed data of the sewing command and creates its tab. A tab that cannot be created is
 * reported as error 30025 and ends the call before the shared steps run.
 */
#include "CConnectSewing.h"

#include "CSeamline.h"
#include "SLHelpers.h"

const OtherJointKind& CConnectSewing::Kind() {
  static const OtherJointKind kind{L"ConnectSewing.cfg", 22, false, 32050, L"CConnectSewing::CreateTabSewing", {32071, 32072, 32079, 32080, 32086, 32091}};
  return kind;
}

bool CConnectSewing::CreateTabSewing() { return CreateTabOtherKind(Kind()); }

bool CConnectSewing::InitProcessDopParamCreateTab() {
  if (!CreateTabSewing()) {
    if (g_CSeamline) g_CSeamline->SetLibError(30025, Kind().tabFailure);
    return false;
  }
  return InitProcessDopParamCreateTabOther();
}

vtapi::vtLeaderSignEnum CConnectSewing::GetSignType() { return vtapi::vtLSewingSign; }
