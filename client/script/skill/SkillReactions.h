#pragma once
// The camera, screen and window reactions of a skill, and its weapon trails
// and the actions it orders its sub-player, each at a configured event.
#include <cstdint>

class IActionActor;
class QdAction;

namespace skilllib {

bool SkillFunc_QuakeCamera(QdAction* action, int32_t kind);
bool RestoreCameraZoom(IActionActor* actor, QdAction* action, int32_t kind);
void ProcessCCamMsg(IActionActor* actor, QdAction* action, int32_t kind);
void ProcessWorldFocusFilter(IActionActor* actor, QdAction* action, int32_t kind);
bool ProcessMsgAlpha(IActionActor* actor, QdAction* action);
void ProcessDrawActorFilter(IActionActor* actor, QdAction* action, int32_t kind);
void ProcessUIMsg(IActionActor* actor, QdAction* action, int32_t kind);
void SkillFunc_ProcessTrail(IActionActor* actor, QdAction* action, int32_t kind);
void ProcessOrderAction(IActionActor* actor, QdAction* action, int32_t kind);
// True when a decoration actor was placed; a pilot made for one that could
// not be placed is discarded again.
bool ProcessDecoActor(IActionActor* actor, QdAction* action, int32_t kind);

}  // namespace skilllib
