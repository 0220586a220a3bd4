// The item tooltips of the window scripts: an inventory slot's item, an
// item number alone, an item record (as the item tooltip or as a plain
// text tooltip), a shop's goods beside the worn item, closing every tooltip
// form, and the item names they show; the skill icons' tooltips.
#include "client/app/QdClientUIScriptServices.h"
#include "client/features/tooltips/ItemNameTexts.h"
#include "client/features/tooltips/ItemToolTipCompare.h"
#include "client/features/tooltips/ItemToolTips.h"
#include "client/features/tooltips/SkillToolTips.h"
#include "client/features/tooltips/ToolTipForms.h"
#include "base/memory/TSingleton.h"
#include "client/ui/QdUIScript.h"
#include "client/world/skill/QdSkillTree.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/ToolTipSource.h"

namespace {

// What the icon handlers pass: no form, no prefix, no set text flag, no
// display options, the comparison hook asked for.
void ShowIconItemToolTip(const QdBase_Item& kItem, const POINT2& kAt) {
  CallItemToolTip(&kItem, kAt, EmptyToolTipSource(), nullptr, nullptr, 0, IntKey(0), 1);
}

}  // namespace

bool QdClientUIScriptServices::ShowItemToolTip(const SItemPos& kPosition, const POINT2& kAt) {
  QdBase_Item kItem;
  if (!InventoryItemAt(kPosition, kItem) || kItem.IsEmpty()) return false;
  ShowIconItemToolTip(kItem, kAt);
  return true;
}

void QdClientUIScriptServices::ShowItemNoToolTip(int32_t iItemNo, const POINT2& kAt) {
  CallItemToolTipByNo(iItemNo, kAt, false, false, 0, 0, 0);
}

void QdClientUIScriptServices::ShowItemRecordToolTip(const QdBase_Item& kItem, const POINT2& kAt, bool bAsText) {
  if (!bAsText) {
    ShowIconItemToolTip(kItem, kAt);
    return;
  }
  OpenItemTextToolTip(kItem, kAt, EmptyToolTipSource(), nullptr, nullptr, 0, IntKey(0));
}

void QdClientUIScriptServices::ShowShopItemToolTip(const QdBase_Item& kItem, const ToolTipSource& kSource,
                                                   const POINT2& kAt) {
  ShowItemToolTipCompare(&kItem, kAt, IntKey(0), kSource);
}

// The player's node of the skill: the level tooltip in the skill window,
// the node's own skill in a quick slot; the testers' script may ask for the
// debug tooltip instead. A skill the player has no node of shows by number.
void QdClientUIScriptServices::ShowSkillIconToolTip(int32_t iSkillNo, bool bQuickSlot, const POINT2& kAt) {
  const int32_t iKeyNo = g_kSkillTree.GetKeySkillNo(iSkillNo);
  const QdSkillTree::stTreeNode* pkNode = g_kSkillTree.GetNode(iKeyNo);
  if (pkNode == nullptr) {
    CallSkillTreeToolTip(iKeyNo, kAt);
  } else if (QdUIScript::CallBool("GetSkillDebugDialog")) {
    CallSkillDebugToolTip(pkNode->m_iSkillNo, kAt);
  } else if (bQuickSlot) {
    CallSkillToolTip(*pkNode, kAt, pkNode->m_iSkillNo, false, true);
  } else {
    CallSkillLevelToolTip(*pkNode, kAt);
  }
}

// An effect the player's skill gives shows that skill; another skill's
// effect shows the skill alone, plainly.
void QdClientUIScriptServices::ShowEffectSkillToolTip(int32_t iEffectNo, const POINT2& kAt) {
  if (const QdSkillTree::stTreeNode* pkNode = g_kSkillTree.GetNode(g_kSkillTree.GetKeySkillNo(iEffectNo))) {
    CallSkillToolTip(*pkNode, kAt, iEffectNo, false, false);
    return;
  }
  const CSkillDef* pkDef = Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().GetDef(iEffectNo);
  if (pkDef == nullptr) return;
  const QdSkillTree::stTreeNode kShown(iEffectNo, iEffectNo, pkDef, true);
  CallSkillToolTip(kShown, kAt, iEffectNo, true, false);
}

void QdClientUIScriptServices::CloseToolTips() { CloseToolTip(nullptr, 0); }

bool QdClientUIScriptServices::MakeItemName(int32_t iItemNo, const SEnchantInfo& kEnchant, std::wstring& kName) {
  return ::MakeItemName(iItemNo, kEnchant, kName);
}
