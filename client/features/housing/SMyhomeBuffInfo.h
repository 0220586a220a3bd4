#pragma once
// One buff that a house's decorations give: the decoration item, the buff's
// group and level (its code less the last two digits, and those digits),
// the buff number the item names and the buff's name.
#include <cstdint>
#include <map>
#include <string>

struct SMyhomeBuffInfo {
  int32_t iItemNo = 0;
  int32_t iGroup = 0;
  int32_t iLevel = 0;
  int32_t iBuffNo = 0;
  std::wstring kName;
};

// The strongest buff of each group, by group.
using CONT_MYHOME_BUFF = std::map<int32_t, SMyhomeBuffInfo>;
