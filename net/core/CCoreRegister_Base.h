#pragma once
// The register task as the core centre sees it.
#include "base/text/GUID.h"
#include "net/core/tagRegist_Base.h"

namespace Tesk {

class CCoreRegister_Base {
 public:
  virtual ~CCoreRegister_Base() = default;
  // Starts the task's one thread.
  virtual bool Activate() = 0;
  // Stops the thread and waits for it.
  virtual bool Deactivate() = 0;
  // Queues a registration; the descriptor's RegistGuid, or the null GUID
  // when nothing was queued.
  virtual Kt::GUID Regist(int kind, const tagRegist_Base* desc) = 0;
};

}  // namespace Tesk
