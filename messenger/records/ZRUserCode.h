#pragma once
// A user ID code names a messenger user: its high 32 bits are the user's
// serial number. Built from a serial number alone, its low half is 0x10000.
#include <cstdint>

constexpr uint64_t MakeZRUserCode(uint32_t serialNumber) {
  return static_cast<uint64_t>(serialNumber) << 32 | 0x10000;
}

constexpr uint32_t ZRSerialOf(uint64_t userCode) { return static_cast<uint32_t>(userCode >> 32); }
