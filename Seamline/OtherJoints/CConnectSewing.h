/*
 * Feeds the shared other-joint code with one constant record, Kind(), so loading parameters and
 * building the prompt need no logic of their own here.
 */
#pragma once
// The command of sewn joints (209).
#include "CConnectOther.h"

class CConnectSewing : public CConnectOther {
 public:
  ~CConnectSewing() override = default;

  bool InitParamCommand(bool bLoad) override { return InitParamCommandOther(Kind(), bLoad); }
  bool InitProcessDopParamCreateTab() override;
  std::wstring GetStrPromptOther() override { return PromptOther(Kind()); }
  vtapi::vtLeaderSignEnum GetSignType() override;
  bool CreateTabSewing();

  static const OtherJointKind& Kind();
};
