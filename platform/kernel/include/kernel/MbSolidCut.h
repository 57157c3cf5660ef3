#pragma once
// Cutting solids by tool solids: what is left of a solid after the tools are taken out of it,
// and the part of a tool that lies inside a solid.
#include <vector>

#include "kernel/MbSolid.h"

// The solid without the tools (empty tools are left out); the solid itself without tools, and
// empty when the modeller fails or nothing is left.
MbSolid SubtractSolids(const MbSolid& solid, const std::vector<MbSolid>& tools);
// The volume the two solids share; empty when they share none or the modeller fails.
MbSolid CommonSolid(const MbSolid& solid, const MbSolid& tool);
