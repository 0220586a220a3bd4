/*
 * Hands the inherited action queue the current world's accumulated time, and true only when the
 * actor has a pilot and a world exists; building and stepping the queue is left to the queue
 * object itself.
 */
#include "client/actor/QdActorSubPlayer.h"

#include "client/world/actions/IActionWorld.h"

namespace {

// Where the queue's times start; null without a world.
const IActionWorld* QueueWorld() { return IActionWorld::GetCurrentActionWorld(); }

}  // namespace

bool QdActorSubPlayer::MakeActionQueue(int32_t iSelector) {
  const IActionWorld* pkWorld = QueueWorld();
  // Without a world the start time falls back to 0 and the last argument is false.
  return GetActionQueue().Make(iSelector, pkWorld != nullptr ? pkWorld->GetAccumTime() : 0.0f,
                               GetQdPilot() != nullptr && pkWorld != nullptr);
}

int32_t QdActorSubPlayer::UpdateActionQueue(float fNow) {
  const IActionWorld* pkWorld = QueueWorld();
  return GetActionQueue().Update(fNow, IsAnimationDone(), pkWorld != nullptr ? pkWorld->GetAccumTime() : 0.0f,
                                 GetQdPilot() != nullptr && pkWorld != nullptr);
}
