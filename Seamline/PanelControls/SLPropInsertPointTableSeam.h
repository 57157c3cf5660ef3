#pragma once
// The insertion controls of the weld-seam table panel: the point edit (30842) and the base
// point of the table (30793).
#include <cstdint>

#include "SLPropCtrlBase.h"

class SLPropInsertPointTableSeam : public SLPropCtrlBase {
 public:
  SLPropInsertPointTableSeam() = default;
  ~SLPropInsertPointTableSeam();

  bool CreatePropCtrlInsertPointTableSeam(CBaseProcess* pProcess, int32_t iIndexPriv);
  // The chosen base point; 0 without the control.
  int32_t GetBasePoint() const { return basePoint_ ? basePoint_->GetPointValue() : 0; }

 private:
  vtapi::IPropertyEditPtr editPoint_;
  vtapi::IPropertyBasePointPtr basePoint_;
};
