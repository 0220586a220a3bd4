#pragma once
// The readers that copy a skill action's settings into its numeric store
// when it is entered, and set the actor up for it. A nil actor or action
// changes nothing.
#include <cstdint>

class IActionActor;
class QdAction;

namespace skilllib {

void InitCancelType(QdAction* action);
void InitTransitCheck(QdAction* action);
void InitDecoActor(IActionActor* actor, QdAction* action);
void InitWorldFocusFilter(QdAction* action);
void InitOrderAction(QdAction* action);
void InitRepeatAniSlot(QdAction* action);
bool InitMeetFloorThenNextAniSlot(QdAction* action);
void InitSeeFront(IActionActor* actor, QdAction* action);
bool SkillFunc_InitSpinDegPerSec(QdAction* action);
void InitMoveSyncInputDir(IActionActor* actor, QdAction* action);
void InitAutoBroadCast(QdAction* action);
bool SkillFunc_InitUseDmgEffect(QdAction* action);
void SkillFunc_InitUseTrail(QdAction* action);
void InitDrawActorFilter(QdAction* action);
void InitHideNameTitle(IActionActor* actor, QdAction* action);
void InitHideSubActor(IActionActor* actor, QdAction* action);
void InitBanUserInputSCSkill(QdAction* action);
void InitCCamMsgKeep(QdAction* action);
void InitHitCount(QdAction* action);
bool InitAttackTimerStart(QdAction* action);
void InitAniSpeedFactor(IActionActor* actor, QdAction* action);
// The event kind of an order's time text, 0 when it names none.
int32_t OrderEventKind(const char* timeText);

}  // namespace skilllib
