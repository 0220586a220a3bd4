#pragma once
// Whether the player's random (type 10) and tactics random (type 11) quest
// lists can be built or run now. Every rule is false without a player or a
// quest state.
#include <cstdint>

class QdRandomQuestRules {
 public:
  static constexpr int32_t kRandomType = 10;
  static constexpr int32_t kTacticsType = 11;

  static bool IsCanBuildRandomQuest();
  static bool IsCanBuildTacticsRandomQuest();
  // Not on a ground without random quests (0x80), built and fewer than ten
  // cleared; the tactics list also needs a guild.
  static bool IsCanRunRandomQuest();
  static bool IsCanRunTacticsRandomQuest();
  // A quest of the type in progress and not yet ready to report.
  static bool HasIngQuestOfType(int32_t iType);
};
