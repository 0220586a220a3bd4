#pragma once
// The connect task as the core centre sees it.
#include "base/net/tagAddress.h"
#include "base/text/GUID.h"
#include "net/core/SESSION_KEY.h"

namespace Tesk {

class CCoreConnector_Base {
 public:
  virtual ~CCoreConnector_Base() = default;
  // Starts the task's one thread.
  virtual bool Activate() = 0;
  // Stops the thread and waits for it.
  virtual bool Deactivate() = 0;
  // Queues a connect request for the connector named by the key's worker
  // GUID; the key receives the future session's GUID, requestGuid the
  // request's. False when nothing was queued.
  virtual bool Connect(const tagAddress& addr, SESSION_KEY& key, Kt::GUID& requestGuid) = 0;
};

}  // namespace Tesk
