#pragma once
// The button that picks a designation from the template library.
#include "SLPropCtrlBase.h"

class SLPropCtrlSelectWeldLib : public SLPropCtrlBase {
 public:
  SLPropCtrlSelectWeldLib() = default;
  ~SLPropCtrlSelectWeldLib();

  bool CreatePropCtrlSelectWeldLib(CBaseProcess* pProcess);
  void VisiblePropCtrlSelectWeldLib(int iIndexTypeObozn);

 private:
  vtapi::IPropertyTextButtonPtr oboznButton_;
  vtapi::IPropertySeparatorPtr separator_;
};
