#pragma once
// The command of bracket (cramp) joints (210).
#include "CConnectOther.h"

class CConnectBrackets : public CConnectOther {
 public:
  ~CConnectBrackets() override = default;

  bool InitParamCommand(bool bLoad) override { return InitParamCommandOther(Kind(), bLoad); }
  bool InitProcessDopParamCreateTab() override;
  std::wstring GetStrPromptOther() override { return PromptOther(Kind()); }
  vtapi::vtLeaderSignEnum GetSignType() override;
  bool CreateTabBrackets();

  static const OtherJointKind& Kind();
};
