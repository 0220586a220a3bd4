#pragma once
// Carries registrations off the application's threads: each is written into
// a stream, queued, and handed to the core centre on the task's one thread,
// strictly in queue order.
#include "net/core/CCoreRegister_Base.h"
#include "net/core/CCoreTask.h"
#include "net/core/tagRegistInfo.h"

namespace Tesk {

class CCoreRegister : public CCoreRegister_Base, public CCoreTask<tagRegistInfo> {
 public:
  // Up to this many registrations can wait.
  static constexpr size_t kQueueCapacity = 128000;

  explicit CCoreRegister(CCoreCenter& center);

  bool Activate() override;
  // Returns once the thread has seen the stop flag, within about a second.
  bool Deactivate() override;
  Kt::GUID Regist(int kind, const tagRegist_Base* desc) override;

  int svc() override;
};

}  // namespace Tesk
