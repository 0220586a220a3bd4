#pragma once
// The item definition of an item number, null when there is none.
#include <cstdint>

class CItemDef;

const CItemDef* ItemDefOf(int32_t iItemNo);
