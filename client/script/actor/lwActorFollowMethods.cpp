#include "client/script/actor/lwActorFollowMethods.h"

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
#include "client/world/objects/IWorld.h"
#include "rules/units/CUnit.h"

namespace lwActorFollowMethods {

using actorscript::AskActor;
using actorscript::FullActorOf;
using actorscript::TellActor;
using actorscript::UnitOf;

constexpr float kFollowReach = 100.0f;
constexpr int32_t kNoFollowAbil = 50724;
constexpr int32_t kRidingAttackAbil = 820;
constexpr uint32_t kPlayerType = 0x1;
constexpr size_t kSummonLimit = 8;
constexpr int32_t kRequestStart = 1;
constexpr int32_t kRequestRestart = 5;
constexpr int32_t kRequestEnd = 4;
constexpr int32_t kRequestEndOther = 6;
constexpr int32_t kAnswerAccepted = 1;
constexpr int32_t kAnswerEnded = 4;

QdPilotMan& Pilots() { return Kt::TSingleton<QdPilotMan>::Instance(); }

bool SameGuid(const Kt::GUID& a, const Kt::GUID& b) { return a != Kt::GUID() && a == b; }

// Two related players close together, neither riding, the target free to
// be followed. Friends are not known to the client yet, and refusals show
// no warning line yet.
bool CheckCanFollow(const lwActor& self, lwGUID target, bool) {
  QdActor* actor = FullActorOf(self);
  const CUnit* unit = UnitOf(self);
  const QdPilot* other = Pilots().FindPilot(target.GetGUID());
  const CUnit* otherUnit = other != nullptr ? other->GetUnit() : nullptr;
  const auto* otherActor = other != nullptr ? dynamic_cast<const QdActor*>(other->GetWorldObject()) : nullptr;
  if (actor == nullptr || unit == nullptr || otherUnit == nullptr || otherActor == nullptr) return false;
  if (unit->GetAbil(kNoFollowAbil) >= 1) return false;
  const bool related = SameGuid(unit->GetGuildGuid(), otherUnit->GetGuildGuid()) ||
                       SameGuid(unit->GetPartyGuid(), otherUnit->GetPartyGuid()) ||
                       SameGuid(unit->GetCoupleGuid(), otherUnit->GetID());
  if (!related) return false;
  if ((actor->GetPos() - otherActor->GetPos()).Length() > kFollowReach) return false;
  if (actor->IsRidingPet() || otherActor->IsRidingPet()) return false;
  const QdAction* action = otherActor->GetAction();
  return action != nullptr && !action->HasFlag(QdAction::FLAG_CAN_CHANGE_ACTOR_POS);
}

void SendFollowRequest(const Kt::GUID& target, int32_t type) {
  CallScript("Net_PT_C_M_REQ_FOLLOWING", lwGUID(target), type);
}

void RequestFollowActor(const lwActor& self, lwGUID target, int32_t type, bool force) {
  if (FullActorOf(self) == nullptr) return;
  const int32_t kind = type & 0xFF;
  if (!force) {
    if ((kind == kRequestStart || kind == kRequestRestart) && !CheckCanFollow(self, target, true)) return;
    if ((kind == kRequestEnd || kind == kRequestEndOther) && !FullActorOf(self)->IsNowFollowing()) return;
  }
  SendFollowRequest(target.GetGUID(), kind);
}

void ResponseFollowActor(const lwActor& self, lwGUID other, int32_t type) {
  QdActor* actor = FullActorOf(self);
  if (actor == nullptr) return;
  const int32_t kind = type & 0xFF;
  if (kind == kAnswerAccepted) {
    if (!actor->FollowActor(other.GetGUID()) && actor->IsMyActor()) SendFollowRequest(other.GetGUID(), kRequestEnd);
  } else if (kind == kAnswerEnded) {
    actor->StopFollowing();
    actor->RemoveFollowingMeActor(other.GetGUID());
  }
}

void FollowActor(const lwActor& self, lwActor target) {
  const QdActor* leader = FullActorOf(target);
  if (leader == nullptr) return;
  TellActor(self, [leader](QdActor& a) { a.FollowActor(leader->GetPilotGuid()); });
}

void SetStartFollow(const lwActor& self, lwGUID target) {
  TellActor(self, [&](QdActor& a) { a.SetStartFollow(target.GetGUID()); });
}

lwGUID GetFollowingTargetGUID(const lwActor& self) {
  return AskActor(self, lwGUID(), [](QdActor& a) { return lwGUID(a.GetFollowingTarget()); });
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
  if (auto* pet = dynamic_cast<QdActorPet*>(FullActorOf(self))) pet->MakePetActionQueue(kind);
}

// Pets and sub-players step their own queues; other actors answer 0.
int32_t UpdatePetActionQueue(const lwActor& self, float) {
  QdActor* actor = FullActorOf(self);
  const IWorld* world = IWorld::GetCurrent();
  if (actor == nullptr || world == nullptr) return 0;
  if (auto* pet = dynamic_cast<QdActorPet*>(actor)) return pet->UpdatePetActionQueue(world->GetAccumTime());
  if (auto* sub = dynamic_cast<QdActorSubPlayer*>(actor)) return sub->UpdateActionQueue(world->GetAccumTime());
  return 0;
}

void AddSummonUnit(const lwActor& self, lwGUID summoned, int32_t classNo, bool flag) {
  if (CUnit* unit = UnitOf(self)) unit->AddSummonUnit(summoned.GetGUID(), classNo, flag ? 1u : 0u, kSummonLimit);
}

int32_t GetSummonUnitCount(const lwActor& self) {
  const CUnit* unit = UnitOf(self);
  return unit != nullptr ? static_cast<int32_t>(unit->GetSummonUnitCount()) : 0;
}

// Units name no maximum of their own yet.
int32_t GetMaxSummonUnitCount(const lwActor&) { return 0; }

bool DeleteSummonUnit(const lwActor& self, lwGUID summoned) {
  CUnit* unit = UnitOf(self);
  return unit != nullptr && unit->DeleteSummonUnit(summoned.GetGUID());
}

// A negative or too large index reads the null GUID.
lwGUID GetSummonUnit(const lwActor& self, int32_t index) {
  const CUnit* unit = UnitOf(self);
  if (unit == nullptr || index < 0 || static_cast<size_t>(index) >= unit->GetSummonUnitCount()) return lwGUID();
  return lwGUID(unit->GetSummonUnit(static_cast<size_t>(index)));
}

void ClearSummonUnit(const lwActor& self) {
  if (CUnit* unit = UnitOf(self)) unit->ClearSummonUnit();
}

lwActor GetMountTargetPet(const lwActor& self) {
  return AskActor(self, lwActor(), [](QdActor& a) { return lwActor(a.GetMountActor()); });
}

// Mounting and dismounting need the riding pet's node work, which the
// actor does not do yet.
bool MountPet(const lwActor&) { return false; }
bool UnmountPet(const lwActor&) { return false; }

bool CheckCanRidingAttack(const lwActor& self) { return lwActorMethods::GetAbil(self, kRidingAttackAbil) == 0; }

// The actor keeps no dropped boxes of its own yet: none is thrown.
void DoDropItems(const lwActor&, int32_t, float) {}

void PickUpNearItem(const lwActor& self, float range, int32_t count) {
  QdActor* actor = FullActorOf(self);
  const CUnit* unit = UnitOf(self);
  if (actor == nullptr || (unit != nullptr && unit->IsUnitType(kPlayerType))) return;
  actor->PickUpNearItem(false, range, count);
}

void RegisterMethods(lua_State* L) {
  using lua_tinker::AddRawMethod;
  using lua_tinker::FreeMethod;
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
