#pragma once
// The image kinds of the seam-image panel: radio multi-button 31793 with the contact weld
// (31796), the electric rivet (31797) and the point (31798).
#include "SLPropCtrlBase.h"

class SLPropCtrlImageSeam : public SLPropCtrlBase {
 public:
  bool CreatePropCtrlImageSeam(CBaseProcess* pProcess, int iTypeSeam);
};
