#pragma once
// The mission gate's record of one mission: its number, the key its entry
// cards carry back to the scripts, the state of each of its six levels and
// how far the player has come, in percent.
#include <array>
#include <cstdint>

namespace Kt {
class Stream;
}

struct SMissionEntryInfo {
  // The states of a level.
  static constexpr uint8_t kNotOffered = 0;
  static constexpr uint8_t kLocked = 2;
  static constexpr uint8_t kNew = 3;
  static constexpr uint8_t kCleared = 4;
  static constexpr int32_t kLevels = 6;

  int32_t iMissionNo = 0;
  int32_t iEntryKey = 0;
  std::array<uint8_t, kLevels> abyLevelState{};
  uint8_t byProgress = 0;
};

// The record's 15 bytes field by field; false when the stream ends first
// (the fields read by then are kept).
bool ReadMissionEntryInfo(Kt::Stream& kPacket, SMissionEntryInfo& kOut);
