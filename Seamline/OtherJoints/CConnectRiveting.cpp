#include "CConnectRiveting.h"

#include "CSeamline.h"
#include "SLHelpers.h"

const OtherJointKind& CConnectRiveting::Kind() {
  static const OtherJointKind kind{L"ConnectRiveting.cfg", 24, false, 32052,
                                   L"CConnectRiveting::CreateTabReveting", {0, 0, 0, 0, 0, 0}};
  return kind;
}

bool CConnectRiveting::CreateTabRiveting() { return CreateTabOtherKind(Kind()); }

bool CConnectRiveting::InitProcessDopParamCreateTab() {
  if (CreateTabRiveting()) return true;
  if (g_CSeamline) g_CSeamline->SetLibError(30025, Kind().tabFailure);
  return false;
}

bool CConnectRiveting::ExecuteCommand() {
  LibMessage(L"Функционал команды временно недоступен!", vtapi::vtMessageInformation, true);
  return true;
}
