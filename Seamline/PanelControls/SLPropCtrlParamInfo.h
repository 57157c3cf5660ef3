#pragma once
// The number format of the weld-info texts: decimal places, length unit and mass unit.
#include "SLPropCtrlBase.h"

struct TabParWeldAndOther;

class SLPropCtrlParamInfo : public SLPropCtrlBase {
 public:
  SLPropCtrlParamInfo() = default;
  ~SLPropCtrlParamInfo();

  // A stored 0 decimal places becomes 6 in the record.
  bool CreatePropCtrlParamInfo(CBaseProcess* pProcess, TabParWeldAndOther& stTabPar);

 private:
  vtapi::IPropertyListPtr listCountZnak_;
  vtapi::IPropertyListPtr listLen_;
  vtapi::IPropertyListPtr listMass_;
};
