/*
 * Routes skill events by kind to the effect, sound, camera, projectile and message handlers.
 * ProcessEtc checks the pointers and the nesting depth, then Dispatch runs the row of that kind,
 * or LastRow for kinds without one. Kinds 100 to 200 first run ProcessAniSlotParams, which raises
 * event 7 through ProcessEtc again, so the two functions nest and the shared depth counter bounds
 * them.
 */
#include "client/script/skill/SkillDispatch.h"

#include "client/script/skill/SkillActors.h"
#include "client/script/skill/SkillChecks.h"
#include "client/script/skill/SkillEffects.h"
#include "client/script/skill/SkillHits.h"
#include "client/script/skill/SkillParams.h"
#include "client/script/skill/SkillProjectiles.h"
#include "client/script/skill/SkillReactions.h"
#include "client/script/skill/SkillServices.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/actions/IActionPilot.h"
#include "client/world/actions/IPilotRegistry.h"
#include "client/world/actions/QdAction.h"

namespace skilllib {

namespace {

// Slot-start events deeper than this would recurse through the dispatcher
// again; a pack's slot steps can never make it loop.
constexpr int32_t kMaxDispatchDepth = 8;
// One counter for all actors and actions: it measures the current chain of nested calls, not the
// events of one skill.
int32_t g_iDispatchDepth = 0;

// A sub-player whose owner is the local player.
bool IsMySubPlayer(const IActionActor& actor) {
  if (!actor.IsUnitType(kUnitSubPlayer)) return false;
  const IActionActor* owner = actor.GetCallerActor();
  return owner != nullptr && owner->IsMyActor();
}

// Calls its handlers for whatever kind arrives; ProcessEventEffect and ProcessDecoActor, for
// instance, compare the kind themselves and do nothing when it is not theirs.
void LastRow(IActionActor* actor, QdAction* action, int32_t kind) {
  SkillFunc_QuakeCamera(action, kind);
  ProcessEventEffect(actor, action, kind);
  ProcessEventSound(actor, action, kind);
  ProcessDecoActor(actor, action, kind);
  SkillFunc_ProcessTrail(actor, action, kind);
  ProcessOrderAction(actor, action, kind);
  ProcessWorldFocusFilter(actor, action, kind);
  ProcessDrawActorFilter(actor, action, kind);
  ProcessCCamMsg(actor, action, kind);
}

void Dispatch(IActionActor* actor, QdAction* action, int32_t kind) {
  // Kind 103 starts slot 3. It has no case below, so LastRow runs with 103 after the slot steps.
  if (kind >= 100 && kind <= 200) ProcessAniSlotParams(actor, action, kind - 100);
  switch (kind) {
    case 4:
      ProcessEventSound(actor, action, kind);
      ProcessEventEffect(actor, action, kind);
      ProcessFireProjectile(actor, action);
      RestoreCameraZoom(actor, action, kind);
      return;
    case 6:
      ProcessEventSound(actor, action, kind);
      ProcessEventEffect(actor, action, kind);
      SkillFunc_ProcessHitMsg(actor, action);
      RestoreCameraZoom(actor, action, kind);
      return;
    case 9:
      SkillFunc_QuakeCamera(action, kind);
      return;
    case 10:
      ProcessEffPosMsg(actor, action);
      return;
    case 11:
      ProcessMsgAlpha(actor, action);
      return;
    case 12:
      ProcessCCamMsg(actor, action, kind);
      return;
    case 13:
      if (!actor->IsMyActor()) return;
      SkillFunc_QuakeCamera(action, kind);
      ProcessWorldFocusFilter(actor, action, kind);
      return;
    case 15:
      // The camera shakes only for the local player's own actor or sub-player, not for other
      // characters' skills.
      if (actor->IsMyActor() || IsMySubPlayer(*actor)) SkillFunc_QuakeCamera(action, kind);
      return;
    case 16:
      ProcessUIMsg(actor, action, kind);
      LastRow(actor, action, kind);
      return;
    default:
      LastRow(actor, action, kind);
      return;
  }
}

}  // namespace

void ProcessEtc(IActionActor* actor, QdAction* action, int32_t kind) {
  if (actor == nullptr || action == nullptr || g_iDispatchDepth >= kMaxDispatchDepth) return;
  // Must be paired with the decrement: a return between them would leave the count raised, and
  // after eight such events every later one would be dropped.
  ++g_iDispatchDepth;
  Dispatch(actor, action, kind);
  --g_iDispatchDepth;
}

void ProcessAniSlotParams(IActionActor* actor, QdAction* action, int32_t slot) {
  if (actor == nullptr || action == nullptr) return;
  ProcessAniSlotEffect(actor, action, slot);
  // Event 7 ends in LastRow and starts no slot steps itself. At the depth limit it is dropped, but
  // the steps below still run.
  ProcessEtc(actor, action, 7);
  const std::string sound = Text(action, Indexed("SOUND_WHEN_ANI_SLOT", slot));
  if (!sound.empty() && SkillServices::Get().playSoundAt) SkillServices::Get().playSoundAt(sound, actor->GetPos());
  const std::string hide = Text(action, Indexed("HIDE_WEAPON_WHEN_ANI_SLOT", slot));
  // Only the exact texts TRUE and FALSE act; anything else leaves the weapon's visibility as it
  // is.
  if (hide == "TRUE") SetHideWeapon(actor, action, true);
  if (hide == "FALSE") SetHideWeapon(actor, action, false);
  if (IsTrue(action, Indexed("CHANGE_WEAPON_XML_WHEN_ANI_SLOT", slot))) {
    const std::string path = Text(action, Indexed("CHANGE_WEAPON_XML_ANI_SLOT", slot));
    // Leaves the whole function, so a restore set for the same slot is skipped as well.
    if (path.empty()) return;
    if (SkillServices::Get().changeItemModel) SkillServices::Get().changeItemModel(actor, kItemModelPart, path);
  }
  if (IsTrue(action, Indexed("RESTORE_WEAPON_WHEN_ANI_SLOT", slot)) && SkillServices::Get().restoreItemModel) {
    SkillServices::Get().restoreItemModel(actor, kItemModelPart);
  }
}

}  // namespace skilllib
