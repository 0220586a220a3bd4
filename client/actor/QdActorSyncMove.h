#pragma once
// A synchronised move of an actor: from where it stands to the parameter
// point of a prepared action at a script-given speed, ending in the same
// place on every client, after which the actor goes on with that action.
#include "engine/system/NiPoint3.h"

class IActor;
class QdAction;

class QdActorSyncMove {
 public:
  // Starts the move to the action's parameter point through the actor's
  // native "a_sync_move"; false (nothing kept) when there is no world, no
  // action, no such native action or the actor refuses it. A move that was
  // running gives its action back to the pool.
  bool Start(IActor& actor, QdAction* action);
  // One frame of the move; true while it goes on. On arrival the prepared
  // action becomes the actor's next one.
  bool Update(IActor& actor, float speed);

  bool IsMoving() const { return m_pkSyncMoveAction != nullptr; }
  // Ends a running move, its action back to the pool.
  void Clear(IActor& actor);

 private:
  NiPoint3 m_kSyncMoveStartPos;
  float m_fSyncMoveStartTime = 0.0f;
  QdAction* m_pkSyncMoveAction = nullptr;
};
