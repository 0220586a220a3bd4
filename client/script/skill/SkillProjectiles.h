#pragma once
// The projectiles a skill fires at its "fire" events.
#include <cstdint>

class IActionActor;
class QdAction;

namespace skilllib {

void ProcessFireProjectile(IActionActor* actor, QdAction* action);

}  // namespace skilllib
