#pragma once
// The world object answers DetachFrom with a bool and actions ask it as a
// void operation: the actor meets actions' form here, under another name.
#include <cstdint>

#include "client/world/actions/IActionActor.h"

class ActorActionBridge : public IActionActor {
 public:
  void DetachFrom(int32_t iSlot, bool bFlag) final { DetachSlot(iSlot, bFlag); }

 protected:
  virtual void DetachSlot(int32_t iSlot, bool bFlag) = 0;
};
