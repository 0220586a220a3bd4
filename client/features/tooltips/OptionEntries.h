#pragma once
// The abilities one rarity option line gives an item, amplified under an
// (equip category, item level, amplify level) key, and the text of one of
// them with an amount.
#include <cstdint>
#include <map>
#include <string>

#include "rules/items/ItemCost.h"

class CItemDef;
class QdBase_Item;

// Ability type to amount; an option that gives nothing adds nothing.
using OptionEntries = std::map<uint16_t, int32_t>;

// The key of an item's definition at an amplify level.
SAmplifyKey AmplifyKeyOf(const CItemDef& kDef, int32_t iAmplifyLevel);
// Group 0 holds the base options; rarity options are of the definition's
// option group.
void CollectOptionEntries(int32_t iKind, int32_t iEquipPos, int32_t iValue, OptionEntries& kOut,
                          const SAmplifyKey& kKey, int32_t iGroup = 0);
// The ability's label and its value text; empty when the type has no name
// or the value makes no text.
std::wstring MakeOptionText(const QdBase_Item& kItem, const CItemDef* pkDef, uint16_t usType, int32_t iAmount);
// The abilities option kind iKind gives at a level on the item, amplified
// as the item is.
OptionEntries ItemOptionEntries(const QdBase_Item& kItem, const CItemDef& kDef, int32_t iKind, int32_t iLevel);
// The texts of the entries that have one, joined by the separator.
std::wstring OptionEntriesText(const QdBase_Item& kItem, const CItemDef& kDef, const OptionEntries& kEntries,
                               const std::wstring& kSeparator);
