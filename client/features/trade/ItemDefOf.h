#pragma once
// The item definition of an item number, null when there is none.
#include <cstdint>

class CItemDef;

const CItemDef* ItemDefOf(int32_t iItemNo);
// A known item counted in huge amounts: priced by the piece, bought and
// sent in counts.
bool CountedInAmounts(int32_t iItemNo);
