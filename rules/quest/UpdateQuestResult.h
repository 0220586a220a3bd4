#pragma once
// Applies one quest event of the server's item-change notification to a
// player's quest state. The event's stream is read from a copy.
#include <cstdint>

#include "rules/quest/QuestTable.h"

class QdMyQuest;
namespace Kt {
class Stream;
}

// Event kinds.
namespace questevent {
constexpr int32_t kState = 10;
constexpr int32_t kCounter = 11;
constexpr int32_t kEnd = 12;
constexpr int32_t kDaily = 70;
constexpr int32_t kClearCount = 86;
}  // namespace questevent

// Quests the table does not hold, quests not in progress and counter indices
// outside the five counters change nothing. A daily block is always applied:
// what it lacks becomes empty.
void UpdateQuestResult(QdMyQuest& quests, const CONT_DEF_QUEST_REWARD* questTable, int32_t kind,
                       const Kt::Stream& data);
