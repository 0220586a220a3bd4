#pragma once
// Which rarity option line changed between two copies of one item.
#include <cstdint>

class QdBase_Item;

// 0 for items of different GUIDs or unchanged options; else the first of
// the option lines 1 to 4 whose kind or level differs.
int32_t CompareRarityOption(const QdBase_Item& previous, const QdBase_Item& current);
