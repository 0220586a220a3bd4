#pragma once
// The options of a PvP room. The password is kept here only, and wiped
// when the options are cleared or go.
#include <cstdint>
#include <string>

namespace Kt {
class Stream;
}

struct SPvPRoomOption {
  static constexpr uint32_t kMaxPassword = 4;
  static constexpr uint8_t kHandicap = 0x01;
  static constexpr uint8_t kUseItem = 0x02;
  static constexpr uint8_t kNoDashJump = 0x04;
  static constexpr uint8_t kBattleLevel = 0x08;

  std::string password;
  uint8_t rounds = 1;
  uint8_t bits = 0;

  SPvPRoomOption() = default;
  SPvPRoomOption(const SPvPRoomOption&) = default;
  SPvPRoomOption& operator=(const SPvPRoomOption& other);
  ~SPvPRoomOption() { Clear(); }

  void Clear();
  // Replaces the record; false when the body is short, the fields read
  // kept and the rest at their defaults.
  bool ReadFromPacket(Kt::Stream& packet);
  // The password (narrow), the round count and the option bits.
  void WriteToPacket(Kt::Stream& packet) const;
};
