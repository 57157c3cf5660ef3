#pragma once
// The check of welded structures: so far it runs with its caption and ends.
#include "Frame/StubProcess.h"

class CheckSeamsProcess : public StubProcess {
 public:
  explicit CheckSeamsProcess(WeldingMngPtr appMng);
  // The check has nothing to confirm: Esc and Help only.
  hlp22::SpecPropertyToolBarEnum getSpecToolBarType() override { return hlp22::pnEscHelp; }
};
