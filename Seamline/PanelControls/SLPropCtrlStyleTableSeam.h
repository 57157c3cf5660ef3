#pragma once
// The style list of the weld-seam table panel (30769) with its column-parameters button (30812).
#include "SLPropCtrlBase.h"

class SLPropCtrlStyleTableSeam : public SLPropCtrlBase {
 public:
  SLPropCtrlStyleTableSeam() = default;
  ~SLPropCtrlStyleTableSeam() { listStyle_ = nullptr; }

  // False when the owning process is no seam-table command or has no style to list.
  bool CreatePropCtrlStyleTableSeam(CBaseProcess* pProcess);

 private:
  vtapi::IPropertyListPtr listStyle_;
};
