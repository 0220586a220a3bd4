#pragma once
// Script class "Actor" with its globals: one character of the scene as
// scripts see it, forwarding to the actor, its pilot and the pilot's unit.
// A value over no actor (or over one destroyed since) changes nothing and
// answers neutrally.
#include <cstdint>
#include <string>

#include "client/script/lwGUID.h"
#include "client/script/lwPoint3.h"
#include "client/script/lwWString.h"
#include "client/script/values/lwActor.h"
#include "client/script/values/lwPilot.h"

class QdActor;
struct lua_State;

namespace lwActorMethods {

// The actor behind the value when it is a full actor, else null.
QdActor* FullActor(const lwActor& self);

// Globals.
lwActor GetMyActor();
lwActor GetActorByName(lwWString name);
int32_t GetMyActorValue(int32_t type);
void SetActorNameVisible(bool visible);
bool GetActorNameVisible();

// Identity, queries and script hooks.
bool IsNil(const lwActor& self);
std::string GetID(const lwActor& self);
lwPilot GetPilot(const lwActor& self);
lwGUID GetPilotGuid(const lwActor& self);
void SetPilotGuid(const lwActor& self, lwGUID guid);
bool IsMyActor(const lwActor& self);
bool IsUnitType(const lwActor& self, int32_t mask);
int32_t GetAbil(const lwActor& self, int32_t type);
void SetAbil(const lwActor& self, int32_t type, int32_t value);
// Nil for a name never set.
const char* GetParam(const lwActor& self, const char* name);
void SetParam(const lwActor& self, const char* name, const char* value);
bool IsEqualObjectName(const lwActor& self, const char* name);
lwGUID GetCallerGuid(const lwActor& self);
lwActor GetCallerActor(const lwActor& self);
void SetOriginalActor(const lwActor& self, lwActor original);
lwActor GetOriginalActor(const lwActor& self);
void SetUnderMyControl(const lwActor& self, bool control);
bool IsUnderMyControl(const lwActor& self);
void SetBoss(const lwActor& self);
int32_t GetHomeAddrTown(const lwActor& self);
int32_t GetHomeAddrHouse(const lwActor& self);
void SetPickupScript(const lwActor& self, const char* name);
void SetMouseOverScript(const lwActor& self, const char* name);
void SetMouseOutScript(const lwActor& self, const char* name);
void SetUpdateScript(const lwActor& self, const char* name);
void SetAutoDeleteActorTimer(const lwActor& self, float seconds);
void BeforeUse(const lwActor& self);

// Movement details of the full actor.
// 1 or 2, the side of the vector across the path; 0 for a value over none.
int32_t GetDirFromMovingVector(const lwActor& self, lwPoint3 vector);
// One of the eight direction bit sets, 0 when the vector is none of them.
int32_t GetDirFromMovingVector8Way(const lwActor& self, lwPoint3 vector);
// Kept within -1 .. 1.
void SetSpeedScale(const lwActor& self, float scale);
float GetSpeedScale(const lwActor& self);
// A group outside 0..31 changes nothing.
void SetActiveGrp(const lwActor& self, int32_t group, bool on);
void ResetActiveGrp(const lwActor& self);
void SetUseSmoothShow(const lwActor& self, bool on);

// Combat timing and body states of the full actor; tick differences are
// signed 32-bit, safe across the tick counter's wrap.
void SetNormalAttackEndTime(const lwActor& self);
bool CanNowConnectToNextComboAttack(const lwActor& self, float seconds);
void StartNormalAttackFreeze(const lwActor& self);
void StopNormalAttackFreeze(const lwActor& self);
// -1 while no freeze runs; 0 for a value over none.
int32_t GetNormalAttackFreezeElapsedTime(const lwActor& self);
bool IsInCoolTime(const lwActor& self, int32_t skillNo, bool ignored);
void CutSkillCoolTime(const lwActor& self, int32_t skillNo);
void SetDownState(const lwActor& self, bool down);
void SetBlowUp(const lwActor& self, bool on);
float GetBlowUpStartTime(const lwActor& self);
void ActionToggleStateChange(const lwActor& self, int32_t actionNo, bool on);
bool GetActionToggleState(const lwActor& self, int32_t actionNo);
void AddIgnoreEffect(const lwActor& self, int32_t effectNo);
void RemoveIgnoreEffect(const lwActor& self, int32_t effectNo);
void ClearIgnoreEffectList(const lwActor& self);
void SetHideBalloon(const lwActor& self, bool hide);

bool RegisterWrapper(lua_State* L);

}  // namespace lwActorMethods
