#include "CConnectBrackets.h"

#include "CSeamline.h"
#include "SLHelpers.h"

const OtherJointKind& CConnectBrackets::Kind() {
  static const OtherJointKind kind{L"ConnectBrackets.cfg", 23, false, 32051, L"CConnectBrackets::CreateTabBrackets", {32073, 32074, 32083, 32084, 32088, 32089}};
  return kind;
}

bool CConnectBrackets::CreateTabBrackets() {
  return CreateTabOtherKind(Kind()) && ctrlTypeBrackets_.CreatePropCtrlTypeBrackets(this);
}

bool CConnectBrackets::InitProcessDopParamCreateTab() {
  if (!CreateTabBrackets()) {
    if (g_CSeamline) g_CSeamline->SetLibError(30025, Kind().tabFailure);
    return false;
  }
  return InitProcessDopParamCreateTabOther();
}

vtapi::vtLeaderSignEnum CConnectBrackets::GetSignType() { return m_stTabPar.bMontHov ? vtapi::vtLcornerCrampSign : vtapi::vtLCrampSign; }
