#pragma once
// The text of a seam image (preview 31819 with its leader button 31820 and button 31821, icon
// list 31843 of items 31844 to 31848). Never created: its calls do nothing and the current index
// asked for is the one given.
#include "SLPropCtrlBase.h"

class SLPropCtrlTextSeam : public SLPropCtrlBase {
 public:
  void VisiblePropCtrlTextSeam(bool) {}
  int GetTypeCurrentIndex(int iIndex) const { return iIndex; }
};
