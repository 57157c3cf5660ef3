/*
 * Sets up the riveting tab from one shared description built on first use; parameters are
 * initialised only after the tab exists, and a failure passes the description's tabFailure to
 * SetLibError.
 */
#include "CConnectRiveting.h"

#include "CSeamline.h"
#include "SLHelpers.h"

const OtherJointKind& CConnectRiveting::Kind() {
  static const OtherJointKind kind{L"ConnectRiveting.cfg", 24, false, 32052,
                                   L"CConnectRiveting::CreateTabReveting", {38662, 38663, 38664, 38665, 38666, 38667}};
  return kind;
}

bool CConnectRiveting::CreateTabRiveting() { return CreateTabOtherKind(Kind()); }

bool CConnectRiveting::InitProcessDopParamCreateTab() {
  if (!CreateTabRiveting()) {
    if (g_CSeamline) g_CSeamline->SetLibError(30025, Kind().tabFailure);
    return false;
  }
  return InitProcessDopParamCreateTabOther();
}
