#pragma once
// What the minimap needs of the running PvP game for its king-of-the-hill
// triggers. The PvP library fills it as it installs (that library builds on
// this one, not the other way round); unfilled, every hill reads 0 and shows
// no icon.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct MiniMapHillSource {
  // The hill's level and the links its owner holds at it, added, for the
  // trigger's ID; 0 without a PvP game.
  std::function<int32_t(const std::string& kTriggerID)> levelSum;
  // The team holding the hill of the trigger's ID (1, 2), 0 for none.
  std::function<int32_t(const std::string& kTriggerID)> team;

  static MiniMapHillSource& Get();
  static int32_t LevelSum(const std::string& kTriggerID);
  static int32_t Team(const std::string& kTriggerID);

  // The entries nobody filled, by name (the neutral-seams list).
  std::vector<std::string> NeutralEntries() const;
};
