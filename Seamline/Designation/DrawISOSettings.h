#pragma once
// The library settings the ISO drawer reads: those of the application object, or the
// defaults while there is none.
#include "CSeamline.h"
#include "ParamLibCommand.h"
#include "SLHelpers.h"

namespace iso_settings {

inline const ParamLibCommand& Lib() {
  if (g_CSeamline) return g_CSeamline->GetParLib();
  static const ParamLibCommand defaults = [] {
    ParamLibCommand record{};
    InitParamLibCommand(&record, 0, false);
    return record;
  }();
  return defaults;
}

}  // namespace iso_settings
