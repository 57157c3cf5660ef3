#include <stdexcept>

#include "CSeamline.h"
#include "SLConfigFiles.h"
#include "SLHelpers.h"

// The settings dialog writes the settings record when it is accepted; on the first start,
// before the user has chosen anything, the defaults are written so that the next commands
// find a settings file.
void CSeamline::ExecuteCommandSettings(int) {
  if (iIdFirstStart_ != 1) return;
  InitParamLibCommand(&stParamLib_, 0, true);
  if (SaveLoadParamCommLibFileConfig(&stParamLib_, sizeof(ParamLibCommand), true, 2, L"Seamline.cfg"))
    iIdFirstStart_ = 2;
}
