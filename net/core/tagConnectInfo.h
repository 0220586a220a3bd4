#pragma once
// One connect request waiting in the connect task's queue; a copy of it
// travels with the asynchronous connect as its completion token.
#include "base/net/tagAddress.h"
#include "base/text/GUID.h"

struct tagConnectInfo {
  Kt::GUID RequestGuid;  // handed back to the requester
  Kt::GUID WorkerGuid;   // the connector that is to connect
  Tesk::tagAddress Addr;
  Kt::GUID SessionGuid;  // the future session's GUID, already in the requester's key
};
