#pragma once
// The creation request's record: 64 bytes written as one block behind the
// packet type, byte-packed, little-endian.
#include <array>
#include <cstdint>
#include <string>

#include "base/text/Stream.h"

struct SCreateCharacter {
  static constexpr size_t kSize = 64;
  // The equipment positions whose worn items the record carries, in order.
  static constexpr std::array<uint32_t, 7> kItemPositions = {0x2, 0x1, 0x4, 0x200000, 0x1000000, 0x400000, 0x800000};

  std::wstring kName;  // at most 11 UTF-16 units; longer names are cut
  uint8_t byGender = 0;
  int32_t iClass = 0;
  uint8_t byElement = 0;
  std::array<int32_t, 7> aiItems = {};  // by kItemPositions
  int32_t iJumpingEventFirst = 0;
  int32_t iJumpingEventFourth = 0;

  // The type 4097 and the record.
  Kt::Stream MakePacket() const;
};
