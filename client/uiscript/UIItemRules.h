#pragma once
// The item checks of the item icons: whether an item may take a plus
// upgrade and whether an enchant item may be used on a target.
#include <cstdint>

class QdBase_Item;

namespace UIItemRules {

// Equipment of an upgradable slot, not sealed and of no refused kind.
bool CanEnchantItem(const QdBase_Item& item);
// Equipment of an upgradable slot, neither bound nor sealed nor of a
// refused kind, with a row of the plus-upgrade table for its next level.
bool CanPlusUpgrade(const QdBase_Item& item);
// False with the refusal's text number (1248 not upgradable, 3200 wrong
// equipment, 3201 plus level outside the enchant's range), or with 0 when
// an item or definition is missing.
bool CheckEnchantUseItem(int32_t enchantNo, const QdBase_Item& target, int32_t& error);
}  // namespace UIItemRules
