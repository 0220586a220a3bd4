/*
 * Gives scripts an actor's combat state: attacks and combos, casting, quick-slot cool times,
 * learned skills and pet attack modes. Simple requests are forwarded to the QdActor, while skills
 * and groggy recovery are read from the CUnit behind it. The three cool-time queries share one
 * path: QuickSlotCoolTime turns a bar position into a running cool-time record, and each query
 * then converts that record to seconds in its own way. The combo charge gauge and sub-player
 * functions are called from native code through the header and are left out of the Lua
 * registration.
 */
#include "client/script/actor/lwActorCombatMethods.h"

#include <string>
#include <utility>

#include "base/memory/TSingleton.h"
#include "base/util/Clock.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdActorPet.h"
#include "client/actor/QdPilotMan.h"
#include "client/script/LuaClass.h"
#include "client/script/actor/ActorScriptSupport.h"
#include "client/world/objects/IWorld.h"
#include "engine/system/NiLogger.h"
#include "rules/player/QdPlayer.h"
#include "rules/units/QdControlUnit.h"

namespace lwActorCombatMethods {

using actorscript::AskActor;
using actorscript::FullActorOf;
using actorscript::TellActor;
using actorscript::UnitOf;

// The two slot kinds whose number QuickSlotCoolTime looks up as a skill; a slot of another kind
// has no cool time to show.
constexpr uint8_t kSkillSlot = 102;
constexpr uint8_t kSkillLikeSlot = 198;

void SetNormalAttackActionID(const lwActor& self, const char* name) {
  // Null becomes an empty string, so the actor is handed a real pointer whatever the script
  // passed.
  TellActor(self, [name](QdActor& a) { a.SetNormalAttackActionID(name != nullptr ? name : ""); });
}

int32_t GetComboCount(const lwActor& self) {
  return AskActor(self, int32_t{0}, [](QdActor& a) { return a.GetComboCount(); });
}

// The last parameter is accepted but not used; only the skill number reaches the actor.
void SkillCastingConfirmed(const lwActor& self, int32_t skillNo, int32_t) {
  TellActor(self, [skillNo](QdActor& a) { a.SkillCastingConfirmed(skillNo); });
}

void CutSkillCasting(const lwActor& self) {
  // The skill to cut is read from the actor at this moment, so scripts need not know which one is
  // being cast.
  TellActor(self, [](QdActor& a) { a.CutSkillCasting(a.GetCastingSkillNo()); });
}

// The cool time of the skill in the quick-slot position; null when the
// position holds no skill or its skill has none running.
const QdActor::SSkillCoolTime* QuickSlotCoolTime(const lwActor& self, int32_t position) {
  const QdActor* actor = FullActorOf(self);
  // Only a QdPlayer has a quick-slot bar. The cast also yields null when the actor has no unit, so
  // one test covers both cases.
  auto* player = dynamic_cast<QdPlayer*>(UnitOf(self));
  // The negative test must precede the unsigned cast below, where -1 would turn into 4294967295.
  if (actor == nullptr || player == nullptr || actor->GetCoolTimes().empty() || position < 0) return nullptr;
  QdQuickInventory& bar = player->GetQuickSlot();
  QdQuickInventory::SlotInfo slot;
  // GetSlot reports success as 0; on any other result slot is not to be read.
  if (bar.GetSlot(bar.GetSlotIndex(static_cast<uint32_t>(position)), slot) != 0) return nullptr;
  if (slot.byKind != kSkillSlot && slot.byKind != kSkillLikeSlot) return nullptr;
  // The record belongs to the actor, not to the caller. The functions below read it at once and do
  // not keep the pointer.
  return actor->FindCoolTime(slot.iNumber);
}

// Milliseconds left, as a signed tick difference that survives the wrap.
int64_t RemainingMs(const QdActor::SSkillCoolTime& cool) {
  // With start 4294967000 and duration 1000 the unsigned sum wraps to 704; at tick 4294967200 the
  // difference wraps back to 800, the right remainder. A finished cool time gives a negative
  // number, which is cut to 0. This holds as long as the true difference fits in 31 bits, about 24
  // days.
  const int32_t left = static_cast<int32_t>(cool.dwStartTime + cool.dwDuration - Kt::TimeGetTime());
  return left > 0 ? left : 0;
}

int32_t GetRemainSkillCoolTimeInQuickSlot(const lwActor& self, int32_t position) {
  const QdActor::SSkillCoolTime* cool = QuickSlotCoolTime(self, position);
  if (cool == nullptr) return 0;
  const int64_t left = RemainingMs(*cool);
  // Rounds up so that the bar does not show 0 while time is left: 1 ms gives 1000 / 1000 = 1, 1000
  // ms gives 1999 / 1000 = 1, and 1001 ms gives 2.
  return static_cast<int32_t>((left + 999) / 1000);
}

// The unrounded partner of the query above: 1250 ms left reads 1.25 here and 2 there.
float GetRemainSkillCoolTimeInQuickSlotFloat(const lwActor& self, int32_t position) {
  const QdActor::SSkillCoolTime* cool = QuickSlotCoolTime(self, position);
  return cool != nullptr ? static_cast<float>(RemainingMs(*cool)) / 1000.0f : 0.0f;
}

// This is the length of the cool time now running, not a property of the skill: it reads 0 as soon
// as no record is found.
float GetSkillTotalCoolTimeInQuickSlot(const lwActor& self, int32_t position) {
  const QdActor::SSkillCoolTime* cool = QuickSlotCoolTime(self, position);
  return cool != nullptr ? static_cast<float>(cool->dwDuration) / 1000.0f : 0.0f;
}

// A summoned unit asks for the skills its caller learned.
int32_t CheckSkillExist(const lwActor& self, int32_t skillNo) {
  const CUnit* unit = UnitOf(self);
  if (unit == nullptr) return 0;
  const Kt::GUID& caller = unit->GetCallerGuid();
  // The caller's unit replaces this one only when a caller is set, is not the unit itself, and is
  // found with a unit of its own. Otherwise the question stays with the original unit.
  if (caller != Kt::GUID() && caller != unit->GetID()) {
    const QdPilot* callerPilot = Kt::TSingleton<QdPilotMan>::Instance().FindPilot(caller);
    if (callerPilot != nullptr && callerPilot->GetUnit() != nullptr) unit = callerPilot->GetUnit();
  }
  const auto* player = dynamic_cast<const QdPlayer*>(unit);
  // Learned skills belong to players, so a summon whose caller was not found ends here with 0.
  if (player == nullptr) return 0;
  const int32_t learned = player->GetMySkill().GetLearnedSkillInFamily(skillNo, false);
  // The result is the learned skill's number within the family, which may differ from skillNo.
  // Scripts can use it as a number or compare it with 0.
  return learned > 0 ? learned : 0;
}

void StartGodTime(const lwActor& self, float total) {
  TellActor(self, [total](QdActor& a) { a.StartGodTime(total); });
}

bool IsGodTime(const lwActor& self) {
  return AskActor(self, false, [](QdActor& a) { return a.IsGodTime(); });
}

void SetSendBlowStatus(const lwActor& self, bool start, bool continued, bool knockDown) {
  // The actor takes the last two flags as numbers, hence the conversion to 1 and 0; start is
  // passed as it is.
  TellActor(self, [=](QdActor& a) { a.SetSendBlowStatus(start, continued ? 1 : 0, knockDown ? 1 : 0); });
}

bool IsSendBlowStatus(const lwActor& self) {
  return AskActor(self, false, [](QdActor& a) { return a.GetSendBlowStatus(); });
}

int32_t GetGroggyRecoveryValue(const lwActor& self) {
  const CUnit* unit = UnitOf(self);
  // The unit scales the value by an argument; 1.0f is handed in for a plain reading.
  return unit != nullptr ? unit->GetGroggyRecoveryValue(1.0f) : 0;
}

// Only pets keep an attack mode; every other actor reads 0.
void SetAttackState(const lwActor& self, int32_t state) {
  actorscript::TellActor<QdActorPet>(self, [state](QdActorPet& pet) { pet.SetAttackState(state); });
}

int32_t GetAttackState(const lwActor& self) {
  return actorscript::AskActor<QdActorPet>(self, int32_t{0}, [](QdActorPet& pet) { return pet.GetAttackState(); });
}

void ShowComboChargeGauge(const lwActor& self) {
  TellActor(self, [](QdActor& a) { a.ShowComboChargeGauge(); });
}

void SetComboChargeGaugeStartTime(const lwActor& self, int32_t startTime) {
  TellActor(self, [startTime](QdActor& a) { a.SetComboChargeGaugeTime(static_cast<float>(startTime)); });
}

void CloseComboChargeGauge(const lwActor& self) {
  TellActor(self, [](QdActor& a) { a.CloseComboChargeGauge(); });
}

bool IsMySubPlayer(const lwActor& self) {
  return AskActor(self, false, [](QdActor& a) { return a.IsMySubPlayer(); });
}

void RegisterMethods(lua_State* L) {
  using lua_tinker::AddRawMethod;
  using lua_tinker::FreeMethod;
// Each Lua name is the function's own name made into a string, so a rename changes what scripts
// must call.
#define VAELORN_ACTOR_COMBAT_METHOD(name) AddRawMethod<lwActor>(L, #name, &FreeMethod<&name>::Call)
  VAELORN_ACTOR_COMBAT_METHOD(SetNormalAttackActionID);
  VAELORN_ACTOR_COMBAT_METHOD(GetComboCount);
  VAELORN_ACTOR_COMBAT_METHOD(SkillCastingConfirmed);
  VAELORN_ACTOR_COMBAT_METHOD(CutSkillCasting);
  VAELORN_ACTOR_COMBAT_METHOD(GetRemainSkillCoolTimeInQuickSlot);
  VAELORN_ACTOR_COMBAT_METHOD(GetRemainSkillCoolTimeInQuickSlotFloat);
  VAELORN_ACTOR_COMBAT_METHOD(GetSkillTotalCoolTimeInQuickSlot);
  VAELORN_ACTOR_COMBAT_METHOD(CheckSkillExist);
  VAELORN_ACTOR_COMBAT_METHOD(StartGodTime);
  VAELORN_ACTOR_COMBAT_METHOD(IsGodTime);
  VAELORN_ACTOR_COMBAT_METHOD(SetSendBlowStatus);
  VAELORN_ACTOR_COMBAT_METHOD(IsSendBlowStatus);
  VAELORN_ACTOR_COMBAT_METHOD(GetGroggyRecoveryValue);
  VAELORN_ACTOR_COMBAT_METHOD(SetAttackState);
  VAELORN_ACTOR_COMBAT_METHOD(GetAttackState);
#undef VAELORN_ACTOR_COMBAT_METHOD
}

}  // namespace lwActorCombatMethods
