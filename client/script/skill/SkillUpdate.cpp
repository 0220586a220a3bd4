// The per-frame update of a skill action: its slots one after another with
// their start steps, steering, the combo hand-over, spin and movement.
#include <cmath>
#include <string>

#include "client/script/action/SkillParamKeys.h"
#include "client/script/skill/SkillCallbacks.h"
#include "client/script/skill/SkillChecks.h"
#include "client/script/skill/SkillDispatch.h"
#include "client/script/skill/SkillMovement.h"
#include "client/script/skill/SkillRotation.h"
#include "client/script/skill/SkillServices.h"
#include "client/world/actions/ActionSeams.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/actions/IActionWorld.h"
#include "client/world/actions/QdAction.h"

namespace skilllib {

namespace {

// Seconds that must pass between two broadcasts of the steering direction.
constexpr float kDirectionBroadcastGap = 0.02f;

struct SSteeringKey {
  uint32_t key;
  uint8_t bit;
};
// The bits are distinct powers of two, so held keys combine by OR: 1121 together with 1124 gives 4
// | 2 = 6.
const SSteeringKey kSteeringKeys[] = {{1121, 4}, {1126, 8}, {1123, 1}, {1124, 2}};

// Runs a slot's start step once: it goes ahead only while the stored due number equals the current
// slot, then moves the number to slot + 1, so later frames in that slot return early.
void RunSlotStart(IActionActor* actor, QdAction* action) {
  const int32_t slot = static_cast<int32_t>(action->GetCurrentSlot());
  const std::string* due = action->FindParam(skillparam::SLOT_START_DUE);
  // Never written reads as -1, which no slot equals.
  if (due == nullptr || *due == "null" || skillparam::GetInt(action, skillparam::SLOT_START_DUE) != slot) return;
  skillparam::SetInt(action, skillparam::SLOT_START_DUE, slot + 1);
  // Rewritten at each slot start, so one slot's floor wait does not carry over to the next.
  skillparam::SetInt(action, skillparam::SLOT_WAITS_FOR_FLOOR,
                     skillparam::GetInt(action, skillparam::SlotMeetFloorKey(slot)) >= 1 ? 1 : 0);
  if (skillparam::GetInt(action, skillparam::SEE_FRONT) != 0 && SkillServices::Get().seeFront) {
    SkillServices::Get().seeFront(actor, true);
  }
  // Slot starts use event kinds from 100 up, the numbers OrderEventKind gives: slot 1 is 101, as
  // is "ANI_SLOT1".
  ProcessEtc(actor, action, 100 + slot);
}

// The end of the slot's animation: play it again, wait for the floor or go
// on; false when no slot is left.
bool EndOfSlot(IActionActor* actor, QdAction* action) {
  const int32_t flags = GetAniSlotFlowFlags(actor, action);
  // The repeat bit is tested first, so flags 2 | 4 use up the repeats before the floor wait holds
  // the slot.
  if ((flags & 4) != 0) {
    RepeatAniSlot(flags, actor, action);
    return true;
  }
  // Only the floor wait is left: stay in the finished slot and ask again next frame.
  if (flags == 2) return true;
  if (action->GetCurrentSlot() + 1 < action->GetSlotCount()) {
    actor->PlayNext();
    return true;
  }
  // With this marker set, later updates return false before they touch a slot or move the actor.
  skillparam::SetText(action, skillparam::END_MARKER, "end");
  return false;
}

void MoveByInputKeys(IActionActor* actor, QdAction* action) {
  IActionWorld* world = IActionWorld::GetCurrentActionWorld();
  if (world == nullptr || actor->GetAbil(400) != 0) return;
  uint8_t bits = 0;
  for (const SSteeringKey& entry : kSteeringKeys) {
    if (ActionSeams::BoundKeyDown(entry.key)) bits |= entry.bit;
  }
  SkillServices& services = SkillServices::Get();
  if (bits == 0 || !services.directionVector) return;
  actor->SetMovingDelta(services.directionVector(actor, bits) * static_cast<float>(actor->GetAbil(7081)));
  const float now = world->GetAccumTime();
  // Movement is set every frame, but the broadcast is throttled: after one at 1.00 s, a frame at
  // 1.015 sends nothing and one at 1.03 sends again.
  if (now - skillparam::GetFloat(action, skillparam::DIRECTION_BROADCAST_TIME) > kDirectionBroadcastGap) {
    if (services.broadcastMoveDirection) services.broadcastMoveDirection(bits);
    skillparam::SetFloat(action, skillparam::DIRECTION_BROADCAST_TIME, now);
  }
}

}  // namespace

bool SkillFunc_OnUpdate(IActionActor* caster, QdAction* action, float accumTime, float frameTime) {
  // A combo chain of the sub-player hands it the rest of the frame.
  IActionActor* actor = caster;
  if (actor == nullptr || action == nullptr) return false;
  if (const std::string* marker = action->FindParam(skillparam::END_MARKER); marker != nullptr && *marker == "end") {
    return false;
  }
  ApplyAniSpeedFactor(actor, action);
  RunSlotStart(actor, action);
  SkillServices& services = SkillServices::Get();
  if (actor->IsMyActor()) {
    if (skillparam::GetInt(action, skillparam::USE_MOVE_CONTROL) != 0) MoveByInputKeys(actor, action);
    // The last argument is false while the slot plays and true once its animation is done. A true
    // answer ends this update before any slot change, spin or movement.
    if (services.comboUpdate && services.comboUpdate(actor, action, false)) return false;
  }
  if (actor->IsAnimationDone()) {
    if (actor->IsMyActor() && services.comboUpdate && services.comboUpdate(actor, action, true)) return false;
    if (!EndOfSlot(actor, action)) return false;
  }
  const float spin = skillparam::GetFloat(action, skillparam::SPIN_DEG_PER_SEC);
  // Degrees per second times seconds, in radians: 90 over 0.02 s is 1.8 degrees, about 0.0314. The
  // isfinite test keeps a NaN or overflowed turn out of the actor's rotation.
  const float turn = spin * frameTime * kDegreesToRadians;
  if (spin != 0.0f && std::isfinite(turn)) actor->IncRotate(turn);
  UpdateSkillMove(actor, action, accumTime, frameTime);
  return true;
}

}  // namespace skilllib
