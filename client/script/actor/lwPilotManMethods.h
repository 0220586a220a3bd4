#pragma once
// Script class "PilotMan" and the body of "GetPilotMan": the pilot registry
// (which works whatever the value holds) and the account features the
// registry keeps (premium service, jumping-character event, balloons),
// which answer neutrally for a value over nothing.
#include <cstdint>
#include <functional>

#include "client/script/lwGUID.h"
#include "client/script/lwPoint3.h"
#include "client/script/lwWString.h"
#include "client/script/values/lwActor.h"
#include "client/script/values/lwPilot.h"
#include "client/script/values/lwPilotMan.h"
#include "client/script/values/lwUnit.h"

struct lua_State;

namespace lwPilotManMethods {

// What the character-selection stage gives: the class of the character it
// shows (0 without one).
std::function<int32_t()>& SelectedBaseClass();
// The class of the jumping-event entry the player picked.
int32_t SelectedJumpingClass();

lwPilotMan GetPilotMan();

lwPilot NewPilot(const lwPilotMan& self, lwGUID guid, int32_t classNo, int32_t gender, const char* text);
lwPilot FindPilot(const lwPilotMan& self, lwGUID guid);
lwPilot FindPilotByName(const lwPilotMan& self, lwWString name, bool skipMe);
lwPilot FindPilotInRange(const lwPilotMan& self, int32_t unitType, lwPoint3 point, int32_t range);
lwActor FindActorByClassNo(const lwPilotMan& self, int32_t classNo);
bool IsReservedPilot(const lwPilotMan& self, lwGUID guid);
bool RemovePilot(const lwPilotMan& self, lwGUID guid);
bool RemoveReservedPilot(const lwPilotMan& self, lwGUID guid);
lwPilot GetPlayerPilot(const lwPilotMan& self);
lwUnit GetPlayerUnit(const lwPilotMan& self);
void SetPlayerPilotGuid(const lwPilotMan& self, lwGUID guid);
lwGUID GetPlayerPilotGuid(const lwPilotMan& self);
bool InsertPilot(const lwPilotMan& self, lwGUID guid, lwPilot pilot);
lwActor GetPlayerActor(const lwPilotMan& self);
bool IsMyPlayer(const lwPilotMan& self, lwGUID guid);
bool IsLockMyInput(const lwPilotMan& self);
lwGUID GetHyperJumpGuid(const lwPilotMan& self);
void ClearHyperJumpGuid(const lwPilotMan& self);
bool BroadcastDirection(const lwPilotMan& self, lwPilot pilot, int32_t direction);
bool IsPremiumService(const lwPilotMan& self);
int32_t GetPremiumGrade(const lwPilotMan& self);
bool IsJumpingEvent(const lwPilotMan& self);
int32_t GetJumpingCreateCharCount(const lwPilotMan& self);
int32_t GetJumpingRemainCount(const lwPilotMan& self);
bool IsCreateJumpingCharClass(const lwPilotMan& self, int32_t baseClass);
int32_t GetCreateJumpingCharClass(const lwPilotMan& self, int32_t index);
int32_t GetCreateJumpingCharLevel(const lwPilotMan& self, int32_t index);
void SetJumpingSelectIdx(const lwPilotMan& self, int32_t index);
void NotUseJumpingEvent(const lwPilotMan& self);
void SetHideBalloon(const lwPilotMan& self, bool hide);

bool RegisterWrapper(lua_State* L);

}  // namespace lwPilotManMethods
