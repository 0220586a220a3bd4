/*
 * Picks the two items of a special unlock, keeps their numbers and positions, and sends the
 * positions as one request. The unlock item is set first, because the target's level is measured
 * against the range in its definition. Both setters read the live inventory and write their record
 * only at the end, so a refusal leaves the earlier choice standing.
 */
#include "client/features/enhance/unlock/QdUIData_UseUnlockItem.h"

#include <map>

#include "base/text/Stream.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/enhance/common/EnhancePlayer.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"

namespace lwUseUnlockItem {
namespace {

constexpr int32_t kUnlockUseKind = 200;
constexpr uint16_t kUseKindAbil = 5019;
constexpr uint16_t kLowestLevelAbil = 5020;
constexpr uint16_t kHighestLevelAbil = 5023;
constexpr uint16_t kLockLevelAbil = 5042;
constexpr uint16_t PT_C_M_REQ_SPECIAL_UNLOCK = 17771;
constexpr int32_t kCodeTextBase = 405305;
constexpr int32_t kNotEquippableText = 5813;

using EnhancePlayer::ItemAt;

const CItemDef* ItemDef(uint32_t uItemNo) { return EnhancePlayer::ItemDef(static_cast<int32_t>(uItemNo)); }

// The position of the smallest-numbered unlock item the player carries.
bool FindFirstUnlockItem(const QdInventory& kInventory, SItemPos& kPosition) {
  // The map is sorted by item number, so its first key is the smallest: 9001 in slot 7 wins over
  // 9002 in slot 1.
  std::map<int32_t, int32_t> kFound;
  if (kInventory.GetItemsByCategory(kUnlockUseKind, kFound, false) != 0 || kFound.empty()) return false;
  return kInventory.GetFirstItem(kFound.begin()->first, kPosition, true, false) == 0;
}

}  // namespace

int32_t QdUIData_UseUnlockItem::SetUnlockItem(const SItemPos& kPosition) {
  QdInventory* pkInventory = EnhancePlayer::Inventory();
  if (pkInventory == nullptr) return NO_DEFINITION;
  // A copy, because the fallback search overwrites it; the record then holds where the item was
  // found, not the empty position asked for.
  SItemPos kAt = kPosition;
  QdBase_Item kItem;
  if (!ItemAt(*pkInventory, kAt, kItem) &&
      (!FindFirstUnlockItem(*pkInventory, kAt) || !ItemAt(*pkInventory, kAt, kItem))) {
    return NO_UNLOCK_ITEM;
  }
  m_kUnlock.itemNo = static_cast<uint32_t>(kItem.ItemNo());
  m_kUnlock.position = kAt;
  return OK;
}

int32_t QdUIData_UseUnlockItem::SetTargetItem(const SItemPos& kPosition) {
  QdInventory* pkInventory = EnhancePlayer::Inventory();
  if (pkInventory == nullptr) return NO_DEFINITION;
  QdBase_Item kItem;
  if (!ItemAt(*pkInventory, kPosition, kItem)) return NO_TARGET;
  const CItemDef* pkTarget = ItemDef(static_cast<uint32_t>(kItem.ItemNo()));
  if (pkTarget == nullptr) return NO_DEFINITION;
  if (const CItemDef* pkUnlock = ItemDef(m_kUnlock.itemNo)) {
    if (!pkTarget->CanEquip()) return NOT_EQUIPPABLE;
    const int32_t iLevel = pkTarget->GetAbil(kLockLevelAbil);
    // Both ends belong to the range: with 2 to 4, level 4 passes and level 1 is refused.
    if (iLevel < pkUnlock->GetAbil(kLowestLevelAbil) || iLevel > pkUnlock->GetAbil(kHighestLevelAbil)) {
      return LEVEL_OUT_OF_RANGE;
    }
  }
  if (!kItem.EnchantInfo().IsSpecialLocked()) return NOT_LOCKED;
  m_kTarget.itemNo = static_cast<uint32_t>(kItem.ItemNo());
  m_kTarget.position = kPosition;
  return OK;
}

void QdUIData_UseUnlockItem::Clear() {
  m_kUnlock = SRecord();
  m_kTarget = SRecord();
}

// Pushes the unlock item before the target and checks neither; EndSpin confirms both just before
// calling it.
void QdUIData_UseUnlockItem::Send() const {
  Kt::Stream kPacket(PT_C_M_REQ_SPECIAL_UNLOCK);
  kPacket.Push(m_kUnlock.position);
  kPacket.Push(m_kTarget.position);
  g_kNetwork.SendPacket(kPacket);
}

int32_t UnlockCodeText(int32_t iCode) {
  // LEVEL_OUT_OF_RANGE gives 405305 + 2 = 405307; NOT_EQUIPPABLE has a text outside that run.
  return iCode == QdUIData_UseUnlockItem::NOT_EQUIPPABLE ? kNotEquippableText : kCodeTextBase + iCode;
}

}  // namespace lwUseUnlockItem
