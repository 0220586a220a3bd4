#pragma once
// The shared skill behaviour as action callbacks: one per callback of an
// action, the two forced action changes and the packet addition. The common
// native skill state reaches them through its hooks, scripts by name.
#include <cstdint>
#include <string>

class IActionActor;
class QdAction;
class QdActionTargetList;
namespace Kt {
class Stream;
}

namespace skilllib {

bool SkillFunc_OnCheckCanEnter(IActionActor* actor, QdAction* action);
bool SkillFunc_OnEnter(IActionActor* actor, QdAction* action);
bool SkillFunc_OnCastingCompleted(IActionActor* actor, QdAction* action);
bool SkillFunc_OnUpdate(IActionActor* actor, QdAction* action, float accumTime, float frameTime);
bool SkillFunc_OnLeave(IActionActor* actor, QdAction* nextAction, bool cancel);
bool SkillFunc_OnCleanUp(IActionActor* actor, QdAction* nextAction);
bool SkillFunc_OnEvent(IActionActor* actor, const char* textKey, int32_t seqID);
bool SkillFunc_OnTimer(IActionActor* actor, QdAction* action, float accumTime, int32_t timerID);
int32_t SkillFunc_OnFindTarget(IActionActor* actor, QdAction* action, QdActionTargetList* targets);
void SkillFunc_OnTargetListModified(IActionActor* actor, QdAction* action, bool isBefore);
void SkillFunc_OnOverridePacket(IActionActor* actor, QdAction* action, Kt::Stream& packet);
bool TryMustChangeActorAction(IActionActor* actor, const std::string& actionName);
bool TryMustChangeSubPlayerAction(IActionActor* actor, const std::string& actionName, uint8_t direction,
                                  int32_t coolTimeSkillNo, bool allowSame);
// The direction records of the action's packet, read from a copy: the
// packet stays whole for whoever reads it next.
void ApplySyncedInputDir(QdAction* action);

}  // namespace skilllib
