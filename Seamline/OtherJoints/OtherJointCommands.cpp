/*
 * Maps a command kind to a newly allocated command object of the matching class. No pointer is
 * kept here, so the receiver owns the object and has to allow for null.
 */
#include "OtherJointCommands.h"

#include "CConnectBrackets.h"
#include "CConnectGlue.h"
#include "CConnectRiveting.h"
#include "CConnectSewing.h"
#include "CConnectSoldering.h"

CBaseProcess* CreateOtherJointCommand(slCommandObject kind) {
  switch (kind) {
    case slCommandObject::ConnectSoldering: return new CConnectSoldering;
    case slCommandObject::ConnectGlue: return new CConnectGlue;
    case slCommandObject::ConnectRiveting: return new CConnectRiveting;
    case slCommandObject::ConnectSewing: return new CConnectSewing;
    case slCommandObject::ConnectBrackets: return new CConnectBrackets;
    case slCommandObject::ConnectOther: return new CConnectOther;
    default: return nullptr;
  }
}
