#pragma once
// The material field of a designation panel, with the library's material list and the
// material reference book.
#include "SLPropCtrlBase.h"

struct DATA_PHYSICAL_OBJ;

class SLPropCtrlMaterial : public SLPropCtrlBase {
 public:
  SLPropCtrlMaterial() = default;
  ~SLPropCtrlMaterial() { materialEdit_ = nullptr; }

  bool CreatePropCtrlMaterial(CBaseProcess* pProcess, const wchar_t* lpwsMaterial);
  void ListNewMaterial(DATA_PHYSICAL_OBJ& stDataPhysical, bool bDensityBookMaterial);
  void RunBookMaterial(DATA_PHYSICAL_OBJ& stDataPhysical, bool bDensityBookMaterial);
  vtapi::IPropertyEditPtr& GetIPropertyEdit() { return materialEdit_; }

 private:
  void ShowMaterial(const DATA_PHYSICAL_OBJ& stDataPhysical);

  vtapi::IPropertyEditPtr materialEdit_;
};
