#pragma once
// The item-processing windows that hold items while they are open, each with
// the text that refuses an item move meanwhile, searched in this order.
#include <cstdint>

struct ItemProcessWindow {
  const char* windowId;
  int32_t textNo;
};

extern const ItemProcessWindow ItemProcessWindowTable[28];

// False while a window of the table is active or a trade runs; with warn the
// refusal is shown as a warning line.
bool IsItemMoveAllowed(bool warn);
