#include "rules/quest/QuestTable.h"

namespace questtable {

namespace {
// Position of the quest type among the row's twelve numbers.
constexpr int kQuestTypeField = 1;
// Position of the title text number among the row's last ten numbers.
constexpr int kTitleField = 2;
}  // namespace

bool FindQuestType(const CONT_DEF_QUEST_REWARD* table, int32_t questId, int32_t& type) {
  if (table == nullptr) return false;
  const auto found = table->find(tagTBL_KEY<int>(questId));
  if (found == table->end()) return false;
  type = found->second.f4[kQuestTypeField];
  return true;
}

bool HasQuest(const CONT_DEF_QUEST_REWARD& table, int32_t questId) {
  return table.count(tagTBL_KEY<int>(questId)) != 0;
}

int32_t TitleTextNo(const tagTblDefQuestReward& row) { return row.f25[kTitleField]; }

bool FindQuestTitle(const CONT_DEF_QUEST_REWARD& table, int32_t questId, int32_t& textNo) {
  const auto found = table.find(tagTBL_KEY<int>(questId));
  if (found == table.end()) return false;
  textNo = TitleTextNo(found->second);
  return true;
}

}  // namespace questtable
