#pragma once
// The item definition of an item number, null when there is none.
#include <cstdint>

class CItemDef;

const CItemDef* ItemDefOf(int32_t iItemNo);
// Items counted in huge amounts are priced by the piece.
bool PricedByThePiece(int32_t iItemNo);
