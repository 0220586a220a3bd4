#pragma once
// A player of an emporia battle with his side and score.
#include <cstdint>
#include <string>

#include "base/text/GUID.h"
#include "client/features/pvp/SPvPScore.h"

namespace Kt {
class Stream;
}

struct SEmBattleUser {
  // GUID, an empty name, class, side, flag and a 12-byte score.
  static constexpr uint32_t MIN_WIRE_SIZE = 16 + 4 + 4 + 4 + 1 + 12;

  Kt::GUID kGuid;
  std::wstring kName;
  int32_t iClass = 0;
  // 1 attack, 2 defence.
  int32_t iSide = 0;
  // Kept as sent; the client gives it no meaning.
  uint8_t byFlag = 0;
  SPvPScore kScore;

  // Unchanged when the body is short.
  bool ReadFromPacket(Kt::Stream& packet);
};

// The board's and the result's order: points, then kills, then bonus
// points, more first; then deaths, fewer first.
bool IsBetterScore(const SEmBattleUser& kLeft, const SEmBattleUser& kRight);
