#pragma once
// The service buttons of the weld-seam table panel: designation analysis (30815, left out in
// the ISO table mode), seam-table texts (30819) and designation properties (30822).
#include "SLPropCtrlBase.h"

class SLPropCtrlServisTableSeam : public SLPropCtrlBase {
 public:
  SLPropCtrlServisTableSeam() = default;
  ~SLPropCtrlServisTableSeam() { multiButton_ = nullptr; }

  bool CreatePropCtrlServisTableSeam(CBaseProcess* pProcess);

 private:
  vtapi::IPropertyMultiButtonPtr multiButton_;
};
