#pragma once
// One change of a 32-bit ability: its 16-bit type and value (6 bytes, the
// wire form of the ability-change packets and item-change events).
#include <cstdint>

#pragma pack(push, 1)
struct SAbilValue {
  SAbilValue() = default;
  SAbilValue(uint16_t type, int32_t value) { Set(type, value); }

  void Set(uint16_t type, int32_t value) {
    wType = type;
    iValue = value;
  }

  uint16_t wType = 0;
  int32_t iValue = 0;
};
#pragma pack(pop)
static_assert(sizeof(SAbilValue) == 6);
