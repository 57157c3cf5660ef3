#include "CConnectGlue.h"

#include "CSeamline.h"
#include "SLHelpers.h"

const OtherJointKind& CConnectGlue::Kind() {
  static const OtherJointKind kind{L"ConnectGlue.cfg", 21, false, 32048, L"CConnectGlue::CreateTabGlue", {32066, 32067, 32081, 32082, 32087, 32090}};
  return kind;
}

bool CConnectGlue::CreateTabGlue() { return CreateTabOtherKind(Kind()); }

bool CConnectGlue::InitProcessDopParamCreateTab() {
  if (!CreateTabGlue()) {
    if (g_CSeamline) g_CSeamline->SetLibError(30025, Kind().tabFailure);
    return false;
  }
  return InitProcessDopParamCreateTabOther();
}

vtapi::vtLeaderSignEnum CConnectGlue::GetSignType() { return vtapi::vtLGlueSign; }
