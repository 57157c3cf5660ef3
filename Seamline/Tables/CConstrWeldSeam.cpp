#include "Tables/CConstrWeldSeam.h"

CConstrWeldSeam::CConstrWeldSeam() = default;

// The drawing-options control is made with the command's panel; until then there is nothing
// to rename.
void CConstrWeldSeam::UpdateNameCtrlOforml(bool, bool) {}
