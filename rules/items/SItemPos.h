#pragma once
// Where an item lies in a unit's inventory: container kind and slot.
#include <cstdint>

#pragma pack(push, 1)
struct SItemPos {
  uint8_t x = 0;  // inventory kind
  uint8_t y = 0;  // slot

  SItemPos() = default;
  SItemPos(uint8_t kind, uint8_t slot) : x(kind), y(slot) {}

  // The position (0, 0) that means "no position".
  static const SItemPos& NullData() {
    static const SItemPos kNull;
    return kNull;
  }

  bool operator==(const SItemPos& other) const { return x == other.x && y == other.y; }
  bool operator!=(const SItemPos& other) const { return !(*this == other); }
  bool operator<(const SItemPos& other) const { return x != other.x ? x < other.x : y < other.y; }
};
#pragma pack(pop)
static_assert(sizeof(SItemPos) == 2);
