#pragma once
// The actor of a sub-player, the companion a player unit brings along: it
// follows its owner as a pet does (not placed beside it while hidden) and
// keeps the same timeline of idle-behaviour kinds for its script.
#include <cstdint>

#include "client/actor/QdActorFollower.h"

class QdActorSubPlayer : public QdActorFollower {
 public:
  // Six entries of the selector's kind; false without a pilot or a world.
  bool MakeActionQueue(int32_t iSelector);
  // The current entry's kind at the world time; an empty queue is rebuilt.
  int32_t UpdateActionQueue(float fNow);

 protected:
  bool CanPlaceAtTarget() const override { return !IsHide(); }
};
