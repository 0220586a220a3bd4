/*
 * Builds the script class "Actor" and the global functions around it. A call starts from an
 * lwActor value and walks as far as it needs: FullActor gives the scene actor, PilotOf its pilot,
 * and UnitOf the pilot's rules unit, with a null at any step ending the walk in a neutral answer.
 * Links to other characters are kept as guids and looked up again through QdPilotMan, so they may
 * come back empty once the other one has gone. RegisterWrapper ties it all to Lua and has to run
 * before scripts can use these names.
 */
#include "client/script/actor/lwActorMethods.h"

#include "client/actor/ActorNameRules.h"
#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/script/LuaClass.h"
#include "client/script/actor/ActorScriptSupport.h"
#include "client/world/actions/IActionWorld.h"
#include "engine/system/NiLogger.h"
#include "rules/units/CUnit.h"

namespace lwActorMethods {

namespace {

constexpr int32_t kBossKind = 5;
// GetAbil treats this one type specially, because a race event may supply its value instead of the
// pilot.
constexpr int32_t kAbilMoveSpeedBonus = 7083;
// Compared with the world's whole attribute by equality, not tested as a mask: a world with these
// two bits and one more does not count as race ground.
constexpr int32_t kRaceGround = 0x180000;

// Null, or a world object that is not a QdActor, becomes an empty lwActor, so lookups can be
// passed in unchecked.
lwActor ActorOf(QdIWorldObject* object) { return lwActor(dynamic_cast<QdActor*>(object)); }

// Null means no full actor or an actor without a pilot; callers treat both the same.
QdPilot* PilotOf(const lwActor& self) {
  QdActor* actor = FullActor(self);
  return actor != nullptr ? actor->GetQdPilot() : nullptr;
}

// The last step of the walk: a pilot may also have no unit, so callers test the result even when
// PilotOf would succeed.
CUnit* UnitOf(const lwActor& self) {
  QdPilot* pilot = PilotOf(self);
  return pilot != nullptr ? pilot->GetUnit() : nullptr;
}

// Raw Lua function: takes what ActorAt finds in the first argument and pushes it as an lwActor.
// The returned 1 tells Lua how many results are on the stack.
int ToActor(lua_State* L) {
  lua_tinker::push(L, lwActor(actorscript::ActorAt(L, 1)));
  return 1;
}

// The global counterpart of the method GetPilotGuid, differing in the capitals. Something is
// pushed on both paths, an empty lwGUID when there is no pilot, so the count of 1 stays true.
int GetPilotGUID(lua_State* L) {
  QdActor* actor = actorscript::ActorAt(L, 1);
  QdPilot* pilot = actor != nullptr ? actor->GetQdPilot() : nullptr;
  lua_tinker::push(L, pilot != nullptr ? lwGUID(pilot->GetGuid()) : lwGUID());
  return 1;
}

}  // namespace

// The value may hold an object that is not a QdActor; then this is null although self.Get() is
// not. Methods that ask self.Get() directly, such as IsMyActor, still answer for such an object.
QdActor* FullActor(const lwActor& self) { return dynamic_cast<QdActor*>(self.Get()); }

lwActor GetMyActor() { return ActorOf(QdPilotMan::Get().GetPlayerActor()); }

// Finding the pilot is not enough: when its world object is absent or not a QdActor, the result is
// an empty value as well.
lwActor GetActorByName(lwWString name) {
  QdPilot* pilot = QdPilotMan::Get().FindPilotByName(name.GetWString(), false);
  return pilot != nullptr ? ActorOf(pilot->GetWorldObject()) : lwActor();
}

// Reads the player's unit directly, so the race speed rule of GetAbil does not apply here. The
// type is cut to 16 bits: 65537 asks for type 1.
int32_t GetMyActorValue(int32_t type) {
  const CUnit* unit = QdPilotMan::Get().GetPlayerUnit();
  return unit != nullptr ? unit->GetAbil(static_cast<uint16_t>(type)) : 0;
}

// One switch shared by the whole client, not a setting of a single actor.
void SetActorNameVisible(bool visible) { NameSwitches().visible = visible; }

bool GetActorNameVisible() { return NameSwitches().visible; }

bool IsNil(const lwActor& self) { return self.IsNil(); }

std::string GetID(const lwActor& self) {
  const QdActor* actor = FullActor(self);
  return actor != nullptr ? actor->GetID() : std::string();
}

// An empty value is logged but does not stop the call; the script still receives an lwPilot, one
// over null. An actor that merely lacks a pilot gives the same result without a log line.
lwPilot GetPilot(const lwActor& self) {
  if (self.Get() == nullptr) NiLogger(16, "[ASSERT](%s-%d) m_pkActor\n", "lwActor::GetPilot", __LINE__);
  return lwPilot(PilotOf(self));
}

lwGUID GetPilotGuid(const lwActor& self) {
  const QdPilot* pilot = PilotOf(self);
  return pilot != nullptr ? lwGUID(pilot->GetGuid()) : lwGUID();
}

void SetPilotGuid(const lwActor& self, lwGUID guid) {
  if (QdPilot* pilot = PilotOf(self)) pilot->SetGuid(guid.GetGUID());
}

bool IsMyActor(const lwActor& self) { return self.Get() != nullptr && self.Get()->IsMyActor(); }

// The cast keeps the bit pattern, so a script's -1 becomes a mask with all 32 bits set.
bool IsUnitType(const lwActor& self, int32_t mask) {
  const CUnit* unit = UnitOf(self);
  return unit != nullptr && unit->IsUnitType(static_cast<uint32_t>(mask));
}

// Asks the race event first and the pilot second. The race speed is thus returned even for an
// actor without a pilot, but not for an empty value, which leaves at the first line.
int32_t GetAbil(const lwActor& self, int32_t type) {
  if (self.Get() == nullptr) return 0;
  // On the race ground the running event's speed counts, whatever the unit holds.
  const IActionWorld* world = IActionWorld::GetCurrentActionWorld();
  int32_t raceSpeed = 0;
  const ActorServices& services = ActorServices::Get();
  // The order matters: the callback is tested before it is called, and it runs only for the speed
  // type on the race ground. If it answers false, raceSpeed is ignored and the pilot's value is
  // used.
  if (type == kAbilMoveSpeedBonus && world != nullptr && world->GetAttr() == kRaceGround && services.raceEventSpeed &&
      services.raceEventSpeed(raceSpeed)) {
    return raceSpeed;
  }
  const QdPilot* pilot = PilotOf(self);
  return pilot != nullptr ? pilot->GetAbil(static_cast<uint16_t>(type)) : 0;
}

// Writes to the pilot, so while a race speed applies, GetAbil does not show a value set here for
// that type.
void SetAbil(const lwActor& self, int32_t type, int32_t value) {
  if (QdPilot* pilot = PilotOf(self)) pilot->SetAbil(static_cast<uint16_t>(type), value);
}

// The null returned for a value over no actor reaches the script as nil, just like a name never
// set.
const char* GetParam(const lwActor& self, const char* name) {
  const QdActor* actor = FullActor(self);
  return actor != nullptr ? actor->GetParamText(name) : nullptr;
}

void SetParam(const lwActor& self, const char* name, const char* value) {
  QdActor* actor = FullActor(self);
  // A null value does not clear the parameter; the call is dropped and the earlier text stays.
  if (actor == nullptr || name == nullptr || value == nullptr) return;
  actor->SetParam(name, value);
}

bool IsEqualObjectName(const lwActor& self, const char* name) {
  const QdActor* actor = FullActor(self);
  return actor != nullptr && actor->GetName().Equals(name);
}

lwGUID GetCallerGuid(const lwActor& self) {
  const CUnit* unit = UnitOf(self);
  return unit != nullptr ? lwGUID(unit->GetCaller()) : lwGUID();
}

// Looks the caller up by guid at the time of the call. If that character is no longer in the scene
// this is empty, while GetCallerGuid can still give its guid.
lwActor GetCallerActor(const lwActor& self) {
  const CUnit* unit = UnitOf(self);
  return unit != nullptr ? ActorOf(QdPilotMan::Get().FindActor(unit->GetCaller())) : lwActor();
}

// Stores the guid of the original's pilot, not a pointer, so the link cannot dangle when that
// actor is destroyed. An original without a pilot leaves the earlier link as it was, so an empty
// value cannot be used to clear it.
void SetOriginalActor(const lwActor& self, lwActor original) {
  QdActor* actor = FullActor(self);
  const QdPilot* pilot = PilotOf(original);
  if (actor != nullptr && pilot != nullptr) actor->SetOriginalActor(pilot->GetGuid());
}

// Resolves the stored guid anew on each call, so the answer can change from an actor to an empty
// value when the original's pilot goes away.
lwActor GetOriginalActor(const lwActor& self) {
  const QdActor* actor = FullActor(self);
  if (actor == nullptr) return lwActor();
  const QdPilot* pilot = QdPilotMan::Get().FindPilot(actor->GetOriginalActor());
  return pilot != nullptr ? ActorOf(pilot->GetWorldObject()) : lwActor();
}

void SetUnderMyControl(const lwActor& self, bool control) {
  if (QdActor* actor = FullActor(self)) actor->SetUnderMyControl(control);
}

// Asks the object directly, so it does not need a full actor as SetUnderMyControl does.
bool IsUnderMyControl(const lwActor& self) { return self.Get() != nullptr && self.Get()->IsUnderMyControl(); }

void SetBoss(const lwActor& self) {
  if (QdActor* actor = FullActor(self)) actor->SetObjectKind(kBossKind);
}

int32_t GetHomeAddrTown(const lwActor& self) {
  const CUnit* unit = UnitOf(self);
  // The town is read as a signed 16-bit number, so the bits 0xFFFF come out as -1; the house below
  // is converted to 32 bits instead.
  return unit != nullptr ? static_cast<int16_t>(unit->GetHomeAddress().Town) : 0;
}

int32_t GetHomeAddrHouse(const lwActor& self) {
  const CUnit* unit = UnitOf(self);
  return unit != nullptr ? static_cast<int32_t>(unit->GetHomeAddress().House) : 0;
}

void SetPickupScript(const lwActor& self, const char* name) {
  if (QdActor* actor = FullActor(self)) actor->SetPickupScript(name);
}

void SetMouseOverScript(const lwActor& self, const char* name) {
  if (QdActor* actor = FullActor(self)) actor->SetMouseOverScript(name);
}

void SetMouseOutScript(const lwActor& self, const char* name) {
  if (QdActor* actor = FullActor(self)) actor->SetMouseOutScript(name);
}

void SetUpdateScript(const lwActor& self, const char* name) {
  QdActor* actor = FullActor(self);
  // A null name keeps the present update script, so null cannot be used to remove it.
  if (actor != nullptr && name != nullptr) actor->SetUpdateScript(name);
}

void SetAutoDeleteActorTimer(const lwActor& self, float seconds) {
  if (QdActor* actor = FullActor(self)) actor->SetAutoDeleteActorTimer(seconds);
}

void BeforeUse(const lwActor& self) {
  if (QdActor* actor = FullActor(self)) actor->BeforeUse();
}

// The call operator on the lwPoint3 yields the engine vector that the actor expects.
int32_t GetDirFromMovingVector(const lwActor& self, lwPoint3 vector) {
  const QdActor* actor = FullActor(self);
  return actor != nullptr ? actor->GetDirFromMovingVector(vector()) : 0;
}

int32_t GetDirFromMovingVector8Way(const lwActor& self, lwPoint3 vector) {
  const QdActor* actor = FullActor(self);
  return actor != nullptr ? actor->GetDirFromMovingVector8Way(vector()) : 0;
}

void SetSpeedScale(const lwActor& self, float scale) {
  if (QdActor* actor = FullActor(self)) actor->SetSpeedScale(scale);
}

float GetSpeedScale(const lwActor& self) {
  const QdActor* actor = FullActor(self);
  return actor != nullptr ? actor->GetSpeedScale() : 0.0f;
}

void SetActiveGrp(const lwActor& self, int32_t group, bool on) {
  if (QdActor* actor = FullActor(self)) actor->SetActiveGrp(group, on);
}

void ResetActiveGrp(const lwActor& self) {
  if (QdActor* actor = FullActor(self)) actor->ResetActiveGrp();
}

void SetUseSmoothShow(const lwActor& self, bool on) {
  // The actor takes a number here, so the script's flag becomes 1 or 0.
  if (QdActor* actor = FullActor(self)) actor->SetUseSmoothShow(on ? 1.0f : 0.0f);
}

void SetNormalAttackEndTime(const lwActor& self) {
  if (QdActor* actor = FullActor(self)) actor->SetNormalAttackEndTime();
}

bool CanNowConnectToNextComboAttack(const lwActor& self, float seconds) {
  const QdActor* actor = FullActor(self);
  return actor != nullptr && actor->CanNowConnectToNextComboAttack(seconds);
}

void StartNormalAttackFreeze(const lwActor& self) {
  if (QdActor* actor = FullActor(self)) actor->StartNormalAttackFreeze();
}

void StopNormalAttackFreeze(const lwActor& self) {
  if (QdActor* actor = FullActor(self)) actor->StopNormalAttackFreeze();
}

int32_t GetNormalAttackFreezeElapsedTime(const lwActor& self) {
  const QdActor* actor = FullActor(self);
  return actor != nullptr ? actor->GetNormalAttackFreezeElapsedTime() : 0;
}

// The last parameter has no effect on the answer and merely keeps the three-argument form for
// scripts.
bool IsInCoolTime(const lwActor& self, int32_t skillNo, bool /*ignored*/) {
  const QdActor* actor = FullActor(self);
  // Needed as the second argument of the actor's call; its value is not passed on to the script.
  bool other = false;
  return actor != nullptr && actor->IsInCoolTime(skillNo, other);
}

void CutSkillCoolTime(const lwActor& self, int32_t skillNo) {
  if (QdActor* actor = FullActor(self)) actor->CutSkillCoolTime(skillNo);
}

void SetDownState(const lwActor& self, bool down) {
  if (QdActor* actor = FullActor(self)) actor->SetDownState(down);
}

void SetBlowUp(const lwActor& self, bool on) {
  if (QdActor* actor = FullActor(self)) actor->SetBlowUp(on);
}

float GetBlowUpStartTime(const lwActor& self) {
  const QdActor* actor = FullActor(self);
  return actor != nullptr ? actor->GetBlowUpStartTime() : 0.0f;
}

void ActionToggleStateChange(const lwActor& self, int32_t actionNo, bool on) {
  if (QdActor* actor = FullActor(self)) actor->ActionToggleStateChange(actionNo, on);
}

bool GetActionToggleState(const lwActor& self, int32_t actionNo) {
  const QdActor* actor = FullActor(self);
  return actor != nullptr && actor->GetActionToggleState(actionNo);
}

// The ignored effects are kept by the actor, not by the script value, so two lwActor values over
// the same actor change the same list.
void AddIgnoreEffect(const lwActor& self, int32_t effectNo) {
  if (QdActor* actor = FullActor(self)) actor->AddIgnoreEffect(effectNo);
}

void RemoveIgnoreEffect(const lwActor& self, int32_t effectNo) {
  if (QdActor* actor = FullActor(self)) actor->RemoveIgnoreEffect(effectNo);
}

void ClearIgnoreEffectList(const lwActor& self) {
  if (QdActor* actor = FullActor(self)) actor->ClearIgnoreEffectList();
}

void SetHideBalloon(const lwActor& self, bool hide) {
  if (QdActor* actor = FullActor(self)) actor->SetHideBalloon(hide);
}

// Names are written out as strings here, apart from the function pointers, so a C++ function can
// be renamed without changing what scripts call.
bool RegisterWrapper(lua_State* L) {
  lua_tinker::def(L, "GetMyActor", &GetMyActor);
  lua_tinker::def(L, "GetActorByName", &GetActorByName);
  lua_tinker::def(L, "GetMyActorValue", &GetMyActorValue);
  lua_tinker::def(L, "SetActorNameVisible", &SetActorNameVisible);
  lua_tinker::def(L, "GetActorNameVisible", &GetActorNameVisible);
  // SetCall makes the class itself callable, so a script's Actor(...) ends up in ConstructActor.
  lua_tinker::ClassChain<lwActor>(L, "Actor")
      .SetCall(&actorscript::ConstructActor)
      .AddFunction<&IsNil>("IsNil")
      .AddFunction<&GetPilotGuid>("GetPilotGuid")
      .AddFunction<&GetPilot>("GetPilot")
      .AddFunction<&SetPilotGuid>("SetPilotGuid")
      .AddFunction<&GetID>("GetID")
      .AddFunction<&IsMyActor>("IsMyActor")
      .AddFunction<&IsUnitType>("IsUnitType")
      .AddFunction<&GetAbil>("GetAbil")
      .AddFunction<&SetAbil>("SetAbil")
      .AddFunction<&GetParam>("GetParam")
      .AddFunction<&SetParam>("SetParam")
      .AddFunction<&IsEqualObjectName>("IsEqualObjectName")
      .AddFunction<&GetCallerGuid>("GetCallerGuid")
      .AddFunction<&GetCallerActor>("GetCallerActor")
      .AddFunction<&SetOriginalActor>("SetOriginalActor")
      .AddFunction<&GetOriginalActor>("GetOriginalActor")
      .AddFunction<&SetUnderMyControl>("SetUnderMyControl")
      .AddFunction<&IsUnderMyControl>("IsUnderMyControl")
      .AddFunction<&SetBoss>("SetBoss")
      .AddFunction<&GetHomeAddrTown>("GetHomeAddrTown")
      .AddFunction<&GetHomeAddrHouse>("GetHomeAddrHouse")
      .AddFunction<&SetPickupScript>("SetPickupScript")
      .AddFunction<&SetMouseOverScript>("SetMouseOverScript")
      .AddFunction<&SetMouseOutScript>("SetMouseOutScript")
      .AddFunction<&SetUpdateScript>("SetUpdateScript")
      .AddFunction<&SetAutoDeleteActorTimer>("SetAutoDeleteActorTimer")
      .AddFunction<&BeforeUse>("BeforeUse")
      .AddFunction<&GetDirFromMovingVector>("GetDirFromMovingVector")
      .AddFunction<&GetDirFromMovingVector8Way>("GetDirFromMovingVector8Way")
      .AddFunction<&SetSpeedScale>("SetSpeedScale")
      .AddFunction<&GetSpeedScale>("GetSpeedScale")
      .AddFunction<&SetActiveGrp>("SetActiveGrp")
      .AddFunction<&ResetActiveGrp>("ResetActiveGrp")
      .AddFunction<&SetUseSmoothShow>("SetUseSmoothShow")
      .AddFunction<&SetNormalAttackEndTime>("SetNormalAttackEndTime")
      .AddFunction<&CanNowConnectToNextComboAttack>("CanNowConnectToNextComboAttack")
      .AddFunction<&StartNormalAttackFreeze>("StartNormalAttackFreeze")
      .AddFunction<&StopNormalAttackFreeze>("StopNormalAttackFreeze")
      .AddFunction<&GetNormalAttackFreezeElapsedTime>("GetNormalAttackFreezeElapsedTime")
      .AddFunction<&IsInCoolTime>("IsInCoolTime")
      .AddFunction<&CutSkillCoolTime>("CutSkillCoolTime")
      .AddFunction<&SetDownState>("SetDownState")
      .AddFunction<&SetBlowUp>("SetBlowUp")
      .AddFunction<&GetBlowUpStartTime>("GetBlowUpStartTime")
      .AddFunction<&ActionToggleStateChange>("ActionToggleStateChange")
      .AddFunction<&GetActionToggleState>("GetActionToggleState")
      .AddFunction<&AddIgnoreEffect>("AddIgnoreEffect")
      .AddFunction<&RemoveIgnoreEffect>("RemoveIgnoreEffect")
      .AddFunction<&ClearIgnoreEffectList>("ClearIgnoreEffectList")
      .AddFunction<&SetHideBalloon>("SetHideBalloon");
  // These two read the Lua stack themselves and have the plain Lua function signature, so they are
  // registered directly instead of through def, which wraps typed C++ functions.
  lua_register(L, "ToActor", &ToActor);
  lua_register(L, "GetPilotGUID", &GetPilotGUID);
  return true;
}

}  // namespace lwActorMethods
