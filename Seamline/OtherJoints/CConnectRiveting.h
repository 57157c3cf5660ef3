#pragma once
// The command of riveted joints (208): placed and edited like the other kinds, with its own
// settings file, keep bit, tab, interface word and property list; its leader carries no sign.
#include "CConnectOther.h"

class CConnectRiveting : public CConnectOther {
 public:
  ~CConnectRiveting() override = default;

  bool InitParamCommand(bool bLoad) override { return InitParamCommandOther(Kind(), bLoad); }
  bool InitProcessDopParamCreateTab() override;
  std::wstring GetStrPromptOther() override { return PromptOther(Kind()); }
  bool CreateTabRiveting();

  static const OtherJointKind& Kind();
};
