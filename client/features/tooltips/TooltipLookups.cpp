/*
 * Answers small questions for tooltip builders from three sources: item definitions held by a
 * singleton manager, a unit's inventory and the amplification table. The unit version of
 * CollectWornItems checks for an inventory and then hands over to the inventory version, while
 * CollectWornOutEquips goes back to FindItemDef for each item it considers. No state is kept
 * between calls; results go into containers or items the caller owns.
 */
#include "client/features/tooltips/TooltipLookups.h"

#include <algorithm>
#include <list>

#include "base/memory/TSingleton.h"
#include "base/util/HResult.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/ClassBit.h"
#include "rules/items/CItemDef.h"
#include "rules/items/ItemCost.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "rules/units/CUnit.h"

namespace {

constexpr uint8_t kWornKind = 7;
// The order matters: an item's position here becomes its key in WornOutEquips, so slot 7 is
// reported under key 2.
constexpr uint8_t kWornOutCheckSlots[] = {4, 6, 7, 20, 3, 21, 24, 22, 23, 27, 10, 30, 9, 8, 11};
constexpr uint16_t kWornOutCount = 5;

}  // namespace

// Counts the shifts needed to bring the mask down to 1: 12 goes to 6, 3, 1 and gives 3.
int32_t HighestBitIndex(uint64_t mask) {
  int32_t index = 0;
  while (mask > 1) {
    mask >>= 1;
    ++index;
  }
  return index;
}

bool ContainsValue(const std::vector<int32_t>* list, int32_t value) {
  return list != nullptr && std::find(list->begin(), list->end(), value) != list->end();
}

int32_t GetPetSkillSlotItemNo(int32_t slot) {
  switch (slot) {
    case 1:
      return 65002740;
    case 11:
      return 65002790;
    case 12:
      return 65002800;
    default:
      return 0;
  }
}

const CItemDef* FindItemDef(int32_t itemNo) {
  return Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(itemNo);
}

bool CollectWornItems(CUnit* unit, CONT_EQUIP_ITEM& out) {
  const QdInventory* inven = unit != nullptr ? unit->GetInven() : nullptr;
  if (inven == nullptr) return false;
  CollectWornItems(*inven, out);
  return true;
}

void CollectWornItems(const QdInventory& inventory, CONT_EQUIP_ITEM& out) {
  for (const uint8_t kind : {uint8_t{7}, uint8_t{11}}) {
    std::list<QdItemWrapper> items;
    inventory.GetItemList(kind, items, false);
    for (const QdItemWrapper& piece : items) out.emplace(piece.ItemNo(), piece);
  }
}

bool FindWornInSameSlot(CUnit* unit, const CItemDef& def, QdBase_Item& out) {
  if (unit == nullptr) return false;
  if ((ClassBit(unit->GetAbil(2)) & static_cast<uint64_t>(def.GetAbil64(2024))) == 0) return false;
  const int32_t slot = def.GetEquipPos();
  // The slot is narrowed to 8 bits below, where 256 would turn into 0, so larger values are
  // refused first.
  if (slot <= 0 || slot > UINT8_MAX) return false;
  return unit->GetInven()->GetItem(SItemPos(kWornKind, static_cast<uint8_t>(slot)), out) == Kt::S_OK && !out.IsEmpty();
}

int32_t CollectWornOutEquips(WornOutEquips& list, const QdInventory* inventory) {
  list.clear();
  if (inventory == nullptr) {
    CUnit* player = UIScriptServices().PlayerUnit();
    if (player == nullptr) return 0;
    inventory = player->GetInven();
  }
  int32_t index = 0;
  for (uint8_t slot : kWornOutCheckSlots) {
    QdBase_Item item;
    if (inventory->GetItem(kWornKind, slot, item) == Kt::S_OK && FindItemDef(item.ItemNo()) != nullptr &&
        (item.EnchantInfo().IsBroken() || item.Count() <= kWornOutCount)) {
      list.emplace(index, item);
    }
    // Counts skipped slots too, which keeps each key tied to its place in the slot list.
    ++index;
  }
  return static_cast<int32_t>(list.size());
}

float GetOptionRate(int32_t category, int32_t level, int32_t amplification) {
  const CONT_AMPLIFY_RATE* table = GetItemCostTables().pkAmplify;
  if (table == nullptr) return 0.0f;
  const auto row = table->find(SAmplifyKey(category, level, amplification));
  // A stored 2500 gives 0.25.
  return row != table->end() ? static_cast<float>(row->second) / 10000.0f : 0.0f;
}
