#pragma once
// The definition of a battle-square ground as the server sends it: its
// header, a keyed table the client carries unread and four reward tables
// (0 personal tiers, 2 team tiers; 1 and 3 carried unread).
#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "base/text/PackedTime.h"
#include "rules/content/SBSRewardTier.h"

namespace Kt {
class Stream;
}

struct SBSGroundInfo {
  static constexpr uint32_t kHeaderSize = 61;
  static constexpr size_t kPersonalTiers = 0;
  static constexpr size_t kTeamTiers = 2;
  using KeyedRecord = std::array<uint8_t, 20>;

  // The 61-byte header alone (the channel list carries only it).
  bool ReadHeader(Kt::Stream& packet);
  // Header, keyed table, four reward tables, from the empty definition: a
  // short body leaves the fields read so far and the rest empty, and a
  // refused count ends the reading. True when all of it read.
  bool ReadFromPacket(Kt::Stream& packet);
  void Reset() { *this = SBSGroundInfo(); }

  uint32_t uiGroundNo = 0;
  uint8_t byFlag = 0;
  uint32_t uiNameTextNo = 0;
  uint32_t uiMinLevel = 0;
  uint32_t uiMaxLevel = 0;
  uint32_t uiMaxMembers = 0;
  uint32_t uiValue1 = 0;
  Kt::PackedTime kTime;
  int64_t i64Value1 = 0;
  uint32_t uiValue2 = 0;
  int64_t i64Value2 = 0;
  std::array<uint32_t, 3> auiValues{};
  std::map<uint32_t, KeyedRecord> kKeyed;
  std::array<std::vector<SBSRewardTier>, 4> akTiers;
};
