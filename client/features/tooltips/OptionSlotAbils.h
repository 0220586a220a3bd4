#pragma once
// The abilities the option slots of an item's enchant block give, one
// record per ability in slot order, and their lines.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "rules/items/ItemCost.h"

class CItemDef;
class QdBase_Item;
class SEnchantInfo;

struct SOptionSlotAbil {
  int32_t equipSlot = 0;
  int32_t group = 0;
  int32_t level = 0;
  uint16_t type = 0;
  int32_t value = 0;
  int32_t slotIndex = 0;
};
using CONT_OPTION_SLOT_ABIL = std::vector<SOptionSlotAbil>;

// Appends a record for every ability the option gives, amplified under the key.
void CollectOptionAbils(int32_t optionType, int32_t equipSlot, int32_t optionLevel, int32_t optionGroup,
                        int32_t slotIndex, CONT_OPTION_SLOT_ABIL& list, const SAmplifyKey& key);
// The four base option slots (amplified), then with withRarity the four
// rarity slots of the definition's option group; of enchant when given,
// else of the item's block. Nothing without a definition.
void CollectEnchantOptionAbils(const QdBase_Item& item, CONT_OPTION_SLOT_ABIL& list, bool withRarity,
                               const SEnchantInfo* enchant = nullptr);
// The four rarity slots of the block, of the definition's option group.
void CollectRarityOptionAbils(const CItemDef& def, const SEnchantInfo& block, CONT_OPTION_SLOT_ABIL& list);
// One ability line per entry of the map, in type order.
std::wstring MakeAbilMapText(const QdBase_Item& item, const CItemDef* def, const std::map<uint16_t, int32_t>& abilities,
                             bool bracket, bool withName, bool lineEnd);
// One ability line per record; withLevel marks each with its option level.
std::wstring MakeAbilListText(const QdBase_Item& item, const CItemDef* def, const CONT_OPTION_SLOT_ABIL& list,
                              bool bracket, bool withName, bool withLevel);
