#pragma once
// The command of riveted joints (208). It defines its settings file, keep bit and tab, but no
// designation can be placed with it: it tells the user so and ends, changing nothing.
#include "CConnectOther.h"

class CConnectRiveting : public CConnectOther {
 public:
  ~CConnectRiveting() override = default;

  bool InitParamCommand(bool) override { return true; }
  bool InitProcessDopParamCreateTab() override;
  bool ExecuteCommand() override;
  std::wstring GetStrPromptOther() override { return {}; }
  bool CreateTabRiveting();

  static const OtherJointKind& Kind();
};
