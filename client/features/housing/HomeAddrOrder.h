#pragma once
// The order of every map of houses: by town, then house, both compared
// signed, so lists come out sorted by town and house number.
#include <cstdint>

#include "rules/units/SHomeAddr.h"

struct HomeAddrOrder {
  bool operator()(const SHomeAddr& kA, const SHomeAddr& kB) const {
    const auto sTownA = static_cast<int16_t>(kA.Town);
    const auto sTownB = static_cast<int16_t>(kB.Town);
    if (sTownA != sTownB) return sTownA < sTownB;
    return static_cast<int32_t>(kA.House) < static_cast<int32_t>(kB.House);
  }
};
