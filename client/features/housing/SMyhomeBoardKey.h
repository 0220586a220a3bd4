#pragma once
// An apartment's name tag on its building's board: the town, then the
// house, ordered by town then house.
#include <cstdint>

struct SMyhomeBoardKey {
  int16_t town = 0;
  int32_t house = 0;

  bool operator<(const SMyhomeBoardKey& kOther) const {
    return town != kOther.town ? town < kOther.town : house < kOther.house;
  }
};
