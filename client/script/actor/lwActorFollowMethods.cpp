/*
 * Gives scripts an actor's companions and nearby items: following, pet and sub-player action
 * queues, summon lists, mounts, item drops and pick-up. Following and mounting are handled by the
 * QdActor, while the summon list lives in the CUnit behind it, so those functions start from
 * UnitOf and do nothing or answer 0 without a unit. Other actors are mostly named by GUID rather
 * than by handle. Queue functions additionally check what kind of actor they were given, since
 * only some kinds own a queue.
 */
#include "client/script/actor/lwActorFollowMethods.h"

#include <cstddef>
#include <cstdint>

#include "base/memory/TSingleton.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdActorPet.h"
#include "client/actor/QdActorSubPlayer.h"
#include "client/actor/QdPilotMan.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptCall.h"
#include "client/script/actor/ActorScriptSupport.h"
#include "client/script/actor/lwActorMethods.h"
#include "client/script/lwGUID.h"
#include "client/world/actions/QdAction.h"
#include "rules/units/CUnit.h"

namespace lwActorFollowMethods {

using actorscript::AskActor;
using actorscript::FullActorOf;
using actorscript::TellActor;
using actorscript::UnitOf;

// CheckCanRidingAttack reads this ability; a value other than 0 forbids the attack.
constexpr int32_t kRidingAttackAbil = 820;
// The player type as IsUnitType takes it; PickUpNearItem uses it to turn players away.
constexpr uint32_t kPlayerType = 0x1;

bool CheckCanFollow(const lwActor& self, lwGUID target, bool show) {
  return AskActor(self, false, [&](QdActor& a) { return a.CheckCanFollow(target.GetGUID(), show); });
}

void RequestFollowActor(const lwActor& self, lwGUID target, int32_t type, bool force) {
  // Only the low byte of the type is kept, as in ResponseFollowActor, so both sides of a request
  // agree: 257 is sent as 1 and -1 as 255.
  TellActor(self, [&](QdActor& a) { a.RequestFollowActor(target.GetGUID(), type & 0xFF, force); });
}

void ResponseFollowActor(const lwActor& self, lwGUID other, int32_t type) {
  TellActor(self, [&](QdActor& a) { a.ResponseFollowActor(other.GetGUID(), static_cast<uint8_t>(type & 0xFF)); });
}

// Takes an actor handle where the neighbouring functions take a GUID, and passes on the leader's
// pilot GUID. If the leader can't be resolved, nothing is sent and the present following state
// remains.
void FollowActor(const lwActor& self, lwActor target) {
  const QdActor* leader = FullActorOf(target);
  if (leader == nullptr) return;
  TellActor(self, [leader](QdActor& a) { a.FollowActor(leader->GetPilotGuid()); });
}

// The lambda refers to this function's target parameter, so it has to run before the return, as it
// does inside TellActor.
void SetStartFollow(const lwActor& self, lwGUID target) {
  TellActor(self, [&](QdActor& a) { a.SetStartFollow(target.GetGUID()); });
}

// A null GUID is the answer without an actor; otherwise this is the leader recorded in the actor's
// follow data.
lwGUID GetFollowingTargetGUID(const lwActor& self) {
  return AskActor(self, lwGUID(), [](QdActor& a) { return lwGUID(a.GetFollowInfo().kLeader); });
}

void AddFollowingMeActor(const lwActor& self, lwGUID follower) {
  TellActor(self, [&](QdActor& a) { a.AddFollowingMeActor(follower.GetGUID()); });
}

bool FindFollowingMeActor(const lwActor& self, lwGUID follower) {
  return AskActor(self, false, [&](QdActor& a) { return a.FindFollowingMeActor(follower.GetGUID()); });
}

// Players carry no follow head yet.
lwGUID FollowingHeadGuid(const lwActor&) { return lwGUID(); }

void MakePetActionQueue(const lwActor& self, int32_t kind) {
  // The cast gives null both for a missing actor and for one that is not a pet, so either case is
  // silently ignored.
  if (auto* pet = dynamic_cast<QdActorPet*>(FullActorOf(self))) pet->MakePetActionQueue(kind);
}

// By its unit's type a pet or a sub-player steps its own queue to the
// script's time; other actors answer 0.
int32_t UpdatePetActionQueue(const lwActor& self, float now) {
  QdActor* actor = FullActorOf(self);
  const CUnit* unit = UnitOf(self);
  if (actor == nullptr || unit == nullptr) return 0;
  // The unit's type chooses the branch and the cast then confirms the actor's class. Both must
  // agree: a UT_PET unit on an actor that is not a QdActorPet yields 0, and the sub-player branch
  // is not tried.
  if (unit->UnitType() == UT_PET) {
    auto* pet = dynamic_cast<QdActorPet*>(actor);
    return pet != nullptr ? pet->UpdatePetActionQueue(now) : 0;
  }
  if (unit->UnitType() == UT_SUB_PLAYER) {
    auto* sub = dynamic_cast<QdActorSubPlayer*>(actor);
    return sub != nullptr ? sub->UpdateActionQueue(now) : 0;
  }
  return 0;
}

// Scripts add summons up to the fixed list size, whatever the unit's own maximum.
constexpr size_t kScriptSummonLimit = 8;

void AddSummonUnit(const lwActor& self, lwGUID summoned, int32_t classNo, bool flag) {
  // The limit of 8 is passed with each call. GetMaxSummonUnitCount reports the unit's own maximum,
  // so scripts should not take that number as the bound applied here.
  if (CUnit* unit = UnitOf(self)) unit->AddSummonUnit(summoned.GetGUID(), classNo, flag ? 1u : 0u, kScriptSummonLimit);
}

int32_t GetSummonUnitCount(const lwActor& self) {
  const CUnit* unit = UnitOf(self);
  return unit != nullptr ? static_cast<int32_t>(unit->GetSummonUnitCount()) : 0;
}

int32_t GetMaxSummonUnitCount(const lwActor& self) {
  const CUnit* unit = UnitOf(self);
  return unit != nullptr ? static_cast<int32_t>(unit->GetMaxSummonUnitCount()) : 0;
}

// False means either that there is no unit or that the unit did not delete the GUID.
bool DeleteSummonUnit(const lwActor& self, lwGUID summoned) {
  CUnit* unit = UnitOf(self);
  return unit != nullptr && unit->DeleteSummonUnit(summoned.GetGUID());
}

// A negative or too large index reads the null GUID.
lwGUID GetSummonUnit(const lwActor& self, int32_t index) {
  const CUnit* unit = UnitOf(self);
  // Valid indexes run from 0 to the count less one: with 3 summons, 2 is the last and 3 reads the
  // null GUID. The negative test stands before the cast to size_t, which would otherwise make -1 a
  // huge number.
  if (unit == nullptr || index < 0 || static_cast<size_t>(index) >= unit->GetSummonUnitCount()) return lwGUID();
  return lwGUID(unit->GetSummonUnit(static_cast<size_t>(index)));
}

void ClearSummonUnit(const lwActor& self) {
  if (CUnit* unit = UnitOf(self)) unit->ClearSummonUnit();
}

// Wraps whatever the actor reports as its mount, so scripts must be ready for a handle with no
// actor behind it.
lwActor GetMountTargetPet(const lwActor& self) {
  return AskActor(self, lwActor(), [](QdActor& a) { return lwActor(a.GetMountActor()); });
}

bool MountPet(const lwActor& self) {
  return AskActor(self, false, [](QdActor& a) { return a.MountPet(); });
}

bool UnmountPet(const lwActor& self) {
  return AskActor(self, false, [](QdActor& a) { return a.UnmountPet(); });
}

// The ability works as a ban: 0 allows the attack and 1, for instance, denies it.
bool CheckCanRidingAttack(const lwActor& self) { return lwActorMethods::GetAbil(self, kRidingAttackAbil) == 0; }

// Boxes of any level; a count of 0 or less throws them all.
void DoDropItems(const lwActor& self, int32_t count, float power) {
  // The -1 stands for boxes of any level; scripts choose only the count and the power.
  TellActor(self, [=](QdActor& a) { a.DoDropItems(-1, count, power); });
}

void PickUpNearItem(const lwActor& self, float range, int32_t count) {
  QdActor* actor = FullActorOf(self);
  const CUnit* unit = UnitOf(self);
  // Players are refused, so this serves other kinds of actor. An actor that has no unit is still
  // let through, because the type is tested only when there is a unit.
  if (actor == nullptr || (unit != nullptr && unit->IsUnitType(kPlayerType))) return;
  actor->PickUpNearItem(false, range, count);
}

void RegisterMethods(lua_State* L) {
  using lua_tinker::AddRawMethod;
  using lua_tinker::FreeMethod;
// The token given to the macro becomes both the Lua name and the bound function, so the two can't
// drift apart.
#define VAELORN_ACTOR_FOLLOW_METHOD(name) AddRawMethod<lwActor>(L, #name, &FreeMethod<&name>::Call)
  VAELORN_ACTOR_FOLLOW_METHOD(CheckCanFollow);
  VAELORN_ACTOR_FOLLOW_METHOD(RequestFollowActor);
  VAELORN_ACTOR_FOLLOW_METHOD(ResponseFollowActor);
  VAELORN_ACTOR_FOLLOW_METHOD(FollowActor);
  VAELORN_ACTOR_FOLLOW_METHOD(SetStartFollow);
  VAELORN_ACTOR_FOLLOW_METHOD(GetFollowingTargetGUID);
  VAELORN_ACTOR_FOLLOW_METHOD(AddFollowingMeActor);
  VAELORN_ACTOR_FOLLOW_METHOD(FindFollowingMeActor);
  VAELORN_ACTOR_FOLLOW_METHOD(FollowingHeadGuid);
  VAELORN_ACTOR_FOLLOW_METHOD(MakePetActionQueue);
  VAELORN_ACTOR_FOLLOW_METHOD(UpdatePetActionQueue);
  VAELORN_ACTOR_FOLLOW_METHOD(AddSummonUnit);
  VAELORN_ACTOR_FOLLOW_METHOD(GetSummonUnitCount);
  VAELORN_ACTOR_FOLLOW_METHOD(GetMaxSummonUnitCount);
  VAELORN_ACTOR_FOLLOW_METHOD(DeleteSummonUnit);
  VAELORN_ACTOR_FOLLOW_METHOD(GetSummonUnit);
  VAELORN_ACTOR_FOLLOW_METHOD(ClearSummonUnit);
  VAELORN_ACTOR_FOLLOW_METHOD(GetMountTargetPet);
  VAELORN_ACTOR_FOLLOW_METHOD(MountPet);
  VAELORN_ACTOR_FOLLOW_METHOD(UnmountPet);
  VAELORN_ACTOR_FOLLOW_METHOD(CheckCanRidingAttack);
  VAELORN_ACTOR_FOLLOW_METHOD(DoDropItems);
  VAELORN_ACTOR_FOLLOW_METHOD(PickUpNearItem);
#undef VAELORN_ACTOR_FOLLOW_METHOD
}

}  // namespace lwActorFollowMethods
