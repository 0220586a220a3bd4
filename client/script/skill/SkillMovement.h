#pragma once
// Skill movement: dashes, flights, seeks and jumps started by "move_start"
// and advanced every frame. The state lives in the action's numeric store.
#include <cstdint>

#include "engine/system/NiPoint3.h"

class IActionActor;
class QdAction;

namespace skilllib {

// The movement type key (1 straight in time, 2 velocity, 3 seek, 5
// teleport).
constexpr int32_t kSkillMoveType = 11008;

bool StartSkillMove(IActionActor* actor, QdAction* action, const char* eventName, float time);
void SetSkillMoving(IActionActor* actor, QdAction* action, bool on);
void UpdateSkillMove(IActionActor* actor, QdAction* action, float accumTime, float frameTime);
NiPoint3 GetSkillMoveGoalPos(QdAction* action);
NiPoint3 GetSkillMoveVelocity(QdAction* action);
void SetStopJump(IActionActor* actor, QdAction* action, bool on);
// The pre-found targets kept at enter for the movement to pick one by one.
void SavePreTargetList(IActionActor* actor, QdAction* action);

}  // namespace skilllib
