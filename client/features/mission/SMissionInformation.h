#pragma once
// The mission gate's answer: the player's mission record, the mission's
// entry record, its kind, the quests and items its entry windows show and
// its entry level limits.
#include <array>
#include <cstdint>
#include <vector>

#include "client/features/mission/SMissionEntryInfo.h"

namespace Kt {
class Stream;
}

struct SMissionInformation {
  // False, nothing of it changed, for a body that ends early or a list
  // its bytes cannot hold.
  bool ReadFromPacket(Kt::Stream& kPacket);

  std::array<uint8_t, 12> kPlayerRecord{};
  SMissionEntryInfo kEntry;
  int32_t iKind = 0;
  // The quests that open levels 7 and 6 (the first of each counts).
  std::vector<int32_t> kLevel7Quests;
  std::vector<int32_t> kLevel6Quests;
  // The hint quests of levels 5 and 6, one for each class grade.
  std::vector<int32_t> kLevel5QuestList;
  std::vector<int32_t> kLevel6QuestList;
  int32_t iDefence7MinLevel = 0;
  int32_t iDefence7MaxLevel = 0;
  std::vector<int32_t> kLevel6NeedItemList;
  int32_t iEventMission = 0;
  std::vector<int32_t> kScenarioEnterList;
  std::vector<int32_t> kRequiredItems;
};
