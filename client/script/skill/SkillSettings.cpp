/*
 * Reads a skill action's settings by their text keys and writes the accepted values into the
 * action's store under skillparam keys. The readers do not call one another; what they share is
 * that store. Several stop at the first setting that is missing or out of range, so the values
 * read before it stay stored and those after it are not written. Others act at once instead,
 * changing the actor or the action directly or through the SkillServices hooks.
 */
#include "client/script/skill/SkillSettings.h"

#include <algorithm>
#include <cstring>

#include "client/script/action/SkillParamKeys.h"
#include "client/script/action/lwActionMethods.h"
#include "client/script/skill/SkillParams.h"
#include "client/script/skill/SkillRotation.h"
#include "client/script/skill/SkillServices.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/actions/QdAction.h"
#include "rules/skills/CSkillDef.h"
#include "rules/skills/TextFunctions.h"
#include "rules/units/CUnit.h"

namespace skilllib {

namespace {

// These caps bound the keys a long list can reach: names use firstKey to firstKey + 99, orders the
// indexes 0 to 9.
constexpr int32_t kMaxSettingNames = 100;
constexpr int32_t kMaxOrders = 10;

// Names "prefix" + 1, 2, ... into text keys first + 0, 1, ... until one is
// empty; with an effect prefix also the entries' effect numbers.
void ReadNames(QdAction* action, const char* prefix, int32_t firstKey, const char* effectPrefix) {
  // Numbering must have no gap: with names 1 and 3 but no 2, the loop ends at 2 and name 3 is
  // never read.
  for (int32_t n = 1; n <= kMaxSettingNames; ++n) {
    const std::string name = Text(action, Indexed(prefix, n));
    if (name.empty()) return;
    skillparam::SetText(action, firstKey + n - 1, name.c_str());
    if (effectPrefix == nullptr) continue;
    const int32_t effect = Int(action, Indexed(effectPrefix, n));
    // The effect shares its index with the name: name 3 and its effect both go to offset 2. An
    // effect of 0 writes nothing, but the name still counts.
    if (effect != 0) skillparam::SetInt(action, skillparam::CANCEL_ACTION_EFFECT_NO + n - 1, effect);
  }
}

}  // namespace

// A type outside 1 to 4 stores nothing at all. Types 1 and 4 store the type alone; 2 and 3 also
// bring the list of names and effects.
void InitCancelType(QdAction* action) {
  if (action == nullptr) return;
  const int32_t type = Int(action, "CANCEL_TYPE");
  if (type < 1 || type > 4) return;
  skillparam::SetInt(action, skillparam::CANCEL_TYPE, type);
  if (type == 2 || type == 3) {
    ReadNames(action, "CANCEL_ACTION_NAME", skillparam::CANCEL_ACTION_NAME, "CANCEL_ACTION_EFFECT_NO");
  }
}

void InitTransitCheck(QdAction* action) {
  if (action == nullptr) return;
  const int32_t type = Int(action, "TRANSIT_CHECK_TYPE");
  if (type < 1 || type > 2) return;
  skillparam::SetInt(action, skillparam::TRANSIT_CHECK_TYPE, type);
  ReadNames(action, "TRANSIT_CHECK_PREV_ACTION_NAME", skillparam::TRANSIT_CHECK_PREV_ACTION_NAME, nullptr);
}

// The reads form a chain of class, event and action name. A class without an event leaves just the
// class stored, so a stored class does not prove that the rest is there.
void InitDecoActor(IActionActor* actor, QdAction* action) {
  if (actor == nullptr || action == nullptr) return;
  const int32_t classNo = Int(action, "DECO_ACTOR_CLASS_NO");
  if (classNo <= 0) return;
  skillparam::SetInt(action, skillparam::DECO_ACTOR_CLASS, classNo);
  const int32_t when = Int(action, "DECO_ACTOR_ACTIONTIME");
  if (when <= 0) return;
  skillparam::SetInt(action, skillparam::DECO_ACTOR_EVENT, when);
  const std::string name = Text(action, "DECO_ACTOR_ACTION_NAME");
  if (name.empty()) return;
  skillparam::SetText(action, skillparam::DECO_ACTOR_ACTION, name.c_str());
  const float horizontal = Float(action, "DECO_ACTOR_POS_DIST_DIR_ROTATE_HORIZ_DEG");
  const float vertical = Float(action, "DECO_ACTOR_POS_DIST_DIR_ROTATE_VERT_DEG");
  // With both angles 0 the offset is not written and the distance is not even read. For a looking
  // direction of (1, 0, 0), a horizontal turn of 180 and a distance of 50, the offset is about
  // (-50, 0, 0).
  if (horizontal != 0.0f || vertical != 0.0f) {
    const NiPoint3 turned = TurnHorizontalThenVertical(actor->GetLookingDir(), horizontal, vertical);
    skillparam::SetPoint(action, skillparam::DECO_ACTOR_OFFSET, turned * Float(action, "DECO_ACTOR_DIST"));
  }
  skillparam::SetInt(action, skillparam::DECO_ACTOR_TYPE, Int(action, "DECO_ACTOR_TYPE"));
}

// Event, target and total time must each be above 0 to go on. Colour, alphas and the keep flag are
// copied unchecked, since 0 is a usable value for them.
void InitWorldFocusFilter(QdAction* action) {
  if (action == nullptr) return;
  const int32_t when = Int(action, "WFF_COLOR_ALPHA_ACTION_TIME");
  if (when <= 0) return;
  skillparam::SetInt(action, skillparam::WORLD_FOCUS_EVENT, when);
  const int32_t target = Int(action, "WFF_COLOR_ALPHA_TARGET");
  if (target <= 0) return;
  skillparam::SetInt(action, skillparam::WORLD_FOCUS_TARGET, target);
  const float total = Float(action, "WFF_COLOR_ALPHA_TOTAL");
  if (total <= 0.0f) return;
  skillparam::SetFloat(action, skillparam::WORLD_FOCUS_TOTAL_TIME, total);
  skillparam::SetInt(action, skillparam::WORLD_FOCUS_COLOR, Int(action, "WFF_COLOR_ALPHA_COLOR"));
  skillparam::SetFloat(action, skillparam::WORLD_FOCUS_START_ALPHA, Float(action, "WFF_COLOR_ALPHA_START"));
  skillparam::SetFloat(action, skillparam::WORLD_FOCUS_END_ALPHA, Float(action, "WFF_COLOR_ALPHA_END"));
  skillparam::SetInt(action, skillparam::WORLD_FOCUS_KEEP, Int(action, "WFF_COLOR_ALPHA_KEEP"));
}

// The text must not be null, as strcmp reads it at once. The fixed words are compared whole and
// with case.
int32_t OrderEventKind(const char* timeText) {
  if (std::strcmp(timeText, "ENTER") == 0) return 5;
  if (std::strcmp(timeText, "MSG_SC_START") == 0) return 8;
  if (std::strcmp(timeText, "CLEANUP") == 0) return 2;
  // Slot events start at 100 to stay apart from the small kinds above: "ANI_SLOT3" gives 100 + 3 =
  // 103.
  const char* slot = std::strstr(timeText, "ANI_SLOT");
  // The slot number starts at the ninth character of the text.
  if (slot != nullptr && std::strlen(timeText) >= 8) return 100 + SafeAtoi(timeText + 8);
  return 0;
}

void InitOrderAction(QdAction* action) {
  if (action == nullptr) return;
  for (int32_t n = 1; n <= kMaxOrders; ++n) {
    const std::string when = Text(action, Indexed("ORDER_ACTION_TIME_", n));
    const std::string target = Text(action, Indexed("ORDER_ACTION_TARGET_", n));
    const std::string name = Text(action, Indexed("ORDER_ACTION_NAME_", n));
    // An order needs all three texts; the first incomplete one ends the list, even if later ones
    // are complete.
    if (when.empty() || target.empty() || name.empty()) return;
    const int32_t kind = OrderEventKind(when.c_str());
    // An unknown time text leaves the event unset, yet the target and name are still stored and
    // the loop goes on.
    if (kind != 0) skillparam::SetOrderEvent(action, n - 1, kind);
    // A target text other than "SC" is stored as false, without a check of what it says.
    skillparam::SetOrderToSC(action, n - 1, target == "SC");
    skillparam::SetOrderActionName(action, n - 1, name.c_str());
  }
}

void InitRepeatAniSlot(QdAction* action) {
  if (action == nullptr) return;
  const int32_t level = lwActionMethods::GetSkillLevel(lwAction(action));
  const int32_t slots = static_cast<int32_t>(action->GetSlotCount());
  for (int32_t s = 0; s < slots; ++s) {
    const int32_t plays = Int(action, Indexed("REPEAT_ANISLOT", s, "_ON_SKILL_LV", level));
    // The store holds the extra plays after the first: 3 plays are stored as 2. A value of 1 or
    // less writes nothing.
    if (plays > 1) skillparam::SetInt(action, skillparam::SlotRepeatKey(s), plays - 1);
  }
}

// True means there was an action to read, not that a slot was marked.
bool InitMeetFloorThenNextAniSlot(QdAction* action) {
  if (action == nullptr) return false;
  const std::string slot = Text(action, "MEET_FLOOR_THEN_NEXT_ANI_SLOT");
  if (!slot.empty()) skillparam::SetInt(action, skillparam::SlotMeetFloorKey(SafeAtoi(slot.c_str())), 1);
  return true;
}

void InitSeeFront(IActionActor* actor, QdAction* action) {
  if (actor == nullptr || action == nullptr || Int(action, "SEE_FRONT") <= 0) return;
  skillparam::SetInt(action, skillparam::SEE_FRONT, 1);
  SkillServices& services = SkillServices::Get();
  // Each hook is tested on its own, so one may be missing while the other still runs.
  if (services.lockBidirection) services.lockBidirection(actor, false);
  if (services.seeFront) services.seeFront(actor, true);
}

// A negative speed counts as set too; just 0 is taken as no spin.
bool SkillFunc_InitSpinDegPerSec(QdAction* action) {
  const float degrees = Float(action, "SPIN_DEG_PER_SEC");
  if (action == nullptr || degrees == 0.0f) return false;
  skillparam::SetFloat(action, skillparam::SPIN_DEG_PER_SEC, degrees);
  return true;
}

void InitMoveSyncInputDir(IActionActor* actor, QdAction* action) {
  if (actor == nullptr || action == nullptr) return;
  const bool sync = IsTrue(action, "MOVE_SYNC_INPUT_DIR");
  skillparam::SetInt(action, skillparam::MOVE_SYNC_INPUT_DIR, sync ? 1 : 0);
  // The direction is copied once, at this moment; later turns of the actor do not reach the action
  // through this line.
  if (sync) action->SetDirection(actor->GetDirection());
}

void InitAutoBroadCast(QdAction* action) {
  if (action == nullptr) return;
  // The two flags have opposite senses: a false setting sets the ban here but clears the
  // permission in the next line.
  if (IsFalse(action, "AUTO_BROADCAST")) action->SetDoNotBroadCast(true);
  if (IsFalse(action, "AUTO_BROADCAST_WHEN_CASTING_COMPLETED")) action->SetAutoBroadCastWhenCastingCompleted(false);
}

bool SkillFunc_InitUseDmgEffect(QdAction* action) {
  if (action == nullptr) return false;
  // The effect is on by default: 0 is stored only when the setting reads as false.
  skillparam::SetInt(action, skillparam::USE_DMG_EFFECT, IsFalse(action, "USE_DMG_EFFECT") ? 0 : 1);
  return true;
}

void SkillFunc_InitUseTrail(QdAction* action) {
  if (IsTrue(action, "USE_TRAIL")) skillparam::SetInt(action, skillparam::USE_TRAIL, 1);
}

void InitDrawActorFilter(QdAction* action) {
  if (action == nullptr) return;
  skillparam::SetInt(action, skillparam::DRAW_ACTOR_FILTER, Int(action, "DRAW_ACTOR_FILTER_USE"));
  skillparam::SetInt(action, skillparam::CLEAR_DRAW_ACTOR_FILTER, Int(action, "DRAW_ACTOR_FILTER_CLEAR"));
}

void InitHideNameTitle(IActionActor* actor, QdAction* action) {
  if (actor == nullptr || Int(action, "HIDE_NAME_TITLE") <= 0) return;
  if (SkillServices::Get().hideNameTitle) SkillServices::Get().hideNameTitle(actor, true);
}

void InitHideSubActor(IActionActor* actor, QdAction* action) {
  if (actor == nullptr || Int(action, "HIDE_SUB_ACTOR") <= 0) return;
  // An actor may have no sub-player, and then nothing is hidden.
  if (IActionActor* sub = actor->GetSubPlayer()) sub->SetHide(true);
}

void InitBanUserInputSCSkill(QdAction* action) {
  if (Int(action, "BAN_USER_INPUT_SC_SKILL") >= 1) skillparam::SetInt(action, skillparam::BAN_USER_INPUT_SC_SKILL, 1);
}

void InitCCamMsgKeep(QdAction* action) {
  if (action == nullptr) return;
  skillparam::SetInt(action, skillparam::CCAM_KEEP, Int(action, "C_CAM_MSG_KEEP") > 0 ? 1 : 0);
}

void InitHitCount(QdAction* action) {
  if (action != nullptr) skillparam::SetHitCount(action, lwActionMethods::GetAbil(lwAction(action), 2089));
}

// True means that a time text was given. A text other than the two known ones still returns true
// but stores no event.
bool InitAttackTimerStart(QdAction* action) {
  const std::string when = Text(action, "WHEN_ATTACK_TIMER_START");
  if (when.empty()) return false;
  if (when == "ENTER") skillparam::SetInt(action, skillparam::ATTACK_TIMER_EVENT, 5);
  if (when == "MSG_HIT") skillparam::SetInt(action, skillparam::ATTACK_TIMER_EVENT, 6);
  return true;
}

// Stores the speed at which the slot's animation fits the reduced cast time. With a cast of 2000,
// a reduction of 2500, no added time and a length of 3.0, reduced is 1500, ratio is 1.5 and t is
// 0.75, which gives 2.0 before the factor.
void InitAniSpeedFactor(IActionActor* actor, QdAction* action) {
  if (actor == nullptr || action == nullptr || actor->GetPilot() == nullptr || actor->GetUnit() == nullptr ||
      action->GetSkillDef() == nullptr) {
    return;
  }
  CUnit* unit = actor->GetUnit();
  // The definition's cast time: the action's 2019 add is the skill state's
  // added cast time, which joins the reduced time below and only there.
  const int32_t cast = action->GetSkillDef()->GetAbil(2019);
  // Cast is a divisor twice below, so it must be at least 1.
  if (cast < 1) return;
  const int32_t reduction = unit->GetAbil(2304);
  int64_t reduced = cast;
  // The reduction counts in parts of 10000. The product is made in 64 bits, as a cast of 300000
  // times 10000 would overflow 32.
  if (reduction != 0) reduced -= static_cast<int64_t>(cast) * reduction / 10000;
  reduced = std::max<int64_t>(reduced + unit->GetSkill().GetCastTimeAdd(), 0);
  std::string slotName;
  if (!action->GetActionName(slotName)) return;
  const float length = actor->GetAnimationLength(slotName);
  // In seconds as a float: a cast time below one second divides by its
  // fraction, never by a truncated 0.
  const float ratio = length / (static_cast<float>(cast) / 1000.0f);
  // The actor's value is also in parts of 10000, so 12000 gives 1.2; without the skill's switch
  // the factor is neutral.
  const float factor = action->GetSkillAbil(531) == 1 ? static_cast<float>(actor->GetAbil(7113)) / 10000.0f : 1.0f;
  const float t = static_cast<float>(reduced) / static_cast<float>(cast);
  // A cast time reduced to 0 would divide by zero. It is treated as t = 0.1 instead, ten times the
  // plain ratio.
  skillparam::SetFloat(action, skillparam::ANI_SPEED_FACTOR, t != 0.0f ? ratio / t * factor : ratio * 10.0f * factor);
}

}  // namespace skilllib
