// Stand-ins for the helper dialogs the handlers call, built later.
#include "StandInsHandlers.h"

HelperDialogStandIns& HelperDialogs() {
  static HelperDialogStandIns dialogs;
  return dialogs;
}
