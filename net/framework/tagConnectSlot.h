#pragma once
// One outgoing server connection of the process configuration: idle while
// its connect GUID is null, requested from the connect request on, idle
// again when its session goes.
#include "base/text/GUID.h"
#include "net/core/SESSION_KEY.h"

struct tagConnectSlot {
  Kt::GUID kConnectGuid;
  // The connector's registration, filled before connecting; the session
  // GUID comes with the connect request.
  Tesk::SESSION_KEY kSessionKey;
};

// Makes the slot idle again when it holds the session of the key; an idle
// slot of that session is reported. Whether the slot was made idle.
bool ClearSession(const Tesk::SESSION_KEY& key, tagConnectSlot& slot);
