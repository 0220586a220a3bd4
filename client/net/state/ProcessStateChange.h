#pragma once
// Every ability change the server reports ends here: the value is stored
// through the unit's pilot, then its consequences are shown (gauges,
// numbers, lines, particles, sounds, actions, windows and scripts).
#include <cstdint>

class IDispatchPilot;
struct SAbilValue;
struct SAbilValue64;

// Mode 2 is a change of the effects' sum (the unit's effect manager); any
// other mode a plain ability change. Without an actor only a house keeps
// the value (in either mode); nothing is shown.
void Process_State_Change(IDispatchPilot& pilot, int32_t mode, const SAbilValue& change);
// A null pilot, or one without an actor, does nothing.
void Process_State_Change64(IDispatchPilot* pilot, const SAbilValue64& change);
