#pragma once
// The construction-element command (202, 220, 221, 614). What is here is what the fragment
// builder uses of it: the command's options and the caption of its drawing options, which
// the builder renews after it has written a template's variables. The command's panel, phantom
// and placement come with the command itself.
#include "CBaseProcess.h"
#include "Tables/TabParamConstr.h"

class CConstrWeldSeam : public CBaseProcess {
 public:
  CConstrWeldSeam();
  // Renames the drawing-options control after the size-difference variables the fragment has
  // (bRazmNullDop: "nrf", bNull: "nrfn"); nothing before the control is made.
  virtual void UpdateNameCtrlOforml(bool bRazmNullDop, bool bNull);

  TabParamConstr stParConstr_{};
};
