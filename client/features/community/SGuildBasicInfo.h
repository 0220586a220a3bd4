#pragma once
// The player's own guild as the guild information answer sends it; a null
// guild is no guild.
#include <array>
#include <cstdint>
#include <string>

#include "base/text/GUID.h"
#include "base/text/PackedTime.h"
#include "base/text/Stream.h"

struct SGuildBasicInfo {
  static constexpr size_t SKILL_BLOCK_SIZE = 200;
  static constexpr size_t INV_TABLE_SIZE = 40;
  static constexpr size_t AUTHORITY_IN = 1;
  static constexpr size_t AUTHORITY_OUT = 3;

  SGuildBasicInfo() { Clear(); }
  // Null guild, level 1, the inventory tables at their defaults (each type
  // 1..20 holding 36 slots and no extension).
  void Clear();
  // The second 16-bit value precedes the level on the wire. Leaves the
  // record unchanged when the stream ends early.
  bool ReadFromPacket(Kt::Stream& stream);

  Kt::GUID guild;
  Kt::GUID owner;
  std::wstring name;
  uint16_t level = 1;
  uint16_t value16 = 0;
  int64_t experience = 0;
  uint8_t mark = 0;
  Kt::PackedTime founded;
  std::array<uint8_t, SKILL_BLOCK_SIZE> skillBlock{};
  int64_t value64 = 0;
  std::array<uint8_t, INV_TABLE_SIZE> invSizes{};
  std::array<uint8_t, INV_TABLE_SIZE> invExtensions{};
  std::array<uint8_t, 4> invAuthority{};
};
