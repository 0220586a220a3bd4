/*
 * Spins an actor upwards while it strikes targets around its starting place, then fades it out.
 * OnEnter stores the time, the position and the number of searches allowed, which the other
 * callbacks read back from the action. The timer, started only where the actor is under this
 * client's control, searches for targets and broadcasts them. OnTargetListModified applies the
 * hits; in single mode the timer calls it directly. Clean-up removes the skill actor.
 */
#include "client/world/actions/QdActionFSM_Skill_Bro_Spin_Fire.h"

#include "client/world/actions/ActionSeams.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/actions/NativeStateHelpers.h"
#include "client/world/actions/QdAction.h"
#include "client/world/actions/RushingSkillSteps.h"
#include "client/world/actions/SkillFuncSeams.h"
#include "client/world/objects/IWorld.h"
#include "rules/skills/EffectDamageRules.h"

namespace {

// Parameters of the spinning skill.
enum ESpinParam : int32_t {
  SPIN_ENTER_TIME = 0,
  SPIN_ENTER_TIME_TOO = 1,
  SPIN_FADING = 9,
  SPIN_SEARCHES = 10,
  SPIN_SEARCHES_ALLOWED = 11,
  SPIN_POSITION = 13,
};
constexpr int32_t kSpinParticleSlot = 581;
constexpr float kSpinDegreesPerSecond = 1440.0f;
constexpr float kRadiansPerDegree = 0.017453289f;

}  // namespace

bool QdActionFSM_Skill_Bro_Spin_Fire::OnEnter(IActionActor* actor, QdAction* action) {
  if (!HasBoth(actor, action, __LINE__) || IWorld::GetCurrent() == nullptr) return false;
  if (actor->IsUnderMyControl()) action->StartTimer(1.5f, 0.3f, 0);
  action->SetParamInt(SPIN_SEARCHES, 0);
  const int32_t allowed = action->GetSkillAbil(2089);
  // A skill without ability 2089 gets four searches.
  action->SetParamInt(SPIN_SEARCHES_ALLOWED, allowed != 0 ? allowed : 4);
  action->SetDoNotBroadCast(true);
  const float now = nativestate::WorldTime();
  // OnUpdate subtracts this from its accumTime, so both must run on the same clock.
  action->SetParamFloat(SPIN_ENTER_TIME, now);
  action->SetParamFloat(SPIN_ENTER_TIME_TOO, now);
  // Kept because the actor rises during the skill, while the search stays at the place where it
  // began.
  rushingskill::SetParamPoint(action, SPIN_POSITION, actor->GetPos());
  actor->PlayCurrentSlot(false);
  action->SetParamInt(SPIN_FADING, 0);
  actor->StopJump();
  actor->FreeMove(true);
  actor->AttachParticleToPoint(kSpinParticleSlot, actor->GetNodeTranslate("char_root"), "ef_Bro_Spin_char_root");
  const std::string sound = action->GetScriptParam("FIRE_SOUND_ID");
  // The sound is optional and is attached only when the script names one.
  if (!sound.empty()) actor->AttachSound(2783, sound, 0.0f, 80.0f, 100.0f);
  return true;
}

bool QdActionFSM_Skill_Bro_Spin_Fire::OnUpdate(IActionActor* actor, QdAction* action, float accumTime,
                                               float frameTime) {
  if (!HasBoth(actor, action, __LINE__)) return false;
  actor->SetMovingDelta(NiPoint3(0.0f, 0.0f, 12.0f));
  // 1440 degrees a second is four full turns; a frame of 0.05 seconds turns the actor by 72
  // degrees, passed on in radians.
  actor->IncRotate(frameTime * kSpinDegreesPerSecond * kRadiansPerDegree);
  // The flag lets the fade start only once; without it each later update would restart it from the
  // current alpha.
  if (accumTime - action->GetParamFloat(SPIN_ENTER_TIME) > 1.0f && action->GetParamInt(SPIN_FADING) == 0) {
    actor->SetTargetAlpha(actor->GetAlpha(), 0.0f, 0.7f, false);
    action->SetParamInt(SPIN_FADING, 1);
    actor->DetachFrom(kSpinParticleSlot, true);
  }
  return true;
}

bool QdActionFSM_Skill_Bro_Spin_Fire::OnTimer(IActionActor* actor, QdAction* action, float, int32_t) {
  if (!HasBoth(actor, action, __LINE__)) return false;
  const int32_t searches = action->GetParamInt(SPIN_SEARCHES);
  // With four searches allowed and the count starting at 0, the timer searches at counts 0 to 3
  // and returns false at 4.
  if (searches == action->GetParamInt(SPIN_SEARCHES_ALLOWED)) return false;
  action->CreateActionTargetList(actor, nullptr, false, false);
  if (ActionSeams::SingleMode()) {
    // Single mode applies the hits here directly instead of broadcasting the list.
    OnTargetListModified(actor, action, false);
    return true;
  }
  // An empty list is not broadcast, but the search still counts. A sent list is cleared so that
  // its targets are not carried into the next search.
  if (!action->GetTargetList().empty()) {
    action->BroadCastTargetListModify(actor->GetPilot(), false);
    action->ClearTargetList();
  }
  action->SetParamInt(SPIN_SEARCHES, searches + 1);
  return true;
}

int32_t QdActionFSM_Skill_Bro_Spin_Fire::OnFindTarget(IActionActor* actor, QdAction* action,
                                                      QdActionTargetList* list) {
  if (!HasBoth(actor, action, __LINE__) || list == nullptr) return 0;
  // The search begins 30 below the stored position and points straight up, so targets standing
  // somewhat lower than the actor's entry point can be reached too.
  const NiPoint3 start = rushingskill::GetParamPoint(action, SPIN_POSITION) - NiPoint3(0.0f, 0.0f, 30.0f);
  const CSkillDef* skill = action->GetSkillDef();
  // The skill's heal value serves as the range here. It is doubled for the search, so 50 gives
  // 100; without a unit or skill it is 0.
  const float range = actor->GetUnit() != nullptr && skill != nullptr
                          ? static_cast<float>(CS_GetHealValue(actor->GetUnit(), skill))
                          : 0.0f;
  return QdAction::FindTargets(action->GetActionNo(), QdAction::FIND_BAR, start, NiPoint3(0.0f, 0.0f, 1.0f), 400.0f,
                               range * 2.0f, 0.0f, list, 0, true, list, nullptr, false);
}

void QdActionFSM_Skill_Bro_Spin_Fire::OnTargetListModified(IActionActor* actor, QdAction* action, bool flag) {
  // Hits are applied only when the flag is false.
  if (flag || !HasBoth(actor, action, __LINE__)) return;
  // The default hit function may be unset and is then skipped; the effects of the target list are
  // applied either way.
  if (SkillFuncSeams::Get().defaultHitOneTime) SkillFuncSeams::Get().defaultHitOneTime(actor, action, false);
  action->GetTargetList().ApplyActionEffects(false, false, 0.0f, false);
}

bool QdActionFSM_Skill_Bro_Spin_Fire::OnLeave(IActionActor* actor, QdAction* next, bool) {
  if (!HasBoth(actor, next, __LINE__)) return true;
  // Needed as well as the detach in OnUpdate, because the action can be left before the fade
  // begins.
  actor->DetachFrom(kSpinParticleSlot, true);
  return true;
}

bool QdActionFSM_Skill_Bro_Spin_Fire::OnCleanUp(IActionActor* actor, QdAction* action) {
  if (!HasBoth(actor, action, __LINE__)) return true;
  rushingskill::RemoveSkillActor(actor);
  return true;
}
