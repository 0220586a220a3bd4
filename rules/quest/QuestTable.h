#pragma once
// The quest table of the table dump as the quest state reads it: quest
// number to its reward row, which carries the quest's type.
#include <cstdint>

#include "rules/tables/TableKeys.h"
#include "rules/tables/TableMap.h"
#include "rules/tables/WorldRecords.h"

using CONT_DEF_QUEST_REWARD = TableMap<tagTBL_KEY<int>, tagTblDefQuestReward>;

namespace questtable {

// The row's quest type; false for a missing table or quest.
bool FindQuestType(const CONT_DEF_QUEST_REWARD* table, int32_t questId, int32_t& type);
bool HasQuest(const CONT_DEF_QUEST_REWARD& table, int32_t questId);
// The row's title text number: the first of its fields the quest rules
// leave unread.
int32_t TitleTextNo(const tagTblDefQuestReward& row);
// The title text number of the quest's row; false for a quest without one.
bool FindQuestTitle(const CONT_DEF_QUEST_REWARD& table, int32_t questId, int32_t& textNo);

}  // namespace questtable

namespace questtable {
// The quest reward table of the program's table manager.
const CONT_DEF_QUEST_REWARD& QuestRewardTable();
}  // namespace questtable
