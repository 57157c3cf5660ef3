#pragma once
// The arrangement group of the weld-seam table panel (30768): composition of the parts
// (30779), their number (30787, captioned 30790 for parts one under another) and the gap (30784).
#include "SLPropCtrlBase.h"
#include "TableTabParam.h"

class SLPropCtrlArrangTableSeam : public SLPropCtrlBase {
 public:
  SLPropCtrlArrangTableSeam() = default;
  ~SLPropCtrlArrangTableSeam();

  bool CreatePropCtrlArrangTableSeam(CBaseProcess* pProcess, TableTabParam& param);
  // Raises part counts below 1 to 1 in the record and shows the one the composition uses.
  void SetParamNGorVert(TableTabParam& param);

 private:
  vtapi::IPropertyListPtr listParamKomp_;
  vtapi::IPropertyListPtr listParamNGorVert_;
  vtapi::IPropertyListPtr listParamZazor_;
};
