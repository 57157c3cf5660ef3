/*
 * Refreshes the window of a 3D document through its highlight interface, and returns false if the
 * document does not offer one.
 */
#include "hlp22/RefreshWindowUtil.h"

namespace RefreshWindowUtil {

bool tryRefreshWindow(const vtapi::IVeltraDocument3DPtr& document) {
  vtapi::IHighlight3DPtr window = document;
  if (!window) return false;
  window->RefreshWindow();
  return true;
}

}  // namespace RefreshWindowUtil
