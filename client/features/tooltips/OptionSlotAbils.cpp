/*
 * Flattens the option slots of an enchant block into a list of records and writes ability lines
 * from such a list or from a plain map. CollectEnchantOptionAbils walks the base slots and, on
 * request, hands over to CollectRarityOptionAbils; both feed CollectOptionAbils, which appends to
 * the shared list. The list is not cleared first, so a caller can gather several sources in one.
 */
#include "client/features/tooltips/OptionSlotAbils.h"

#include "client/features/tooltips/AbilityString.h"
#include "client/features/tooltips/OptionEntries.h"
#include "client/features/tooltips/TooltipLookups.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/SEnchantInfo.h"

namespace {

// The block's getters number the slots from 1 to 4, while the records keep slotIndex from 0 to 3;
// hence the slot + 1 in the loops.
constexpr int kOptionSlots = 4;
constexpr int32_t kBaseOptionGroup = 0;

}  // namespace

void CollectOptionAbils(int32_t optionType, int32_t equipSlot, int32_t optionLevel, int32_t optionGroup,
                        int32_t slotIndex, CONT_OPTION_SLOT_ABIL& list, const SAmplifyKey& key) {
  // A fresh map for each option keeps slots apart: the same ability given by two slots ends up as
  // two records instead of one overwriting the other.
  OptionEntries entries;
  CollectOptionEntries(optionType, equipSlot, optionLevel, entries, key, optionGroup);
  for (const auto& [type, value] : entries) {
    list.push_back(SOptionSlotAbil{equipSlot, optionGroup, optionLevel, type, value, slotIndex});
  }
}

void CollectEnchantOptionAbils(const QdBase_Item& item, CONT_OPTION_SLOT_ABIL& list, bool withRarity,
                               const SEnchantInfo* enchant) {
  const CItemDef* def = FindItemDef(item.ItemNo());
  if (def == nullptr) return;
  // A given block replaces the item's own for everything that follows, the amplify level in the
  // key included, so options and amplification come from the same source.
  const SEnchantInfo& block = enchant != nullptr ? *enchant : item.EnchantInfo();
  const SAmplifyKey key = AmplifyKeyOf(*def, static_cast<int32_t>(block.GetAmplifyLevel()));
  const int32_t equipSlot = def->GetEquipPos();
  for (int slot = 0; slot < kOptionSlots; ++slot) {
    CollectOptionAbils(static_cast<int32_t>(block.GetOptionType(slot + 1)), equipSlot,
                       static_cast<int32_t>(block.GetOptionLevel(slot + 1)), kBaseOptionGroup, slot, list, key);
  }
  // Appending the rarity records last keeps them behind the base ones. Their slotIndex starts at 0
  // again, so slotIndex alone does not tell the two apart.
  if (withRarity) CollectRarityOptionAbils(*def, block, list);
}

void CollectRarityOptionAbils(const CItemDef& def, const SEnchantInfo& block, CONT_OPTION_SLOT_ABIL& list) {
  for (int slot = 0; slot < kOptionSlots; ++slot) {
    // Unlike the base slots, these take their option group from the definition's ability 1100.
    CollectOptionAbils(static_cast<int32_t>(block.GetExtraOptionType(slot + 1)), def.GetEquipPos(),
                       static_cast<int32_t>(block.GetExtraOptionLevel(slot + 1)), def.GetAbil(1100), slot, list,
                       SAmplifyKey{0, 0, 0});
  }
}

std::wstring MakeAbilMapText(const QdBase_Item& item, const CItemDef* def, const std::map<uint16_t, int32_t>& abilities,
                             bool bracket, bool withName, bool lineEnd) {
  std::wstring text;
  for (const auto& [type, value] : abilities) {
    MakeAbilString(item, def, type, value, text, nullptr, nullptr, bracket, withName, 0, lineEnd, true, true);
  }
  return text;
}

std::wstring MakeAbilListText(const QdBase_Item& item, const CItemDef* def, const CONT_OPTION_SLOT_ABIL& list,
                              bool bracket, bool withName, bool withLevel) {
  std::wstring text;
  for (const SOptionSlotAbil& entry : list) {
    // The lines follow the order of the list and equal types are not summed. Level 0 is passed
    // when levels are not wanted.
    MakeAbilString(item, def, entry.type, entry.value, text, nullptr, nullptr, bracket, withName,
                   withLevel ? entry.level : 0, true, true, true);
  }
  return text;
}
