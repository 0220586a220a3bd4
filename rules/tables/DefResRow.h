#pragma once
// The resource row of a resource number (table position 28): an icon's
// image and cells, an actor's or item's XML path.
#include <cstdint>

struct tagTblDefRes;

// Null when the table has no row of that number.
const tagTblDefRes* FindDefResRow(int32_t iResNo);
