#pragma once
// Whether an item may go into an item processing window.
#include <cstdint>

class QdBase_Item;

// 0 when it may; 1 without a definition, for an item that cannot be
// equipped, one locked against processing (ability 5009 bit 0x100, except
// for kind 7) or a cash item in service region 7; 2 under seal mark B
// (rarity grade -2), 3 under seal mark A (grade -1).
int32_t CheckItemProcessable(const QdBase_Item& kItem, int32_t iKind);
