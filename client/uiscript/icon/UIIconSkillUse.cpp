/*
 * Turns the use of a skill icon into an action on the player, its partner or its pet. Tree icons
 * and quick-slot skills meet in UseNodeSkill, which checks the tree node and passes a usable skill
 * on to UseSkillFromIcon; that either queues the number into the running action or reserves the
 * skill's action by name. Pet skills and skill copies skip the tree and reserve the action on
 * their actor directly. Nothing is kept here between calls: skill definitions, actors and the
 * input lock are fetched from the script services each time.
 */
#include "client/uiscript/icon/UIIconSkillUse.h"

#include <cstdlib>
#include <string>

#include "base/text/TextConvert.h"
#include "client/script/InterfaceText.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIWarnLines.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/actions/QdAction.h"
#include "client/world/skill/QdSkillTree.h"
#include "engine/system/NiLogger.h"
#include "rules/skills/CSkillDef.h"
#include "rules/units/CUnit.h"
#include "xui/base/tagIconRecord.h"

namespace UIIconSkillUse {
namespace {

constexpr uint16_t kPartnerSkillAbil = 660;   // the skill needs a partner
constexpr uint16_t kPartnerReadyAbil = 3811;  // the player has one
constexpr uint16_t kFollowUpSkillAbil = 3420;
constexpr int32_t kFollowUpParam = 40001;     // a running action that takes a follow-up skill
constexpr int32_t kQueuedSkillParam = 40007;
constexpr int32_t kPartnerBusyParam = 10814;
constexpr int32_t kPartnerBusyText = 799960;
constexpr int32_t kNotLearnedText = 300;
constexpr int32_t kFollowUpNotLearnedText = 450080;
constexpr int32_t kPassiveText = 307;
constexpr uint8_t kPassiveSkill = 3;
constexpr int32_t kSkillChatMode = 2;
constexpr uint8_t kPetActiveSkill = 2;
constexpr uint8_t kPetToggleSkill = 4;
constexpr int32_t kPetSkillGroup = 198;
constexpr int32_t kTreeSkillGroup = 102;
constexpr int32_t kFixedSkillGroup = 246;

const CSkillDef* SkillDefinition(int32_t skillNo) {
  // The cast gives null both for an unknown number and for a definition of another class, so
  // callers test only for null.
  return dynamic_cast<const CSkillDef*>(UIScriptServices().SkillDef(skillNo));
}

bool TakesFollowUp(const QdAction* action) {
  const std::string* text = action != nullptr ? action->FindParam(kFollowUpParam) : nullptr;
  // The parameter is text: "1" counts as yes, while "0", an empty text or one that doesn't start
  // with a number parses to 0 and counts as no.
  return text != nullptr && std::strtol(text->c_str(), nullptr, 10) != 0;
}

bool StartPartnerSkill(IActionActor& actor, const std::string& name) {
  const CUnit* unit = actor.GetUnit();
  // With both values above 0 on the player's own unit, the player performs the action itself. This
  // comes before the busy test, so a busy action doesn't stop that case.
  if (unit != nullptr && unit->GetAbil(kPartnerReadyAbil) > 0 && unit->GetAbil(kPartnerSkillAbil) > 0) {
    actor.ReserveTransitAction(name, 0);
    return true;
  }
  const QdAction* action = actor.GetAction();
  if (action != nullptr && action->GetParamInt(kPartnerBusyParam) > 0) {
    UIScriptServices().AddWarnData(TTW(kPartnerBusyText), 2, 1);
    return false;
  }
  if (IActionActor* partner = actor.GetSubPlayer()) partner->ReserveTransitAction(name, 0);
  return true;
}

// A node not learned is told in the chat, a passive skill warned of.
void UseNodeSkill(const QdSkillTree::stTreeNode* node, int32_t useNo) {
  if (node == nullptr || node->m_pkSkillDef == nullptr) return;
  const CSkillDef& def = *node->m_pkSkillDef;
  if (!node->m_bLearned) {
    // The skill's own value picks the message: 0 gives text 300, anything else 450080.
    const int32_t text = def.GetAbil(kFollowUpSkillAbil) != 0 ? kFollowUpNotLearnedText : kNotLearnedText;
    UIScriptServices().AddChatLog(TTW(text), kSkillChatMode);
  } else if (def.GetType() == kPassiveSkill) {
    AddWarnDataTT(kPassiveText, 0);
  } else {
    UseSkillFromIcon(useNo);
  }
}

// The actor a skill copy's source group names: the player's for the tree
// and the pause skill, the pet's for a pet skill.
IActionActor* CopiedSkillActor(int32_t group) {
  if (group == kTreeSkillGroup || group == kFixedSkillGroup) return UIScriptServices().PlayerActionActor();
  if (group == kPetSkillGroup) return UIScriptServices().PlayerPetActor();
  return nullptr;
}

}  // namespace

bool UseSkillFromIcon(int32_t skillNo) {
  const CSkillDef* def = SkillDefinition(skillNo);
  IActionActor* actor = UIScriptServices().PlayerActionActor();
  if (def == nullptr || actor == nullptr) return false;
  QdAction* action = actor->GetAction();
  // Partner skills are kept out of the queue and go on to StartPartnerSkill even while a follow-up
  // could be taken.
  if (def->GetAbil(kPartnerSkillAbil) == 0 && TakesFollowUp(action)) {
    // TakesFollowUp is false for a null action, so the pointer is valid here. Skill 1234 is stored
    // as the text "1234", and no new action is reserved.
    action->SetParam(kQueuedSkillParam, std::to_string(skillNo).c_str());
    return true;
  }
  const std::string name = MB(def->GetActionName());
  if (def->GetAbil(kPartnerSkillAbil) > 0) return StartPartnerSkill(*actor, name);
  actor->ReserveTransitAction(name, 0);
  return true;
}

void UseTreeSkillIcon(int32_t skillNo) {
  if (UIScriptServices().IsInputLocked()) return;
  // Both the lookup and the start use the key number, not the icon's own: if 1203 maps to 1201,
  // node 1201 is checked and skill 1201 is started.
  const int32_t key = g_kSkillTree.GetKeySkillNo(skillNo);
  if (key <= 0) return;
  UseNodeSkill(g_kSkillTree.GetNode(key), key);
}

void UseQuickSlotSkill(int32_t skillNo) {
  if (UIScriptServices().IsInputLocked()) return;
  UseNodeSkill(g_kSkillTree.GetNode(skillNo), skillNo);
}

void UsePetSkillIcon(int32_t skillNo) {
  const CSkillDef* def = SkillDefinition(skillNo);
  if (def == nullptr) return;
  if (def->GetType() == kPassiveSkill) {
    AddWarnDataTT(kPassiveText, 0);
    return;
  }
  // Only types 2 and 4 go on; type 3 was already answered with a warning, and other types end
  // silently.
  if (def->GetType() != kPetActiveSkill && def->GetType() != kPetToggleSkill) return;
  // An action name of fewer than two characters is treated as bad data: it is logged with the
  // skill number and nothing is reserved.
  if (def->GetActionName().size() < 2) {
    NiLogger(8, "Skill ActionName is Err. No[%d]\n", skillNo);
    return;
  }
  if (IActionActor* pet = UIScriptServices().PlayerPetActor()) pet->ReserveTransitAction(MB(def->GetActionName()), 0);
}

void UseQuickSlotPetSkill(int32_t skillNo) {
  const CUnit* player = UIScriptServices().PlayerUnit();
  if (player == nullptr || player->IsDead() || UIScriptServices().IsInputLocked()) return;
  const CSkillDef* def = SkillDefinition(skillNo);
  IActionActor* pet = UIScriptServices().PlayerPetActor();
  if (def != nullptr && pet != nullptr) pet->ReserveTransitAction(MB(def->GetActionName()), 0);
}

void UseCopiedSkillIcon(const XUI::tagIconRecord& held) {
  const CSkillDef* def = SkillDefinition(static_cast<int32_t>(held.key));
  // Groups 102 and 246 give the player and 198 the pet; for any other group the actor is null and
  // the use ends without a message.
  IActionActor* actor = CopiedSkillActor(held.group);
  if (def != nullptr && actor != nullptr) actor->ReserveTransitAction(MB(def->GetActionName()), 0);
}

}  // namespace UIIconSkillUse
