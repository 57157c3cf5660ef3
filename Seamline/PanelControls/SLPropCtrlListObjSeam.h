#pragma once
// The list of picked objects of the seam-image panel (edit list 31833, keep-list button 31834,
// tool-bar button 30934). The command never creates it, so what it calls does nothing.
#include "SLPropCtrlBase.h"

class SLPropCtrlListObjSeam : public SLPropCtrlBase {
 public:
  void ResetSaveList() {}
};
