#pragma once
// The designation preview of the construction-element panel: preview 30487 with menu 42400 and
// the addition button 30160 that takes a designation from the drawing.
#include <string>

#include "SLPropCtrlBase.h"

class SLPropCtrlTextConstrSeam : public SLPropCtrlBase {
 public:
  ~SLPropCtrlTextConstrSeam();
  bool CreatePropCtrlTextConstrSeam(CBaseProcess* pProcess, std::wstring& wsText);

 private:
  vtapi::IPropertyPreviewTextPtr editHov_;
  vtapi::IMenuPtr menuText_;
};
