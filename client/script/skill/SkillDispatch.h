#pragma once
// The one entry through which the skill library hears that something
// happened in a running skill: each event kind runs the reactions that may be
// configured for it, in a fixed order.
#include <cstdint>

class IActionActor;
class QdAction;

namespace skilllib {

void ProcessEtc(IActionActor* actor, QdAction* action, int32_t kind);
// The steps at the start of an animation slot.
void ProcessAniSlotParams(IActionActor* actor, QdAction* action, int32_t slot);

}  // namespace skilllib
