#pragma once
// The bracket-kind buttons of the bracket-joint panel: cramp or corner cramp.
#include "SLPropCtrlBase.h"

class SLPropCtrlTypeBrackets : public SLPropCtrlBase {
 public:
  SLPropCtrlTypeBrackets() = default;
  ~SLPropCtrlTypeBrackets() { multiButtonType_ = nullptr; }

  bool CreatePropCtrlTypeBrackets(CBaseProcess* pProcess);

 private:
  vtapi::IPropertyMultiButtonPtr multiButtonType_;
};
