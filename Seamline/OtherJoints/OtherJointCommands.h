#pragma once
// The command objects of the other joints, for the dispatcher.
#include "SLCommandObjects.h"

// A new command object of an other-joint kind (206-210), the plain one for the property
// rewrite (226), or null for any other kind.
CBaseProcess* CreateOtherJointCommand(slCommandObject kind);
