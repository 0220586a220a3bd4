#pragma once
// The key bindings and equipment-hide flags as the server keeps them: one
// 520-byte record (little-endian), carried raw in packets 78 and 79.
// Version 902 (written by the client) has one byte per key code 0 to 165
// (unique key - 1000, 255 for none), 16 gamepad entries and the flags;
// version 104 (read only) has a count and 3-byte entries.
#include <array>
#include <cstdint>

namespace Kt {
class Stream;
}

struct SKeySetRecord {
  static constexpr uint32_t SIZE = 520;
  static constexpr uint16_t VERSION_CURRENT = 902;
  static constexpr uint16_t VERSION_OLD = 104;
  static constexpr int32_t KEY_CODES = 166;
  static constexpr int32_t PAD_KEYS = 16;
  static constexpr int32_t OLD_MAX_ENTRIES = 166;
  static constexpr uint8_t NO_ENTRY = 255;
  static constexpr uint32_t FLAGS_OFFSET = 502;

  struct OldEntry {
    uint8_t byKeyCode = 0;
    uint16_t usUniqueKey = 0;
  };

  uint16_t usVersion = VERSION_CURRENT;
  // Version 902.
  std::array<uint8_t, KEY_CODES> abyKeys{};
  std::array<uint8_t, PAD_KEYS * 2> abyPadKeys{};
  // Version 104.
  uint16_t usOldCount = 0;
  std::array<OldEntry, OLD_MAX_ENTRIES> akOldEntries{};
  uint32_t uiEquipHideFlags = 0;

  // Reads the whole record; false (nothing read) when fewer than 520 bytes
  // remain. Every field is read as its version lays it out.
  bool Read(Kt::Stream& kStream);
  // Appends the 520 bytes of a version-902 record.
  void Write(Kt::Stream& kStream) const;
  // The record from its 520 bytes, and the bytes of a version-902 record.
  void FromBytes(const uint8_t* pbyBytes);
  void ToBytes(uint8_t* pbyBytes) const;
};
