#include <stdexcept>

#include "CSeamline.h"
#include "SLConfigFiles.h"
#include "SLHelpers.h"

// The settings dialog writes the settings record when it is accepted; on the first start,
// before the user has chosen anything, the plain defaults are written so that the next
// commands find a settings file (the first-start extras belong to the manual set-ups the
// user may choose later).
void CSeamline::ExecuteCommandSettings(int) {
  if (iIdFirstStart_ != 1) return;
  InitParamLibCommand(&stParamLib_, 0, false);
  if (SaveLoadParamCommLibFileConfig(&stParamLib_, sizeof(ParamLibCommand), true, 2, L"Seamline.cfg"))
    iIdFirstStart_ = 2;
}
