#pragma once
// The entry window the mission gate's answer opens, by the mission's kind:
// the event window for an event mission, the scenario window turned to its
// defence card for a defence mission, the scenario window with its cards
// and party list for any other.
#include <cstdint>
#include <vector>

struct SMissionEntryInfo;

namespace MissionEntryWindow {

constexpr int32_t kEventKind = 1;
constexpr int32_t kScenarioKind = 2;
constexpr int32_t kDefenceKind = 5;

// Nothing without the player's actor. Outside a ground that keeps its
// chosen mission the window closes once the player walks 160 away.
void Open(int32_t iKind, const SMissionEntryInfo& kInfo, const std::vector<int32_t>& kNeedItems);

}  // namespace MissionEntryWindow
