#pragma once
// Stand-ins for what the designation command's handlers call but other work builds: the helper
// dialogs of later subsystems, which answer as cancelled until they are built (tests put their
// own answers in to follow the chains between them).
#include <functional>

class CWeldSymbols;

struct HelperDialogStandIns {};

HelperDialogStandIns& HelperDialogs();
