#pragma once
// The direction arrow's effect hangs on the local player's actor, when the
// player has one.
#include "client/world/display/QdDirectionArrow.h"

class QdPlayerArrowHost : public QdDirectionArrowHost {
 public:
  bool AttachToPlayer(int32_t iSlot, const char* pcNode, NiAVObject* pkObject) override;
  void DetachFromPlayer(int32_t iSlot) override;
};
