/*
 * Defines the constant record that sets the soldering command apart and its tab creation. The
 * shared steps run only after the tab exists; otherwise error 30025 is raised with the kind's
 * failure text.
 */
#include "CConnectSoldering.h"

#include "CSeamline.h"
#include "SLHelpers.h"

const OtherJointKind& CConnectSoldering::Kind() {
  static const OtherJointKind kind{L"ConnectSoldering.cfg", 20, true, 32049, L"CConnectSoldering::CreateTabSoldering", {32068, 32069, 32077, 32078, 32085, 32092}};
  return kind;
}

bool CConnectSoldering::CreateTabSoldering() { return CreateTabOtherKind(Kind()); }

bool CConnectSoldering::InitProcessDopParamCreateTab() {
  if (!CreateTabSoldering()) {
    if (g_CSeamline) g_CSeamline->SetLibError(30025, Kind().tabFailure);
    return false;
  }
  return InitProcessDopParamCreateTabOther();
}

vtapi::vtLeaderSignEnum CConnectSoldering::GetSignType() { return vtapi::vtLSolderingSign; }
