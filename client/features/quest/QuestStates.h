#pragma once
// What the quest windows tell apart: the player's and the NPCs' quest
// states, the quest type never listed, and the texts of the done and failed
// marks.
#include <cstdint>

namespace QuestStates {

constexpr uint8_t kOffered = 1;
constexpr uint8_t kInProgress = 3;
constexpr uint8_t kFailed = 4;
// Every objective done.
constexpr uint8_t kCompleted = 0xF0;
constexpr int32_t kUnlistedType = 12;
constexpr int32_t kCompletedText = 20001;
constexpr int32_t kFailedText = 20002;

}  // namespace QuestStates
