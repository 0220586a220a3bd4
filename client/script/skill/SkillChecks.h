#pragma once
// The checks of a skill action: whether it may follow the current action or
// be cancelled by the next, its attack timer and hit count, the speed of its
// first slot, the direction it starts in and the repeat and floor waits of
// its slots.
#include <cstdint>

class IActionActor;
class QdAction;

namespace skilllib {

bool CheckTransitAction(IActionActor* actor, QdAction* newAction, QdAction* currentAction);
bool CheckCancelAction(IActionActor* actor, QdAction* currentAction, QdAction* nextAction);
bool StartAttackTimer(QdAction* action, int32_t kind);
int32_t IncreaseHitCount(QdAction* action);
bool IsHitCountReached(QdAction* action);
void ApplyAniSpeedFactor(IActionActor* actor, QdAction* action);
bool SetStartDirection(IActionActor* actor, QdAction* action, const char* paramName);
// Bits: 2 the slot waits for the floor, 4 the slot plays again.
int32_t GetAniSlotFlowFlags(IActionActor* actor, QdAction* action);
void RepeatAniSlot(int32_t flags, IActionActor* actor, QdAction* action);
bool IsComboDelay(IActionActor* actor);
bool SetHideWeapon(IActionActor* actor, QdAction* action, bool hide);
// The "SPEED" of the current slot's animation; 1.0 without one, 0.0 for a
// nil actor or action.
float GetAniSlotSpeed(IActionActor* actor, QdAction* action);

}  // namespace skilllib
