// Stand-ins for the small dialogs of the joint selection, built later.
#include "JointSelectionStandIns.h"

JointSelectionDialogStandIns& JointSelectionDialogs() {
  static JointSelectionDialogStandIns dialogs;
  return dialogs;
}
