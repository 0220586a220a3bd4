#pragma once
// Using an item of the player's bags from its icon or the quick bar: where
// it may be used, and what the use of a bag slot does (sell it to an open
// shop, open a processing window, ask first, or send the use request).
#include <cstdint>

struct SItemPos;

namespace UIBagItemUse {

// The place and state test for using an item: false after saying why (or
// without a world).
bool CanUseItemHere(int32_t itemNo);

// The use of the bag slot; 2 when the item's custom type handled it, else 0.
int32_t UseBagItem(const SItemPos& position);

}  // namespace UIBagItemUse
