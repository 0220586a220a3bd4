#pragma once
// One element of an item bag: an item (or a by-level ID), how many one draw
// gives and its weight in a draw.
#include <cstdint>

struct tagItemBagElement {
  int32_t iItemNo = 0;
  int16_t nCount = 0;
  int16_t nRate = 0;
  uint8_t byByLevel = 0;

  bool IsEmpty() const { return nCount == 0 && nRate == 0; }
  // The total drawn from weighs every element with a count, negative ones
  // too, while a draw walks only the elements with items left: the share of
  // the others picks nothing, as the rate control's leftover does.
  bool CountsInTotal() const { return nCount != 0 && nRate != 0; }
  bool CountsInDraw() const { return nCount > 0; }
  // The item number, a by-level ID resolved for the level; 0 (logged) when
  // the ID or an entry for the level is missing.
  int32_t GetItemNo(int32_t level) const;
};
