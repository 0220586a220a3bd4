#pragma once
// One running cool time of item use, stored and sent in this layout.
#include <cstdint>
#include <map>

#pragma pack(push, 1)
struct SItemCoolTime {
  uint8_t byUseKind = 0;  // use-kind mask
  uint8_t byPad1[3] = {};
  uint32_t dwEndTime = 0;
  uint32_t dwDuration = 0;  // milliseconds
  uint8_t bySaved = 0;      // 1: the entry belongs in the save blob
  uint8_t byPad2[3] = {};
};
#pragma pack(pop)
static_assert(sizeof(SItemCoolTime) == 16);

using CONT_ITEM_COOLTIME = std::map<int32_t, SItemCoolTime>;
