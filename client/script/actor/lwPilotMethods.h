#pragma once
// Script class "Pilot": one pilot and, through it, its unit and its world
// object. A value over no pilot (or over one removed since) answers
// neutrally; most methods then log an assert line with their own name.
#include <cstdint>

#include "client/script/LuaValue.h"
#include "client/script/lwGUID.h"
#include "client/script/lwInt64.h"
#include "client/script/lwPoint3.h"
#include "client/script/lwWString.h"
#include "client/script/values/lwActor.h"
#include "client/script/values/lwDropBox.h"
#include "client/script/values/lwObject.h"
#include "client/script/values/lwPilot.h"
#include "client/script/values/lwUnit.h"

class QdPilot;
struct lua_State;

namespace lwPilotMethods {

// The pilot behind the value when it is a full pilot, else null.
QdPilot* FullPilot(const lwPilot& self);

bool IsNil(const lwPilot& self);
lwGUID GetGuid(const lwPilot& self);
lwActor GetActor(const lwPilot& self);
// The world object when it is a map object; an Object of nothing else.
lwObject GetObject(const lwPilot& self);
lwPoint3 GetPos(const lwPilot& self);
void SetAbil(const lwPilot& self, int32_t type, int32_t value);
int32_t GetAbil(const lwPilot& self, int32_t type);
// A stamp orders updates that may arrive out of order: an older or equal
// stamp changes nothing; 0 always applies and keeps the last stamp.
void SetHP(const lwPilot& self, int32_t hp, int32_t stamp);
lwDropBox GetDropBox(const lwPilot& self);
void SetDropBox(const lwPilot& self, lwDropBox box);
// Players only: the name, then abilities 3 and 2 from the low 8 bits.
void SetInfo(const lwPilot& self, lwGUID guid, lwWString name, int32_t valueA, int32_t valueB);
lwWString GetName(const lwPilot& self);
void SetName(const lwPilot& self, lwWString name);
lwInt64 GetAbil64(const lwPilot& self, int32_t type);
void SetAbil64(const lwPilot& self, int32_t type, lwInt64 value);
void SetMyPet(const lwPilot& self, lwGUID guid);
lwGUID GetMyPet(const lwPilot& self);
void ChangePetName(const lwPilot& self, const char* name);
void SetMonsterNo(const lwPilot& self, int32_t monsterNo);
int32_t GetMonsterNo(const lwPilot& self);
int32_t GetUpgradeCount(const lwPilot& self);
// 0 for a step outside 0..9 or one the class's chain does not reach.
int32_t GetUpgradeClass(const lwPilot& self, int32_t step);
void ReanalyseSkillTree(const lwPilot& self);
bool IsPlayerPilot(const lwPilot& self);
bool IsMyPlayerPilot(const lwPilot& self);
int32_t GetState(const lwPilot& self);
void ChangeClass(const lwPilot& self, int32_t value, int32_t value16);
void SetGoalPos(const lwPilot& self, lwPoint3 position);
int32_t UnitType(const lwPilot& self);
lwUnit GetUnit(const lwPilot& self);
int32_t GetBaseClassID(const lwPilot& self);
bool IsCorrectClass(const lwPilot& self, int32_t classNo, bool strict);
bool IsUnitType(const lwPilot& self, int32_t mask);
void SetUnit(const lwPilot& self, lwGUID guid, int32_t unitType, int32_t classNo, int32_t level, int32_t gender);
int32_t GetFrontDirection(const lwPilot& self);
bool IsAlive(const lwPilot& self);
lwGUID GetCoupleGuid(const lwPilot& self);
lwGUID GetTarget(const lwPilot& self);
bool IsHaveComboAction(const lwPilot& self, int32_t number);

bool RegisterWrapper(lua_State* L);

}  // namespace lwPilotMethods
