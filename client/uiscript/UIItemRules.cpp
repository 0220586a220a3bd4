/*
 * Decides from an item's definition and enchant data whether it can be upgraded and whether a
 * given enchant item fits it. The checks build on each other: CheckEnchantUseItem calls
 * CanPlusUpgrade, which calls CanEnchantItem, so a refusal added to the lowest one reaches all
 * three.
 */
#include "client/uiscript/UIItemRules.h"

#include <algorithm>

#include "base/memory/TSingleton.h"
#include "base/text/ServiceRegion.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/ItemCreation.h"
#include "rules/items/PlusUpgradeRow.h"
#include "rules/items/QdBase_Item.h"

namespace {

// Equip slots 3-7, 11, 13, 20-24 and 27.
constexpr uint32_t kPlusUpgradeSlots = 0x9F028F8;
// Either bit alone is enough to refuse the item.
constexpr uint64_t kSealMarkBits = (1ull << 57) | (1ull << 58);
constexpr int32_t kTypeFlag32Region = 7;

const CItemDef* ItemDefOf(int32_t itemNo) {
  return Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(itemNo);
}

}  // namespace

namespace UIItemRules {

bool CanEnchantItem(const QdBase_Item& item) {
  const CItemDef* def = ItemDefOf(item.ItemNo());
  if (def == nullptr || !def->CanEquip()) return false;
  if ((item.EnchantInfo().Word1() & kSealMarkBits) != 0) return false;
  if ((def->GetAbil(5009) & 0x80) != 0) return false;
  const int32_t slot = def->GetEquipPos();
  // The range test comes before the shift, which is undefined for a negative slot or one above 31.
  // Slot 11 is in the mask, slot 8 is not.
  return slot >= 0 && slot <= 31 && (kPlusUpgradeSlots & (1u << slot)) != 0;
}

bool CanPlusUpgrade(const QdBase_Item& item) {
  if (!CanEnchantItem(item) || item.EnchantInfo().IsBound()) return false;
  if (Kt::TextServiceRegion() == kTypeFlag32Region && HasTypeFlag32(item)) return false;
  SPlusUpgradeRow row;
  // CanEnchantItem has already ruled out a null definition. An item at level 4 needs a row for 5;
  // without a row it is refused.
  return FindPlusUpgradeRow(*ItemDefOf(item.ItemNo()), item.EnchantInfo().GetPlusLevel() + 1, row);
}

bool CheckEnchantUseItem(int32_t enchantNo, const QdBase_Item& target, int32_t& error) {
  error = 0;
  const CItemDef* enchant = enchantNo != 0 ? ItemDefOf(enchantNo) : nullptr;
  if (enchant == nullptr || target.IsEmpty()) return false;
  if (!CanPlusUpgrade(target)) {
    error = 1248;
    return false;
  }
  const CItemDef* def = ItemDefOf(target.ItemNo());
  if (def == nullptr) return false;
  const int32_t limits = enchant->GetAbil(5002);
  // A mask of 0 accepts any equipment; otherwise one shared bit is enough, so 6 accepts 2 but not
  // 1.
  if (limits != 0 && (limits & def->GetAbil(5002)) == 0) {
    error = 3200;
    return false;
  }
  const int32_t low = enchant->GetAbil(5024);
  const int32_t top = enchant->GetAbil(5026);
  // A nonzero top below low is raised to low, so 7 and 5 accept only level 7. With top 0 the limit
  // is one below ability 5020: 10 allows up to 9.
  const int32_t high = top != 0 ? std::max(low, top) : enchant->GetAbil(5020) - 1;
  const int64_t level = target.EnchantInfo().GetPlusLevel();
  if (level >= low && level <= high) return true;
  error = 3201;
  return false;
}

}  // namespace UIItemRules
