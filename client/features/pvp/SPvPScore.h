#pragma once
// Kills, deaths and points of one player or one team in a PvP match.
#include <cstdint>

namespace Kt {
class Stream;
}

struct SPvPScore {
  uint16_t kills = 0;
  uint16_t deaths = 0;
  int32_t points = 0;
  int32_t bonus = 0;

  // The sum saturates: past the largest value when adding, at 0 when taking.
  void AddPoint(int32_t delta);
  void AddKill(int32_t point);
  void AddDeath(int32_t point);
  // A negative value leaves the points as they are.
  void SetPoint(int32_t value);
  // Kills, deaths, points, bonus; false when the body is short.
  bool ReadFromPacket(Kt::Stream& packet);
};
