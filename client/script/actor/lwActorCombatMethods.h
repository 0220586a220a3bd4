#pragma once
// The actor's combat timing for scripts: normal attacks and combos, cool
// times as the quick-slot bar shows them, casting, invincibility, the
// knock-back report and pet attack states; and the combo charge gauge the
// skill scripts drive natively.
#include <cstdint>
#include <functional>

#include "client/script/values/lwActor.h"

class QdActor;
struct lua_State;

namespace lwActorCombatMethods {

// Native only: the actor's combo charge gauge (opened and started over,
// restarted with a length, closed).
void ShowComboChargeGauge(const lwActor& self);
void SetComboChargeGaugeStartTime(const lwActor& self, int32_t startTime);
void CloseComboChargeGauge(const lwActor& self);
// The actor's unit is a sub-player the local player called.
bool IsMySubPlayer(const lwActor& self);

// Adds these methods to the class "Actor".
void RegisterMethods(lua_State* L);

}  // namespace lwActorCombatMethods
