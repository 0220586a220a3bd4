#pragma once
// One change of a 64-bit ability: its 16-bit type and value (10 bytes).
#include <cstdint>

#pragma pack(push, 1)
struct SAbilValue64 {
  SAbilValue64() = default;
  SAbilValue64(uint16_t type, int64_t value) { Set(type, value); }
  // The vector reader's element: the value from its low and high halves.
  SAbilValue64(uint16_t type, uint32_t low, uint32_t high) {
    Set(type, static_cast<int64_t>((static_cast<uint64_t>(high) << 32) | low));
  }

  void Set(uint16_t type, int64_t value) {
    wType = type;
    i64Value = value;
  }

  uint16_t wType = 0;
  int64_t i64Value = 0;
};
#pragma pack(pop)
static_assert(sizeof(SAbilValue64) == 10);
