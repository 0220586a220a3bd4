#include "client/uiscript/UIItemRules.h"

#include <algorithm>

#include "base/memory/TSingleton.h"
#include "base/text/ServiceRegion.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/ItemCreation.h"
#include "rules/items/QdBase_Item.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/TableNames.h"

namespace {

// Equip slots 3-7, 11, 13, 20-24 and 27.
constexpr uint32_t kPlusUpgradeSlots = 0x9F028F8;
constexpr uint64_t kSealMarkBits = (1ull << 57) | (1ull << 58);
constexpr int32_t kTypeFlag32Region = 7;

const CItemDef* ItemDefOf(int32_t itemNo) {
  return Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(itemNo);
}

// The table's key: whether the item is of the 0xC kind, its equip limit
// and the level it would reach.
bool HasPlusUpgradeRow(const CItemDef& def, uint32_t nextLevel) {
  const CONT_DEF_ITEM_PLUS_UPGRADE* table = nullptr;
  Kt::TSingleton<CTableDataManager>::Instance().GetContDef(table);
  if (table == nullptr) return false;
  tagTblDefTable036Key key;
  key.m0 = (def.GetAbil(5005) & 0xC) != 0 ? 1 : 0;
  key.m4 = def.GetAbil(5002);
  key.m8 = static_cast<int32_t>(nextLevel);
  return table->count(key) != 0;
}

}  // namespace

namespace UIItemRules {

bool CanPlusUpgrade(const QdBase_Item& item) {
  const CItemDef* def = ItemDefOf(item.ItemNo());
  if (def == nullptr || !def->CanEquip()) return false;
  const SEnchantInfo& enchant = item.EnchantInfo();
  if (enchant.IsBound() || (enchant.Word1() & kSealMarkBits) != 0) return false;
  if ((def->GetAbil(5009) & 0x80) != 0) return false;
  const int32_t slot = def->GetEquipPos();
  if (slot < 0 || slot > 31 || (kPlusUpgradeSlots & (1u << slot)) == 0) return false;
  if (Kt::TextServiceRegion() == kTypeFlag32Region && HasTypeFlag32(item)) return false;
  return HasPlusUpgradeRow(*def, enchant.GetPlusLevel() + 1);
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
  if (limits != 0 && (limits & def->GetAbil(5002)) == 0) {
    error = 3200;
    return false;
  }
  const int32_t low = enchant->GetAbil(5024);
  const int32_t top = enchant->GetAbil(5026);
  const int32_t high = top != 0 ? std::max(low, top) : enchant->GetAbil(5020) - 1;
  const int64_t level = target.EnchantInfo().GetPlusLevel();
  if (level >= low && level <= high) return true;
  error = 3201;
  return false;
}

}  // namespace UIItemRules
