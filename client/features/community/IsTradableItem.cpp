/*
 * Copies the item at a position out of the unit's inventory and refuses it at the first rule it
 * breaks: experience card, definition type and flags, then enchant state.
 */
#include "client/features/community/IsTradableItem.h"

#include "base/memory/TSingleton.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDefMgr.h"
#include "rules/items/ItemExtendRecords.h"
#include "rules/items/QdInventory.h"
#include "rules/units/CUnit.h"

namespace {

constexpr uint16_t AT_CUSTOM_TYPE = 5019;
constexpr int32_t EXP_CARD_TYPE = 59;
constexpr int32_t KEPT_ITEM_TYPE = 16;
constexpr uint16_t AT_TRADE_FLAGS = 5009;
constexpr int32_t UNTRADABLE_FLAG = 2;
constexpr uint64_t UNTRADABLE_ENCHANT_BIT = uint64_t{1} << 33;

// An experience card goes only when it is not the one in use and, when it
// counts, only full.
bool IsTradableExpCard(const QdBase_Item& item, const QdInventory& inven) {
  if (item.Guid() == inven.GetUsingExpCard()) return false;
  SExpCardInfo info;
  if (!item.GetExtendData(info)) return true;
  // A maximum of 0 is refused before it can divide. 100 of 100 gives 1 and passes, while 99 of 100
  // does not give 1.
  return info.maxValue != 0 && info.value / info.maxValue == 1;
}

}  // namespace

bool IsTradableItem(const SItemPos& pos, CUnit* pkUnit, QdBase_Item& out) {
  // GetItem answers 0 on success. The item stays in out even when a later rule refuses it, so
  // callers must go by the result.
  if (pkUnit == nullptr || pkUnit->GetInven()->GetItem(pos, out) != 0) return false;
  const CItemDef* pkDef = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(out.ItemNo());
  if (pkDef == nullptr) return false;
  if (pkDef->GetAbil(AT_CUSTOM_TYPE) == EXP_CARD_TYPE && !IsTradableExpCard(out, *pkUnit->GetInven())) return false;
  if (pkDef->IsType(KEPT_ITEM_TYPE) || (pkDef->GetAbil(AT_TRADE_FLAGS) & UNTRADABLE_FLAG) != 0) return false;
  return (out.EnchantInfo().Word2() & UNTRADABLE_ENCHANT_BIT) == 0 && out.EnchantInfo().Get(SEnchantInfo::kBound) == 0;
}
