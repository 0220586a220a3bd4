/*
 * Switches gathering skills on and off and answers which job skills the player may hold.
 * ToggleJobSkill cancels a running gathering first; otherwise it needs a gathering spot and
 * compares the kinds of the skill, the held tool and the spot. Starting and cancelling are left to
 * script functions, which are also told the skill's toggle state.
 */
#include "client/uiscript/icon/UIJobSkillUse.h"

#include <string>

#include "base/text/TextConvert.h"
#include "client/actor/ActorUtilSeams.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "client/script/feature/lwTrigger.h"
#include "client/script/values/lwActor.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/world/QdTrigger.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/actions/QdAction.h"
#include "rules/skills/CSkillDef.h"
#include "rules/units/JobSkillRules.h"

namespace UIJobSkillUse {
namespace {

// The tool kind a skill and a tool are made for.
constexpr uint16_t kToolKindAbil = 12000;
// Skills and tools of this kind need no spot: the spot's own action runs.
constexpr int32_t kSpotActionKind = 10;
constexpr int32_t kGatherSpotTrigger = 21;
constexpr int32_t kNoGatherSpotText = 25014;
constexpr uint8_t kPassiveSkill = 3;

bool IsSubSkillType(int32_t skillNo) {
  int32_t type = 0;
  // A skill whose type cannot be looked up does not count as a sub skill.
  return UIScriptServices().JobSkillType(skillNo, type) && (type == 2 || type == 12);
}

// The running gathering is this skill's, or any job skill's while this one
// is one.
bool IsRunning(const QdAction& action, const CSkillDef* skill) {
  if (skill == nullptr) return false;
  // The action's ID is narrow text, so the skill's wide action name is converted before comparing.
  if (MB(skill->GetActionName()) == action.GetID()) return true;
  // Because of this, pressing a second job skill while another one gathers cancels the running one
  // and does not start the new one.
  return action.GetSkillAbil(kToolKindAbil) > 0 && skill->GetAbil(kToolKindAbil) > 0;
}

int32_t SpotToolKind(const QdTrigger& spot) {
  int32_t kind = 0;
  bool active = false;
  const auto& lookUp = ActorUtilSeams::Get().jobSkillTool;
  // With no look-up installed the kind stays 0.
  if (lookUp) lookUp(spot.GetID(), kind, active);
  return kind;
}

int32_t HeldToolKind() {
  const CAbilObject* tool = UIScriptServices().ItemDef(UIScriptServices().PlayerHeldToolNo());
  return tool != nullptr ? tool->GetAbil(kToolKindAbil) : 0;
}

// Kinds 2 and 5 stand in for each other: a spot of kind 2 accepts a skill of kind 5 with a tool of
// kind 2.
bool IsSharedKind(int32_t kind) { return kind == 2 || kind == 5; }

}  // namespace

void ToggleJobSkill(int32_t skillNo) {
  if (IsSubSkillType(skillNo)) return;
  IActionActor* actor = UIScriptServices().PlayerActorInAction();
  if (actor == nullptr) return;
  const auto* skill = dynamic_cast<const CSkillDef*>(UIScriptServices().SkillDef(skillNo));
  // This comes before the search for a spot, so a running gathering can be cancelled even where
  // there is no spot.
  if (IsRunning(*actor->GetAction(), skill)) {
    CallScript("SetJobSkillTogleState", skillNo, false);
    CallScript("JobSkill_Net_ReqCancelJobSkill", lwActor(actor));
    return;
  }
  QdTrigger* spot = UIScriptServices().PlayerTrigger();
  if (spot == nullptr || spot->GetTriggerType() != kGatherSpotTrigger) {
    UIScriptServices().AddWarnData(TTW(kNoGatherSpotText), 1, 1);
    return;
  }
  const int32_t spotKind = SpotToolKind(*spot);
  const int32_t skillKind = skill != nullptr ? skill->GetAbil(kToolKindAbil) : 0;
  const int32_t toolKind = HeldToolKind();
  // The spot's kind plays no part here: skill and tool of this kind are enough, and the spot's
  // trigger runs in place of the job skill script.
  if (skillKind == kSpotActionKind && toolKind == kSpotActionKind) {
    // Wrapping switches a trigger on: a switched-off spot is left alone.
    if (spot->IsEnable()) lwTrigger(spot).OnAction(lwActor(actor));
    return;
  }
  // All three kinds have to agree: spot 3 and skill 3 with a tool of kind 1 is not accepted.
  const bool accepted = (skillKind == spotKind && toolKind == spotKind) ||
                        (IsSharedKind(spotKind) && IsSharedKind(skillKind) && IsSharedKind(toolKind));
  if (!accepted) CallScript("TogleOffAllJobSkillQuicIcon");
  CallScript("CloseJobSkillGatherTimer");
  // A mismatch is passed to the script as well; the difference lies in the icons switched off
  // before the call and this skill's state reset after it.
  CallScript("World_JobSkill", lwTrigger(spot), lwActor(actor), skillNo, 1);
  if (!accepted) CallScript("SetJobSkillTogleState", skillNo, false);
}

void UseJobSkill(int32_t skillNo) { UIScriptServices().StartPlayerSkill(skillNo); }

void UseJobSkillWithTool(int32_t skillNo) {
  if (MayHoldToolSkill(skillNo)) UseJobSkill(skillNo);
}

bool MayHoldGatherSkill(int32_t skillNo) {
  const CUnit* player = UIScriptServices().PlayerUnit();
  const auto* skill = dynamic_cast<const CSkillDef*>(UIScriptServices().SkillDef(skillNo));
  // The order matters: the skill is read, and the player handed on, only after both are known to
  // exist.
  return player != nullptr && skill != nullptr && skill->GetType() != kPassiveSkill &&
         JobSkill_CanUse(player, skillNo);
}

bool MayHoldToolSkill(int32_t skillNo) {
  // Passive skills are not ruled out here, as they are in MayHoldGatherSkill; a known skill and
  // its tool are enough.
  return UIScriptServices().SkillDef(skillNo) != nullptr && JobSkill_HasTool(UIScriptServices().PlayerUnit(), skillNo);
}

}  // namespace UIJobSkillUse
