#pragma once
// What pilots and actors reach in parts of the client that stand beside or
// above them (the player's pilot record, the held-key state of the input
// bindings, the status effects), set by those parts through
// Kt::TSingleton<ActorServices>::Instance(). A hook left empty finds
// nothing and does nothing.
#include <functional>

#include "base/text/GUID.h"

class CUnit;
class IActor;

struct ActorServices {
  // The local player's unit and actor, or null.
  std::function<const CUnit*()> playerUnit;
  std::function<IActor*()> playerActor;
  // Forgets the keys the local player holds.
  std::function<void()> resetHeldKeys;
  // Drops the status effects waiting for a unit not placed yet.
  std::function<void(const Kt::GUID& guid)> dropReservedEffects;

  static ActorServices& Get();
  static const CUnit* PlayerUnit();
  static IActor* PlayerActor();
};
