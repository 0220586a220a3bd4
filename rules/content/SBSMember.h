#pragma once
// A player of a battle-square team: name, level, class, points, the two
// tallies the game-end script receives, and medals.
#include <cstdint>
#include <string>

#include "base/text/GUID.h"

namespace Kt {
class Stream;
}

struct SBSMember {
  // Smallest byte form: GUID, an empty name and the six numbers.
  static constexpr uint32_t kMinSize = 16 + 4 + 2 + 2 + 4 + 2 + 2 + 2;

  // GUID, name, level, class, points, tally, tally, medals.
  bool ReadFromPacket(Kt::Stream& packet);

  // Ranking order: more points first, then more medals.
  bool RanksBefore(const SBSMember& other) const;
  bool IsEqualRank(const SBSMember& other) const { return iPoint == other.iPoint && usMedal == other.usMedal; }

  Kt::GUID kGuid;
  std::wstring kName;
  uint16_t usLevel = 0;
  uint16_t usClass = 0;
  int32_t iPoint = 0;
  uint16_t usTally1 = 0;
  uint16_t usTally2 = 0;
  uint16_t usMedal = 0;
};
