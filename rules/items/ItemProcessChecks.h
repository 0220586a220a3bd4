#pragma once
// Whether an item may enter the rarity upgrade or take sockets: asked by
// the item windows and by the item tooltip, which shows the refusal.
#include <cstdint>

class QdBase_Item;

// 0 allowed; 1 refused (no definition, not equippable, locked by bit 0x100
// of ability 5009 unless the element is 7, or a type-32 item in region 7);
// 2 under seal mark B, 3 under seal mark A.
int32_t CheckRarityUpgradeItem(const QdBase_Item& item, int32_t element);
// 0 allowed; 1 refused (no definition, not equippable, bit 0x200 of ability
// 5009); 3 under seal mark B, 2 under seal mark A.
int32_t GetSocketItemState(const QdBase_Item& item);
