#pragma once
// The mileage a purchase earns beyond its per-cent share: a bonus in the
// regions that have one, from the player's three mileage abilities and the
// scripts' steps.
#include <cstdint>

class QdCashShopMileage {
 public:
  static bool IsMileageRegion();
  // 0 outside those regions or without a player; a step whose normaliser is
  // 0 (or whose arithmetic would overflow) adds nothing.
  static int64_t CalcBonusMileage(int64_t i64Total);
};
