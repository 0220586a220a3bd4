/*
 * Answers the yes/no tests that item actions make before an item is moved, used or worn. The
 * trade, level and worn-item tests show the player their reason themselves, so a caller only has
 * to stop. The vote test asks through a function pointer that is set from outside and starts out
 * null.
 */
#include "client/uiscript/icon/UIItemUseRules.h"

#include "base/util/NeutralRegistry.h"

#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIWarnLines.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/actions/QdAction.h"
#include "rules/items/CItemDef.h"
#include "rules/skills/CSkillDef.h"
#include "rules/units/CAbilObject.h"
#include "xui/manager/CXUI_Manager.h"

namespace UIItemUseRules {

bool IsWindowActive(const wchar_t* id) { return XUI::CXUI_Manager::Instance().FindActive(id) != nullptr; }

namespace {

// The setter, the test and the registration hook share this one pointer; as a function-local
// static it can be used even while other statics are being set up.
VotingCheck& VotingCheckSlot() {
  static VotingCheck s_pfnCheck = nullptr;
  return s_pfnCheck;
}

}  // namespace

void SetHardCoreVotingCheck(VotingCheck check) { VotingCheckSlot() = check; }

bool IsHardCoreDungeonVoting() { return VotingCheckSlot() != nullptr && VotingCheckSlot()(); }

NEUTRAL_HOOK(UIItemUseRules, SetHardCoreVotingCheck, [] { return UIItemUseRules::VotingCheckSlot() != nullptr; });

bool HasWorld() {
  // Only the success of the call matters; the time itself is dropped.
  float seconds = 0.0f;
  return UIScriptServices().WorldTime(seconds);
}

bool RefusedWhileTrading() {
  if (UIScriptServices().TradeGuid().IsNull()) return false;
  AddWarnDataTT(400732, 0);
  return true;
}

bool LevelFits(const CAbilObject& def, int32_t level) {
  const int32_t minimum = def.GetAbil(2025);
  const int32_t maximum = def.GetAbil(563);
  // Both limits are inclusive: with 10 and 50, levels 10 and 50 pass while 9 and 51 are refused.
  if ((minimum > 0 && level < minimum) || (maximum > 0 && level > maximum)) {
    AddWarnDataTT(22027, 0);
    return false;
  }
  return true;
}

namespace {

// A job-skill tool of kinds 1 to 4 (ability 12000 11 to 14) goes only with
// the tool of its kind the actor holds, when it holds one; else said.
bool FitsHeldTool(const CItemDef& def) {
  // An ability of 13 gives kind 3; an item without the ability gives -10 and passes.
  const int32_t kind = def.GetAbil(12000) - 10;
  if (kind < 1 || kind > 4) return true;
  const int32_t heldNo = UIScriptServices().PlayerHeldToolNo();
  if (heldNo == 0) return true;
  const CAbilObject* held = UIScriptServices().ItemDef(heldNo);
  if ((held != nullptr ? held->GetAbil(12000) : 0) == kind) return true;
  AddWarnDataTT(791120 + kind, 0);
  return false;
}

}  // namespace

bool CheckWornItemChange(const CItemDef& def) {
  IActionActor* actor = UIScriptServices().PlayerActionActor();
  // A refused tool has already shown its own text, so it must return before the general one below.
  if (def.CanEquip() && actor != nullptr && !FitsHeldTool(def)) return false;
  const QdAction* action = actor != nullptr ? actor->GetAction() : nullptr;
  const CSkillDef* skill = action != nullptr ? action->GetSkillDef() : nullptr;
  const bool busy = def.CanEquip() && skill != nullptr && skill->GetType() != 1;
  // Riding counts even for items that cannot be equipped, unlike a running skill.
  const bool mounted = (def.HasLimitBits4Or8() || def.IsType(0x200)) && actor != nullptr && actor->IsRidingPet();
  if (!busy && !mounted) return true;
  AddWarnDataTT(20026, 0);
  return false;
}

}  // namespace UIItemUseRules
