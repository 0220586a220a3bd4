#pragma once
// Carries connect requests off the application's threads: each is queued and
// handed to the core centre on the task's one thread, in queue order.
#include "net/core/CCoreConnector_Base.h"
#include "net/core/CCoreTask.h"
#include "net/core/tagConnectInfo.h"

namespace Tesk {

class CCoreConnector : public CCoreConnector_Base, public CCoreTask<tagConnectInfo> {
 public:
  // Up to this many requests can wait.
  static constexpr size_t kQueueCapacity = 4096;

  explicit CCoreConnector(CCoreCenter& center);

  bool Activate() override;
  bool Deactivate() override;
  bool Connect(const tagAddress& addr, SESSION_KEY& key, Kt::GUID& requestGuid) override;

  int svc() override;
};

}  // namespace Tesk
