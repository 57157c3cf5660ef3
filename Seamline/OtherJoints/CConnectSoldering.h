/*
 * Passes its own Kind() record to the shared other-joint functions, so the overrides here only
 * choose the data, the leader sign and the tab creator.
 */
#pragma once
// The command of soldered joints (206).
#include "CConnectOther.h"

class CConnectSoldering : public CConnectOther {
 public:
  ~CConnectSoldering() override = default;

  bool InitParamCommand(bool bLoad) override { return InitParamCommandOther(Kind(), bLoad); }
  bool InitProcessDopParamCreateTab() override;
  std::wstring GetStrPromptOther() override { return PromptOther(Kind()); }
  vtapi::vtLeaderSignEnum GetSignType() override;
  bool CreateTabSoldering();

  static const OtherJointKind& Kind();
};
