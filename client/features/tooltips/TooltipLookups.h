#pragma once
// Small lookups the tooltip texts share.
#include <cstdint>
#include <map>
#include <vector>

#include "rules/items/CItemSetDef.h"
#include "rules/items/QdBase_Item.h"

class CItemDef;
class CUnit;
class QdInventory;

// Worn items that need repair, by their place in the order they are checked.
using WornOutEquips = std::map<int32_t, QdBase_Item>;

// The index of the highest set bit; 0 for masks 0 and 1.
int32_t HighestBitIndex(uint64_t mask);
// False for a null or empty list.
bool ContainsValue(const std::vector<int32_t>* list, int32_t value);
// The item standing for a pet skill slot (1, 11, 12); 0 for other slots.
int32_t GetPetSkillSlotItemNo(int32_t slot);
// The amplification table's rate of the key as a fraction (10000 is 1); 0
// without the table or the row.
float GetOptionRate(int32_t category, int32_t level, int32_t amplification);
// The definition of an item number; null for none.
const CItemDef* FindItemDef(int32_t itemNo);
// The item the unit wears where the definition's item is worn, when the
// unit's class may wear that item; false for a null unit.
bool FindWornInSameSlot(CUnit* unit, const CItemDef& def, QdBase_Item& out);
// What the unit wears, in both equipment inventories, by item number;
// false for a null unit or one without an inventory.
bool CollectWornItems(CUnit* unit, CONT_EQUIP_ITEM& out);
// What the inventory holds in both equipment inventories, by item number.
void CollectWornItems(const QdInventory& inventory, CONT_EQUIP_ITEM& out);
// The worn items at five uses or fewer (or with a hidden count), from the
// given inventory or else the local player's; the number found.
int32_t CollectWornOutEquips(WornOutEquips& list, const QdInventory* inventory);
