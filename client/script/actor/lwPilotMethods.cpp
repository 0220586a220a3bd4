/*
 * Each function here takes the script's pilot value, fetches the pilot behind it and forwards to
 * that pilot, its unit or its world object. Nearly all go through Checked or CheckedUnit, which
 * log a missing pilot but do not stop the call, so every caller tests for null again and falls
 * back to a neutral answer. Work that needs the concrete QdPilot goes through FullPilot, a cast
 * that may fail even when a pilot exists. RegisterWrapper binds the functions to script names. No
 * state is kept here; what is shared lives in the pilot registry and the global skill tree.
 */
#include "client/script/actor/lwPilotMethods.h"

#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdObject.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/script/LuaClass.h"
#include "client/script/actor/ActorScriptSupport.h"
#include "client/world/effects/QdDropBox.h"
#include "client/world/skill/QdSkillTree.h"
#include "engine/system/NiLogger.h"
#include "rules/player/QdPlayer.h"
#include "rules/tables/GetClassUpgradeOrder.h"
#include "rules/units/QdMonster.h"

namespace lwPilotMethods {

namespace {

constexpr uint32_t kPlayerMask = 0x1;
constexpr uint32_t kMonsterMask = 0x2;
// Serves both as the buffer length and as the bound on the step in GetUpgradeClass, so the two
// cannot drift apart.
constexpr int kUpgradeSteps = 10;

// The pilot, or null after logging the assert line under the method's name.
IActionPilot* Checked(const lwPilot& self, const char* function, int line) {
  // Logging does not end the call: null is still returned and the caller must handle it. The line
  // number comes from the caller's __LINE__, so the message points at the method and not at this
  // helper.
  if (self.Get() == nullptr) NiLogger(16, "[ASSERT](%s-%d) m_pkPilot\n", function, line);
  return self.Get();
}

// Null has two causes: no pilot, which is logged, or a pilot without a unit, which is silent.
CUnit* CheckedUnit(const lwPilot& self, const char* function, int line) {
  IActionPilot* pilot = Checked(self, function, line);
  return pilot != nullptr ? pilot->GetUnit() : nullptr;
}

// Logs nothing itself, so its callers run Checked first and drop the result, purely for the log
// line.
QdIWorldObject* WorldObject(const lwPilot& self) {
  QdPilot* pilot = FullPilot(self);
  return pilot != nullptr ? pilot->GetWorldObject() : nullptr;
}

}  // namespace

// A dynamic_cast of null is null, so callers need no separate test for an empty value.
QdPilot* FullPilot(const lwPilot& self) { return dynamic_cast<QdPilot*>(self.Get()); }

bool IsNil(const lwPilot& self) { return self.IsNil(); }

lwGUID GetGuid(const lwPilot& self) {
  IActionPilot* pilot = Checked(self, "lwPilot::GetGuid", __LINE__);
  return pilot != nullptr ? lwGUID(pilot->GetGuid()) : lwGUID();
}

lwActor GetActor(const lwPilot& self) {
  IActionPilot* pilot = Checked(self, "lwPilot::GetActor", __LINE__);
  return lwActor(pilot != nullptr ? pilot->GetActor() : nullptr);
}

// Only a map object is an Object; an actor, a drop box or none gives an
// Object of nothing.
lwObject GetObject(const lwPilot& self) {
  // The log line says GetObjectW while scripts call GetObject; search logs for the longer
  // spelling.
  Checked(self, "lwPilot::GetObjectW", __LINE__);
  return lwObject(dynamic_cast<QdObject*>(WorldObject(self)));
}

lwPoint3 GetPos(const lwPilot& self) {
  const CUnit* unit = CheckedUnit(self, "lwPilot::GetPos", __LINE__);
  if (unit == nullptr) return lwPoint3();
  const POINT3& at = unit->GetPos();
  return lwPoint3(at.x, at.y, at.z);
}

void SetAbil(const lwPilot& self, int32_t type, int32_t value) {
  CUnit* unit = CheckedUnit(self, "lwPilot::SetAbil", __LINE__);
  if (unit == nullptr) return;
  // Ability ids are 16 bits wide, so higher bits are dropped before the comparison below: 65537
  // arrives as 1 and takes the same path as 1.
  const auto abil = static_cast<uint16_t>(type);
  unit->SetAbil(abil, value, false, false);
  // Only abilities 1 and 2 have follow-up work. The new value is already stored at this point, so
  // the recalculation below sees it.
  if (abil != 1 && abil != 2) return;
  // Ability 107 is cleared for any kind of unit, but only players go on to recalculate everything.
  unit->SetAbil(uint16_t{107}, 0);
  if (unit->IsUnitType(kPlayerMask)) unit->RecalcAllAbil();
}

int32_t GetAbil(const lwPilot& self, int32_t type) {
  IActionPilot* pilot = Checked(self, "lwPilot::GetAbil", __LINE__);
  // Asks the pilot, not its unit. Without a pilot the answer is -1 and not 0, and a script cannot
  // tell it from a stored -1.
  return pilot != nullptr ? pilot->GetAbil(static_cast<uint16_t>(type)) : -1;
}

void SetHP(const lwPilot& self, int32_t hp, int32_t stamp) {
  IActionPilot* pilot = Checked(self, "lwPilot::SetHP", __LINE__);
  if (pilot == nullptr) return;
  // The stamp is compared as unsigned, so a negative one ranks above all positive ones: -1 becomes
  // 4294967295.
  const auto order = static_cast<uint32_t>(stamp);
  // With 7 as the last stamp, 5 and 7 return here, while 8 passes and becomes the new last stamp.
  // A stamp of 0 skips both this test and the recording.
  if (order != 0 && pilot->GetLastHPStamp() >= order) return;
  // Recorded before the unit is looked up, so a stamp counts as used even when the pilot has no
  // unit to take the value.
  if (order != 0) pilot->SetLastHPStamp(order);
  if (CUnit* unit = pilot->GetUnit()) unit->SetAbil(uint16_t{101}, hp, false, false);
}

lwDropBox GetDropBox(const lwPilot& self) {
  Checked(self, "lwPilot::GetDropBox", __LINE__);
  // The cast picks out drop boxes: an actor or a map object gives a value over nothing, just as
  // GetObject does for what is not a map object.
  return lwDropBox(dynamic_cast<QdDropBox*>(WorldObject(self)));
}

void SetDropBox(const lwPilot& self, lwDropBox box) {
  Checked(self, "lwPilot::SetDropBox", __LINE__);
  if (QdPilot* pilot = FullPilot(self)) pilot->SetWorldObject(box.Get());
}

void SetInfo(const lwPilot& self, lwGUID /*guid*/, lwWString name, int32_t valueA, int32_t valueB) {
  // The cast doubles as the player test: a missing unit and a unit of another class both end in
  // null. The guid argument is not used.
  auto* player = dynamic_cast<QdPlayer*>(CheckedUnit(self, "lwPilot::SetInfo", __LINE__));
  if (player == nullptr) return;
  player->SetName(name.GetWString());
  // Only the low byte survives: 300 is stored as 44, and -1 as 255.
  player->SetAbil(uint16_t{3}, valueA & 0xFF, false, false);
  player->SetAbil(uint16_t{2}, valueB & 0xFF, false, false);
}

lwWString GetName(const lwPilot& self) {
  IActionPilot* pilot = Checked(self, "lwPilot::GetName", __LINE__);
  return pilot != nullptr ? lwWString(pilot->GetName()) : lwWString();
}

void SetName(const lwPilot& self, lwWString name) {
  if (CUnit* unit = CheckedUnit(self, "lwPilot::SetName", __LINE__)) unit->SetName(name.GetWString());
}

lwInt64 GetAbil64(const lwPilot& self, int32_t type) {
  const CUnit* unit = CheckedUnit(self, "lwPilot::GetAbil64", __LINE__);
  // Read from the unit, unlike GetAbil, so a pilot without a unit also answers -1.
  return lwInt64(unit != nullptr ? unit->GetAbil64(static_cast<uint16_t>(type)) : -1);
}

void SetAbil64(const lwPilot& self, int32_t type, lwInt64 value) {
  if (CUnit* unit = CheckedUnit(self, "lwPilot::SetAbil64", __LINE__)) {
    // Only the type is narrowed; the value keeps its 64 bits. Abilities 1 and 2 get none of the
    // follow-up that SetAbil gives them.
    unit->SetAbil64(static_cast<uint16_t>(type), value.GetValue(), false, false);
  }
}

void SetMyPet(const lwPilot& self, lwGUID /*guid*/) { Checked(self, "lwPilot::SetMyPet", __LINE__); }

lwGUID GetMyPet(const lwPilot& self) {
  Checked(self, "lwPilot::GetMyPet", __LINE__);
  return lwGUID();
}

void ChangePetName(const lwPilot& self, const char* name) {
  CUnit* unit = CheckedUnit(self, "lwPilot::ChangePetName", __LINE__);
  // Renames this pilot's own unit. A nil from the script becomes empty text, so UNI is never
  // handed a null pointer.
  if (unit != nullptr) unit->SetName(UNI(name != nullptr ? name : ""));
}

void SetMonsterNo(const lwPilot& self, int32_t monsterNo) {
  auto* monster = dynamic_cast<QdMonster*>(CheckedUnit(self, "lwPilot::SetMonsterNo", __LINE__));
  if (monster != nullptr) monster->SetAbil(uint16_t{2}, monsterNo, false, false);
}

int32_t GetMonsterNo(const lwPilot& self) {
  const CUnit* unit = CheckedUnit(self, "lwPilot::GetMonsterNo", __LINE__);
  // Ability 2 is also where the upgrade functions below read a class number, so the type test
  // keeps a player's class from being returned as a monster number.
  return unit != nullptr && unit->IsUnitType(kMonsterMask) ? unit->GetAbil(2) : 0;
}

int32_t GetUpgradeCount(const lwPilot& self) {
  const CUnit* unit = CheckedUnit(self, "lwPilot::GetUpgradeCount", __LINE__);
  // This form asks for the count alone; GetUpgradeClass passes a buffer to get the steps
  // themselves.
  return unit != nullptr ? GetClassUpgradeOrder(unit->GetAbil(2)) : 0;
}

int32_t GetUpgradeClass(const lwPilot& self, int32_t step) {
  const CUnit* unit = CheckedUnit(self, "lwPilot::GetUpgradeClass", __LINE__);
  // Must come before the array is indexed: 9 is the last step accepted, while 10 and -1 answer 0.
  if (unit == nullptr || step < 0 || step >= kUpgradeSteps) return 0;
  // Zeroed because a short chain fills only its own entries: with three steps filled, asking for
  // step 5 reads the 0 set here.
  int steps[kUpgradeSteps] = {};
  GetClassUpgradeOrder(unit->GetAbil(2), steps, kUpgradeSteps);
  return steps[step];
}

void ReanalyseSkillTree(const lwPilot& self) {
  auto* player = dynamic_cast<QdPlayer*>(CheckedUnit(self, "lwPilot::ReanalyseSkillTree", __LINE__));
  // Works on the one global tree, not on a tree belonging to this pilot.
  if (player != nullptr) g_kSkillTree.Reanalyse(player);
}

bool IsPlayerPilot(const lwPilot& self) {
  const CUnit* unit = CheckedUnit(self, "lwPilot::IsPlayerPilot", __LINE__);
  return unit != nullptr && unit->IsUnitType(kPlayerMask);
}

bool IsMyPlayerPilot(const lwPilot& self) {
  Checked(self, "lwPilot::IsMyPlayerPilot", __LINE__);
  // Compares pointers, not guids. Without the null test, an empty value would match whenever the
  // registry has no player pilot and answers null.
  return FullPilot(self) != nullptr && Kt::TSingleton<QdPilotMan>::Instance().GetPlayerPilot() == FullPilot(self);
}

int32_t GetState(const lwPilot& self) {
  const CUnit* unit = CheckedUnit(self, "lwPilot::GetState", __LINE__);
  return unit != nullptr ? static_cast<int32_t>(unit->GetState()) : 0;
}

void ChangeClass(const lwPilot& self, int32_t /*value*/, int32_t /*value16*/) {
  Checked(self, "lwPilot::ChangeClass", __LINE__);
}

void SetGoalPos(const lwPilot& self, lwPoint3 position) {
  CUnit* unit = CheckedUnit(self, "lwPilot::SetGoalPos", __LINE__);
  // Players and other units that are not monsters are left alone without a message.
  if (unit == nullptr || !unit->IsUnitType(kMonsterMask)) return;
  const NiPoint3& at = position();
  unit->SetGoalPos(POINT3{at.x, at.y, at.z});
}

int32_t UnitType(const lwPilot& self) {
  const CUnit* unit = CheckedUnit(self, "lwPilot::UnitType", __LINE__);
  // The 0 for a missing unit shares no bit with any type mask, so a script's mask test on it
  // fails.
  return unit != nullptr ? static_cast<int32_t>(unit->UnitType()) : 0;
}

lwUnit GetUnit(const lwPilot& self) { return lwUnit(CheckedUnit(self, "lwPilot::GetUnit", __LINE__)); }

int32_t GetBaseClassID(const lwPilot& self) {
  IActionPilot* pilot = Checked(self, "lwPilot::GetBaseClassID", __LINE__);
  return pilot != nullptr ? pilot->GetBaseClassID(-1) : 0;
}

bool IsCorrectClass(const lwPilot& self, int32_t classNo, bool strict) {
  IActionPilot* pilot = Checked(self, "lwPilot::IsCorrectClass", __LINE__);
  return pilot != nullptr && pilot->IsCorrectClass(classNo, strict);
}

bool IsUnitType(const lwPilot& self, int32_t mask) {
  const CUnit* unit = CheckedUnit(self, "lwPilot::IsUnitType", __LINE__);
  return unit != nullptr && unit->IsUnitType(static_cast<uint32_t>(mask));
}

void SetUnit(const lwPilot& self, lwGUID guid, int32_t unitType, int32_t classNo, int32_t level, int32_t gender) {
  Checked(self, "lwPilot::SetUnit", __LINE__);
  QdPilot* pilot = FullPilot(self);
  // The call goes through QdPilot, so another kind of pilot ignores it silently; only a missing
  // pilot is logged.
  if (pilot != nullptr) pilot->SetUnit(guid.GetGUID(), static_cast<uint32_t>(unitType), classNo, level, gender);
}

int32_t GetFrontDirection(const lwPilot& self) {
  Checked(self, "lwPilot::GetFrontDirection", __LINE__);
  const auto* actor = dynamic_cast<const QdActor*>(WorldObject(self));
  // Only actors have a direction. The 0 given for anything else looks the same as an actor whose
  // direction is 0.
  return actor != nullptr ? actor->GetDirection() : 0;
}

bool IsAlive(const lwPilot& self) {
  const CUnit* unit = CheckedUnit(self, "lwPilot::IsAlive", __LINE__);
  // A missing pilot or unit counts as not alive, so false alone does not prove a death.
  return unit != nullptr && unit->IsAlive();
}

lwGUID GetCoupleGuid(const lwPilot& self) {
  const CUnit* unit = CheckedUnit(self, "lwPilot::GetCoupleGuid", __LINE__);
  return unit != nullptr ? lwGUID(unit->GetCoupleGuid()) : lwGUID();
}

lwGUID GetTarget(const lwPilot& self) {
  // Reads the pilot directly instead of through CheckedUnit, so an empty value gives an empty guid
  // without a log line. IsHaveComboAction is equally quiet.
  CUnit* unit = self.Get() != nullptr ? self.Get()->GetUnit() : nullptr;
  return unit != nullptr ? lwGUID(unit->GetTarget()) : lwGUID();
}

bool IsHaveComboAction(const lwPilot& self, int32_t number) {
  return self.Get() != nullptr && self.Get()->IsHaveComboAction(number);
}

bool RegisterWrapper(lua_State* L) {
  // The quoted names are what scripts call, so renaming a C++ function is free but changing a
  // string breaks its callers. SetCall routes Pilot(...) to ConstructPilot. FullPilot is left out
  // because it returns a raw pointer for C++ callers.
  lua_tinker::ClassChain<lwPilot>(L, "Pilot")
      .SetCall(&actorscript::ConstructPilot)
      .AddFunction<&IsNil>("IsNil")
      .AddFunction<&GetGuid>("GetGuid")
      .AddFunction<&GetActor>("GetActor")
      .AddFunction<&GetObject>("GetObject")
      .AddFunction<&GetPos>("GetPos")
      .AddFunction<&SetAbil>("SetAbil")
      .AddFunction<&GetAbil>("GetAbil")
      .AddFunction<&SetHP>("SetHP")
      .AddFunction<&GetDropBox>("GetDropBox")
      .AddFunction<&SetDropBox>("SetDropBox")
      .AddFunction<&SetInfo>("SetInfo")
      .AddFunction<&GetName>("GetName")
      .AddFunction<&SetName>("SetName")
      .AddFunction<&GetAbil64>("GetAbil64")
      .AddFunction<&SetAbil64>("SetAbil64")
      .AddFunction<&SetMyPet>("SetMyPet")
      .AddFunction<&GetMyPet>("GetMyPet")
      .AddFunction<&ChangePetName>("ChangePetName")
      .AddFunction<&SetMonsterNo>("SetMonsterNo")
      .AddFunction<&GetMonsterNo>("GetMonsterNo")
      .AddFunction<&GetUpgradeCount>("GetUpgradeCount")
      .AddFunction<&GetUpgradeClass>("GetUpgradeClass")
      .AddFunction<&ReanalyseSkillTree>("ReanalyseSkillTree")
      .AddFunction<&IsPlayerPilot>("IsPlayerPilot")
      .AddFunction<&IsMyPlayerPilot>("IsMyPlayerPilot")
      .AddFunction<&GetState>("GetState")
      .AddFunction<&ChangeClass>("ChangeClass")
      .AddFunction<&SetGoalPos>("SetGoalPos")
      .AddFunction<&UnitType>("UnitType")
      .AddFunction<&GetUnit>("GetUnit")
      .AddFunction<&GetBaseClassID>("GetBaseClassID")
      .AddFunction<&IsCorrectClass>("IsCorrectClass")
      .AddFunction<&IsUnitType>("IsUnitType")
      .AddFunction<&SetUnit>("SetUnit")
      .AddFunction<&GetFrontDirection>("GetFrontDirection")
      .AddFunction<&IsAlive>("IsAlive")
      .AddFunction<&GetCoupleGuid>("GetCoupleGuid")
      .AddFunction<&GetTarget>("GetTarget")
      .AddFunction<&IsHaveComboAction>("IsHaveComboAction");
  return true;
}

}  // namespace lwPilotMethods
