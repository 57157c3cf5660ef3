#pragma once
// The command of glued joints (207).
#include "CConnectOther.h"

class CConnectGlue : public CConnectOther {
 public:
  ~CConnectGlue() override = default;

  bool InitParamCommand(bool bLoad) override { return InitParamCommandOther(Kind(), bLoad); }
  bool InitProcessDopParamCreateTab() override;
  std::wstring GetStrPromptOther() override { return PromptOther(Kind()); }
  vtapi::vtLeaderSignEnum GetSignType() override;
  bool CreateTabGlue();

  static const OtherJointKind& Kind();
};
