#pragma once
// The level of the player's character as it was when the character was
// chosen: written by the log-in road's entry and by an update from the
// player's unit, read when a world loads its level-gated portals. None is
// known before the first entry.
#include <cstdint>

class QdPlayerLevelCache {
 public:
  static void SetLevel(int32_t iLevel);
  // The level of the player's unit; nothing without one.
  static void Update();
  // False while no character has entered.
  static bool GetLevel(int32_t& iLevel);
  // Forgets the level (tests).
  static void Clear();
};
