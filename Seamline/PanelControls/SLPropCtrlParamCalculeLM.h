#pragma once
// The selection controls of the length-and-mass command: all seams, or a list of seam numbers
// with check marks (shown only while all seams is off), and the document-mass option.
#include "SLPropCtrlBase.h"
#include "Tables/ParamObozLsM.h"

class SLPropCtrlParamCalculeLM : public SLPropCtrlBase {
 public:
  SLPropCtrlParamCalculeLM() = default;
  ~SLPropCtrlParamCalculeLM();

  bool CreatePropCtrlParamCalculeLM(CBaseProcess* pProcess, ArrayNumObozLsM& arrNumLsM, bool bCalculeAll,
                                    bool bCalculeDocMass);
  // Appends the numbers of the checked items in list order (the unnumbered item gives 0).
  void GetCheckNumList(ArrayNumObozLsM& arrNumCheck);

 private:
  vtapi::IPropertyCheckBoxPtr check_;
  vtapi::IPropertyEditListPtr list_;
  vtapi::IPropertyCheckBoxPtr checkDoc_;
};
