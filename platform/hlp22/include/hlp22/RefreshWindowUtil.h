#pragma once
// Asks a 3D document to redraw its window, as after a change of what it shows over the model.
#include "vtapi/VtAPI.h"

namespace RefreshWindowUtil {

// False when the document cannot refresh its window (none, or not a 3D document).
bool tryRefreshWindow(const vtapi::IVeltraDocument3DPtr& document);

}  // namespace RefreshWindowUtil
