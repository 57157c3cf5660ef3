#pragma once
// The union of solids: one solid of all of them fused (solids apart stay apart within it).
#include <vector>

#include "kernel/MbSolid.h"

// Empty ones are left out; empty for none; one solid comes back as it is.
MbSolid UniteSolids(const std::vector<MbSolid>& solids);
