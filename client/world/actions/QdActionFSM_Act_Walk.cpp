/*
 * Walks an actor in its current direction and matches the animation rate to its speed. OnEnter
 * turns away walks that may not start, and OnUpdate moves the actor until walking fails or the
 * floor is lost. In the latter case it names "a_jump" as next and stores the kind of fall, which
 * OnLeave turns into the jump's starting slot.
 */
#include "client/world/actions/QdActionFSM_Act_Walk.h"

#include "client/world/actions/ActionSeams.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/actions/IActionWorld.h"
#include "client/world/actions/NativeStateHelpers.h"
#include "client/world/actions/QdAction.h"

namespace {

constexpr int32_t kWalkFallParam = 2;
constexpr float kSingleModeWalkSpeed = 72.0f;

// The ground's movement bonus applies where its attribute has bit 0x10.
bool IsFastGround() {
  const IActionWorld* world = IActionWorld::GetCurrentActionWorld();
  return world != nullptr && (world->GetAttr() & 0x10) != 0;
}

}  // namespace

bool QdActionFSM_Act_Walk::OnEnter(IActionActor* actor, QdAction* action) {
  if (!HasBoth(actor, action, __LINE__)) return false;
  // A rider gets the pet's walk reserved instead, and the rest of the entry is skipped.
  if (actor->IsRidingPet()) {
    actor->ReserveTransitAction("a_rp_walk", action->GetDirection());
    return true;
  }
  if (const QdAction* current = actor->GetAction()) {
    const std::string& id = current->GetID();
    // Only a jump in slot 3 that has met the floor counts as landed. A walk also never replaces
    // one of the four directional walks.
    const bool stillInTheAir = id == "a_jump" && (current->GetCurrentSlot() != 3 || !actor->IsMeetFloor());
    if (stillInTheAir || nativestate::IsOneOf(id, {"a_walk_left", "a_walk_right", "a_walk_up", "a_walk_down"})) {
      action->SetDoNotBroadCast(true);
      return false;
    }
  }
  actor->FindPathNormal(false);
  if (action->GetID() == "a_walk_left") actor->ToLeft(true, true);
  if (action->GetID() == "a_walk_right") actor->ToLeft(false, true);
  return true;
}

bool QdActionFSM_Act_Walk::OnUpdate(IActionActor* actor, QdAction* action, float, float frameTime) {
  if (!HasBoth(actor, action, __LINE__)) return false;
  float base = static_cast<float>(actor->GetAbil(7081));
  float speed = static_cast<float>(actor->GetAbil(7083));
  if (IsFastGround()) {
    base += static_cast<float>(actor->GetAbil(7541));
    speed += static_cast<float>(actor->GetAbil(7543));
  }
  // A positive ability 3403 overrides the walking speed, ground bonus included.
  if (actor->GetAbil(3403) > 0) speed = static_cast<float>(actor->GetAbil(3403));
  if (base == 0.0f) base = speed;
  // The ratio is taken before the two adjustments below, so they change the movement but not the
  // animation. With base 50 and speed 60 the rate is 1.2, and a unit of type 0x1 keeps it while
  // moving at 36.
  const float ratio = base > 0.0f ? speed / base : 0.0f;
  if (actor->GetAnimationInfo("USE_AUTO_ANI_SPEED", 0) != "FALSE") actor->SetAnimSpeed(ratio);
  if (actor->IsUnitType(0x1)) speed *= 0.6f;
  if (ActionSeams::SingleMode()) speed = kSingleModeWalkSpeed;
  if (!actor->Walk(actor->GetDirection(), speed, frameTime, false)) return false;
  if (!actor->IsMeetFloor()) {
    const float rising = actor->GetVelocity().z;
    // Small vertical speeds, up to 2 either way, are tolerated off the floor.
    if (rising < -2.0f || rising > 2.0f) {
      action->SetNextActionName("a_jump");
      action->SetParam(kWalkFallParam, rising < -2.0f ? "fall_down" : "fall_up");
      return false;
    }
  }
  return true;
}

bool QdActionFSM_Act_Walk::OnLeave(IActionActor* actor, QdAction* next, bool) {
  if (!HasBoth(actor, next, __LINE__)) return true;
  const QdAction* current = actor->GetAction();
  if (current == nullptr || next->GetID() != "a_jump") return true;
  const std::string fall = current->GetParam(kWalkFallParam);
  if (fall == "fall_down") {
    next->SetSlot(2);
  } else if (fall == "fall_up" || fall == "null") {
    // "null" means that no fall was noted, as in a jump made on purpose, and starts in slot 1 like
    // a rise.
    next->SetSlot(1);
  }
  return true;
}

bool QdActionFSM_Act_Walk::OnEvent(IActionActor* actor, std::string keyText, int32_t) {
  if (CheckNil(actor == nullptr, __LINE__)) return false;
  nativestate::AttachRunPuff(actor, keyText);
  return true;
}
