// The item tooltips of the window scripts: an inventory slot's item, an
// item number alone, an item record (as the item tooltip or as a plain
// text tooltip), a shop's goods beside the worn item, closing every tooltip
// form, and the item names they show; the skill icons' tooltips.
#include "client/app/QdClientUIScriptServices.h"
#include "client/features/tooltips/ItemNameTexts.h"
#include "client/features/tooltips/ItemToolTipCompare.h"
#include "client/features/tooltips/ItemToolTips.h"
#include "client/features/tooltips/JobSkillToolTip.h"
#include "client/features/tooltips/SkillToolTips.h"
#include "client/features/tooltips/ToolTipForms.h"
#include "client/world/skill/QdSkillTree.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/ToolTipSource.h"

namespace {

// What the icon handlers pass: no form, no prefix, no set text flag, no
// display options, the comparison hook asked for.
void ShowIconItemToolTip(const QdBase_Item& kItem, const POINT2& kAt) {
  CallItemToolTip(&kItem, kAt, EmptyToolTipSource(), nullptr, nullptr, 0, IntKey(0), 1);
}

}  // namespace

// Reads the slot into a local record and shows that. The pointer passed on to the tooltip call is
// therefore valid only while this function runs.
bool QdClientUIScriptServices::ShowItemToolTip(const SItemPos& kPosition, const POINT2& kAt) {
  QdBase_Item kItem;
  // Both tests are needed: the lookup may fail, or it may succeed on a slot whose record is empty.
  // Either way no tooltip is opened and the caller gets false.
  if (!InventoryItemAt(kPosition, kItem) || kItem.IsEmpty()) return false;
  ShowIconItemToolTip(kItem, kAt);
  return true;
}

// The untimed form is the timed one with time unit 0 and period 0, so both share one path into
// CallItemToolTipByNo.
void QdClientUIScriptServices::ShowItemNoToolTip(int32_t iItemNo, const POINT2& kAt) {
  ShowTimedItemNoToolTip(iItemNo, kAt, 0, 0);
}

void QdClientUIScriptServices::ShowTimedItemNoToolTip(int32_t iItemNo, const POINT2& kAt, int32_t iTimeUnit,
                                                      int32_t iPeriod) {
  CallItemToolTipByNo(iItemNo, kAt, false, false, 0, iTimeUnit, iPeriod);
}

// Gives the same tooltip as ShowItemNoToolTip; a change there changes this one too.
void QdClientUIScriptServices::ShowSimpleItemToolTip(int32_t iItemNo, const POINT2& kAt) {
  ShowItemNoToolTip(iItemNo, kAt);
}

// The flag chooses between two openers that get the same empty source, null form and prefix and
// zero set flag. Only the icon path passes the final 1 that asks for the comparison hook.
void QdClientUIScriptServices::ShowItemRecordToolTip(const QdBase_Item& kItem, const POINT2& kAt, bool bAsText) {
  if (!bAsText) {
    ShowIconItemToolTip(kItem, kAt);
    return;
  }
  OpenItemTextToolTip(kItem, kAt, EmptyToolTipSource(), nullptr, nullptr, 0, IntKey(0));
}

void QdClientUIScriptServices::ShowComparedItemToolTip(const QdBase_Item& kItem, const POINT2& kAt, bool bViewed,
                                                       bool bCompare) {
  // The viewed state travels as the set text flag, 1 or 0, and reaches whichever branch is taken
  // below.
  const uint8_t bySetFlag = bViewed ? 1 : 0;
  if (bCompare) {
    ShowItemToolTipBesideWorn(kItem, kAt, bySetFlag);
  } else {
    // Same call as ShowIconItemToolTip except for the set flag, which that helper fixes at 0. Keep
    // the two argument lists in step.
    CallItemToolTip(&kItem, kAt, EmptyToolTipSource(), nullptr, nullptr, bySetFlag, IntKey(0), 1);
  }
}

// Always uses the beside-worn form and passes the shop's source along, where
// ShowComparedItemToolTip leaves that argument at its default.
void QdClientUIScriptServices::ShowShopItemToolTip(const QdBase_Item& kItem, const ToolTipSource& kSource,
                                                   const POINT2& kAt) {
  ShowItemToolTipBesideWorn(kItem, kAt, 0, kSource);
}

void QdClientUIScriptServices::ShowSkillIconToolTip(int32_t iSkillNo, bool bQuickSlot, const POINT2& kAt) {
  CallSkillIconToolTip(iSkillNo, bQuickSlot, kAt);
}

void QdClientUIScriptServices::ShowEffectSkillToolTip(int32_t iEffectNo, const POINT2& kAt) {
  CallEffectSkillToolTip(iEffectNo, kAt);
}

void QdClientUIScriptServices::ShowSkillNoToolTip(int32_t iSkillNo, const POINT2& kAt) {
  CallSkillTreeToolTip(iSkillNo, kAt);
}

void QdClientUIScriptServices::ShowPetSkillToolTip(int32_t iSkillNo, bool bByKeyNode, const POINT2& kAt) {
  // The given number is first turned into its key skill number, and the node is looked up by that.
  // The tooltip then uses the node's own number: if 500 leads to a node holding 503, skill 503 is
  // shown. When no node is found, or bByKeyNode is false, 500 itself is used.
  const QdSkillTree::stTreeNode* pkNode =
      bByKeyNode ? g_kSkillTree.GetNode(g_kSkillTree.GetKeySkillNo(iSkillNo), true) : nullptr;
  CallPetSkillToolTip(pkNode != nullptr ? pkNode->m_iSkillNo : iSkillNo, kAt);
}

void QdClientUIScriptServices::ShowJobSkillToolTip(int32_t iSkillNo, const POINT2& kAt) {
  CallJobSkillToolTip(iSkillNo, kAt);
}

void QdClientUIScriptServices::ShowSkillNodeToolTip(int32_t iSkillNo, const POINT2& kAt) {
  CallSkillNodeToolTip(iSkillNo, kAt);
}

void QdClientUIScriptServices::CloseToolTips() { CloseToolTip(nullptr, 0); }

// The leading :: is required. Without it the name would resolve to this member and the call would
// recurse without end.
bool QdClientUIScriptServices::MakeItemName(int32_t iItemNo, const SEnchantInfo& kEnchant, std::wstring& kName) {
  return ::MakeItemName(iItemNo, kEnchant, kName);
}
