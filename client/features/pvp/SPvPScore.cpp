/*
 * Keeps one score; kills and deaths both go through AddPoint, which holds the points between 0 and
 * the largest int32_t.
 */
#include "client/features/pvp/SPvPScore.h"

#include <limits>

#include "base/text/Stream.h"

void SPvPScore::AddPoint(int32_t delta) {
  // Added in 64 bits, since two int32_t values can overflow before the limits are tested.
  const int64_t sum = static_cast<int64_t>(points) + delta;
  if (sum > std::numeric_limits<int32_t>::max()) {
    points = std::numeric_limits<int32_t>::max();
  } else {
    points = sum < 0 ? 0 : static_cast<int32_t>(sum);
  }
}

void SPvPScore::AddKill(int32_t point) {
  ++kills;
  AddPoint(point);
}

void SPvPScore::AddDeath(int32_t point) {
  ++deaths;
  // The smallest int32_t has no positive counterpart, so the largest value is used for it.
  AddPoint(point == std::numeric_limits<int32_t>::min() ? std::numeric_limits<int32_t>::max() : -point);
}

void SPvPScore::SetPoint(int32_t value) {
  if (value >= 0) points = value;
}

bool SPvPScore::ReadFromPacket(Kt::Stream& packet) {
  SPvPScore read;
  if (!packet.Pop(read.kills) || !packet.Pop(read.deaths) || !packet.Pop(read.points) || !packet.Pop(read.bonus)) {
    return false;
  }
  *this = read;
  return true;
}
