#pragma once
// The identity of what an icon slot shows, copied whole: key, group, icon
// value (0 = empty slot) and 15 bytes of the game's item data.
#include <cstdint>

namespace XUI {

#pragma pack(push, 1)
struct tagIconRecord {
  uint32_t key = 0;
  int32_t group = 0;
  int32_t icon = 0;
  uint8_t gameData[15] = {};
};
#pragma pack(pop)
static_assert(sizeof(tagIconRecord) == 27, "the icon record is 27 packed bytes");

}  // namespace XUI
