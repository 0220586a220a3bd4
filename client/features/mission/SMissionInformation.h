#pragma once
// The mission gate's answer: the player's mission record, the mission's
// entry record, its kind, the quests and items its entry windows show and
// its entry level limits.
#include <array>
#include <cstdint>
#include <vector>

namespace Kt {
class Stream;
}

struct SMissionInformation {
  // False, nothing of it changed, for a body that ends early or a list
  // its bytes cannot hold.
  bool ReadFromPacket(Kt::Stream& kPacket);

  std::array<uint8_t, 12> kPlayerRecord{};
  int32_t iMissionNo = 0;
  int32_t iEntryKey = 0;
  std::array<uint8_t, 6> kLevelStates{};
  uint8_t byProgress = 0;
  int32_t iKind = 0;
  std::vector<int32_t> kLevel7Quests;
  std::vector<int32_t> kLevel6Quests;
  std::vector<int32_t> kLevel5HintQuests;
  std::vector<int32_t> kLevel6HintQuests;
  int32_t iDefence7MinLevel = 0;
  int32_t iDefence7MaxLevel = 0;
  std::vector<int32_t> kLevel6NeedItems;
  int32_t iEventMission = 0;
  std::vector<int32_t> kScenarioEnterList;
  std::vector<int32_t> kRequiredItems;
};
