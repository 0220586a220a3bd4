/*
 * Turns the events of a running action into camera, screen, interface, trail and sub player
 * reactions. Most handlers get the event as a kind number and ignore the kinds they have no use
 * for. Effects on the client go through SkillServices callbacks, each tested before the call, so
 * an unset one just drops its effect. Counters in the action's numeric store pick the next
 * numbered parameter set, and what an earlier event stored there, such as the camera type or the
 * started trails, decides what kind 2 undoes.
 */
#include "client/script/skill/SkillReactions.h"

#include "client/script/ScriptCall.h"
#include "client/script/action/SkillParamKeys.h"
#include "client/script/skill/SkillCallbacks.h"
#include "client/script/skill/SkillParams.h"
#include "client/script/skill/SkillServices.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/actions/QdAction.h"

namespace skilllib {

namespace {

constexpr const char* kDefaultTrailTexture = "../Data/5_Effect/9_Tex/efx_pctrail.dds";
constexpr int32_t kCameraModeFollow = 1;
constexpr int32_t kCameraModeSkill = 11;

// Null marks a kind that has no quake parameters.
const char* QuakePrefix(int32_t kind) {
  switch (kind) {
    case 1: return "CAST_COMPLETE";
    case 2: return "CLEANUP";
    case 4: return "FIRE_MSG";
    case 5: return "ENTER";
    case 6: return "HIT_MSG";
    case 9:
    case 15: return "CAM_MSG";
    case 13: return "HIT_TARGET";
    default: return nullptr;
  }
}

void Quake(float duration, float factor, int32_t type, float frequency, int32_t count) {
  if (SkillServices::Get().quakeCamera) SkillServices::Get().quakeCamera(duration, factor, type, frequency, count);
}

// The counter key plus one, stored back.
int32_t NextCount(QdAction* action, int32_t key) {
  const int32_t n = skillparam::GetInt(action, key) + 1;
  skillparam::SetInt(action, key, n);
  return n;
}

// Camera types of "c_cam": 1 and 10 for every actor, 10001 and 10010 for
// one under local control only.
bool CameraTypeActs(const IActionActor& actor, int32_t type) {
  if (type == 1 || type == 10) return true;
  return (type == 10001 || type == 10010) && actor.IsUnderMyControl();
}

}  // namespace

bool SkillFunc_QuakeCamera(QdAction* action, int32_t kind) {
  const char* prefix = QuakePrefix(kind);
  if (action == nullptr || prefix == nullptr) return false;
  std::string suffix;
  // Only kind 9 numbers its parameters: its second event reads CAM_MSG_QUAKE_CAMERA_DURATION_2,
  // while kind 15 reads CAM_MSG_QUAKE_CAMERA_DURATION and leaves the counter alone.
  if (kind == 9) suffix = "_" + std::to_string(NextCount(action, skillparam::CAM_EVENT_COUNT));
  const std::string base = std::string(prefix) + "_QUAKE_CAMERA_";
  const float duration = Float(action, base + "DURATION" + suffix);
  const float factor = Float(action, base + "FACTOR" + suffix);
  if (duration <= 0.0f || factor == 0.0f) {
    // Absent parameters read as 0 and land here. The two camera kinds still shake with fixed
    // default values; the other kinds report that nothing happened.
    if (kind != 9 && kind != 15) return false;
    Quake(0.5f, 1.0f, 0, 0.0f, 0);
    return true;
  }
  Quake(duration, factor, Int(action, base + "TYPE" + suffix), Float(action, base + "FREQ" + suffix),
        Int(action, base + "COUNT" + suffix));
  return true;
}

// True means that a restore was asked for, even when no restoreCameraPos callback is set. Kinds 4
// and 6 share one parameter, kind 14 has its own.
bool RestoreCameraZoom(IActionActor* actor, QdAction* action, int32_t kind) {
  if (actor == nullptr || action == nullptr || !actor->IsMyActor() || !SkillServices::WorldLoaded()) return false;
  bool restore = false;
  if (kind == 4 || kind == 6) restore = IsTrue(action, "CAMERA_ZOOM_RESTORE_WHEN_HIT_MSG");
  if (kind == 14) restore = IsTrue(action, "CAMERA_ZOOM_RESTORE_WHEN_ON_CLEANUP_CANCEL_COMBO");
  if (!restore) return false;
  if (SkillServices::Get().restoreCameraPos) SkillServices::Get().restoreCameraPos();
  return true;
}

// Kind 12 switches the camera and stores the type; kind 2 reads the stored type to decide whether
// the camera is to be given back.
void ProcessCCamMsg(IActionActor* actor, QdAction* action, int32_t kind) {
  if (actor == nullptr || action == nullptr || !SkillServices::WorldLoaded()) return;
  SkillServices& services = SkillServices::Get();
  if (kind == 12) {
    const int32_t n = NextCount(action, skillparam::CCAM_EVENT_COUNT);
    const int32_t type = Int(action, Indexed("C_CAM_MSG_TYPE_", n));
    // The event is already counted, but the stored type stays as it was, so an ignored event does
    // not change what kind 2 will do.
    if (!CameraTypeActs(*actor, type)) return;
    skillparam::SetInt(action, skillparam::CCAM_TYPE, type);
    if (type == 1 || type == 10001) {
      if (services.setCameraMode) services.setCameraMode(kCameraModeSkill, actor);
    } else if (services.setCameraModeByObjectName) {
      services.setCameraModeByObjectName(actor, Text(action, Indexed("C_CAM_MSG_CAMERA_NAME_", n)));
    }
    return;
  }
  if (kind != 2 || !CameraTypeActs(*actor, skillparam::GetInt(action, skillparam::CCAM_TYPE))) return;
  if (skillparam::GetInt(action, skillparam::CCAM_KEEP) > 0) return;
  // A mode of 1 or lower is left alone; a higher one, such as the 11 set above, goes back to 1.
  if (services.cameraMode && services.cameraMode() > kCameraModeFollow && services.setCameraMode) {
    services.setCameraMode(kCameraModeFollow, actor);
  }
}

void ProcessWorldFocusFilter(IActionActor* actor, QdAction* action, int32_t kind) {
  if (actor == nullptr || action == nullptr || !SkillServices::WorldLoaded()) return;
  if (kind != skillparam::GetInt(action, skillparam::WORLD_FOCUS_EVENT)) return;
  const int32_t target = skillparam::GetInt(action, skillparam::WORLD_FOCUS_TARGET);
  // Target 2 shows the filter whoever acts, target 1 only for an actor under local control, and
  // other values do not show it.
  if (!(target == 2 || (target == 1 && actor->IsUnderMyControl()))) return;
  SkillServices& services = SkillServices::Get();
  if (!services.showWorldFocusFilter) return;
  services.showWorldFocusFilter(skillparam::GetInt(action, skillparam::WORLD_FOCUS_COLOR),
                                skillparam::GetFloat(action, skillparam::WORLD_FOCUS_START_ALPHA),
                                skillparam::GetFloat(action, skillparam::WORLD_FOCUS_END_ALPHA),
                                skillparam::GetFloat(action, skillparam::WORLD_FOCUS_TOTAL_TIME),
                                skillparam::GetInt(action, skillparam::WORLD_FOCUS_KEEP) == 0, true, false);
}

bool ProcessMsgAlpha(IActionActor* actor, QdAction* action) {
  if (actor == nullptr || action == nullptr) return false;
  const int32_t n = NextCount(action, skillparam::ALPHA_EVENT_COUNT);
  actor->SetTargetAlpha(Float(action, Indexed("MSG_ALPHA_START_", n)), Float(action, Indexed("MSG_ALPHA_END_", n)),
                        Float(action, Indexed("MSG_ALPHA_TIME_", n)), false);
  return true;
}

void ProcessDrawActorFilter(IActionActor* actor, QdAction* action, int32_t kind) {
  if (actor == nullptr || action == nullptr || !SkillServices::WorldLoaded()) return;
  SkillServices& services = SkillServices::Get();
  if (kind == 5 && skillparam::GetInt(action, skillparam::DRAW_ACTOR_FILTER) > 0 && actor->IsMyActor() &&
      services.addDrawnActor) {
    services.addDrawnActor(actor->GetPilotGuid());
    if (const IActionActor* sub = actor->GetSubPlayer()) services.addDrawnActor(sub->GetPilotGuid());
    // The action's target list is filled just to collect the targets' ids and is emptied again
    // afterwards.
    action->CreateActionTargetList(actor, action, true, false);
    for (const QdActionTargetInfo& entry : action->GetTargetList().GetTargets()) services.addDrawnActor(entry.kTarget);
    action->ClearTargetList();
  } else if (kind == 2 && skillparam::GetInt(action, skillparam::CLEAR_DRAW_ACTOR_FILTER) > 0 &&
             services.clearDrawnActors) {
    services.clearDrawnActors();
  }
}

void ProcessUIMsg(IActionActor* actor, QdAction* action, int32_t kind) {
  if (actor == nullptr || action == nullptr || kind != 16 || !actor->IsUnderMyControl()) return;
  // Counted after the checks, so n numbers just the kind 16 events that arrive while the actor is
  // under local control.
  const int32_t n = NextCount(action, skillparam::UI_EVENT_COUNT);
  SkillServices& services = SkillServices::Get();
  switch (Int(action, Indexed("UI_CONTROL_TYPE_WHEN_UI_MSG", n))) {
    case 1:
      if (services.closeAllUI) services.closeAllUI(false);
      break;
    case 2:
      // By name, with no arguments: nothing of the pack runs as code here.
      CallScript("UI_DefaultActivate");
      break;
    case 3:
      if (services.callWindow) services.callWindow(Text(action, Indexed("UI_CONTROL_CALL_ID_WHEN_UI_MSG", n)));
      break;
    default:
      break;
  }
}

// Kind 7 starts the trails listed for the current animation slot and records their types as bits
// in TRAILS_STARTED; kind 2 ends the recorded ones. Starting from 0, types 1 and 3 leave 2 + 8 =
// 10 in the store.
void SkillFunc_ProcessTrail(IActionActor* actor, QdAction* action, int32_t kind) {
  if (actor == nullptr || action == nullptr || skillparam::GetInt(action, skillparam::USE_TRAIL) <= 0) return;
  SkillServices& services = SkillServices::Get();
  if (kind == 7) {
    const int32_t slot = static_cast<int32_t>(action->GetCurrentSlot());
    const int32_t count = Int(action, Indexed("TRAIL_CNT_WHEN_ANI_SLOT", slot));
    for (int32_t i = 1; i <= count; ++i) {
      const int32_t type = Int(action, Indexed("TRAIL_TYPE_WHEN_ANI_SLOT", slot, "_", i));
      // A type outside 1 to 5 ends the whole list, not just this entry; trails started before it
      // keep their bits and are still ended at kind 2.
      if (type < 1 || type > 5) return;
      std::string texture = Text(action, Indexed("TRAIL_PATH_WHEN_ANI_SLOT", slot, "_", i));
      if (texture.empty()) texture = kDefaultTrailTexture;
      if (services.startTrail) {
        services.startTrail(actor, type - 1, texture,
                            Milliseconds(Float(action, Indexed("TRAIL_TOTAL_TIME_WHEN_ANI_SLOT", slot, "_", i))),
                            Milliseconds(Float(action, Indexed("TRAIL_BRIGHT_TIME_WHEN_ANI_SLOT", slot, "_", i))));
      }
      skillparam::SetInt(action, skillparam::TRAILS_STARTED,
                         skillparam::GetInt(action, skillparam::TRAILS_STARTED) | (1 << type));
    }
  } else if (kind == 2) {
    const int32_t started = skillparam::GetInt(action, skillparam::TRAILS_STARTED);
    for (int32_t type = 1; type <= 5; ++type) {
      // A type started in several slots has a single bit and so is ended once. The callbacks count
      // types from 0, hence the minus 1.
      if ((started & (1 << type)) != 0 && services.endTrail) services.endTrail(actor, type - 1);
    }
  }
}

// Works through the action's orders one entry per call. ORDER_ACTION_COUNT is the index of the
// next entry, from 0, and that entry waits until an event of its kind arrives, so later entries
// cannot overtake it.
void ProcessOrderAction(IActionActor* actor, QdAction* action, int32_t kind) {
  if (actor == nullptr || action == nullptr) return;
  const int32_t n = skillparam::GetInt(action, skillparam::ORDER_ACTION_COUNT);
  if (n < 0 || n >= skillparam::MAX_LIST_ENTRIES) return;
  if (kind != skillparam::GetInt(action, skillparam::ListKey(skillparam::ORDER_ACTION_EVENT, n))) return;
  // Moved on before the remaining checks, so an entry that is refused below is used up and not
  // tried again.
  skillparam::SetInt(action, skillparam::ORDER_ACTION_COUNT, n + 1);
  const std::string name = skillparam::GetText(action, skillparam::ListKey(skillparam::ORDER_ACTION_NAME, n));
  IActionActor* sub = actor->GetSubPlayer();
  if (skillparam::GetInt(action, skillparam::ListKey(skillparam::ORDER_ACTION_TO_SC, n)) != 1 || sub == nullptr) return;
  const std::string pattern = "ORDER_ACTION_ALLOW_TARGET_ACTION_NAME_#IDX#_#COUNT#";
  // Without a first name the order is allowed whatever the sub player is doing. Otherwise entry 0
  // tries the names ending in 0_1, 0_2 and so on, until one equals the action being played; an
  // empty name ends the list and refuses the order.
  bool allowed = Text(action, WithPlaceholders(pattern, n, 1)).empty();
  for (int32_t c = 1; !allowed && c <= 100; ++c) {
    const std::string listed = Text(action, WithPlaceholders(pattern, n, c));
    if (listed.empty()) return;
    const QdAction* current = sub->GetAction();
    std::string playing;
    if (current == nullptr || !current->GetActionName(playing)) return;
    allowed = playing == listed;
  }
  if (allowed) TryMustChangeActorAction(sub, name);
}

}  // namespace skilllib
