#include "rules/quest/QuestTable.h"

namespace questtable {

namespace {
// Position of the quest type among the row's twelve numbers.
constexpr int kQuestTypeField = 1;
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

}  // namespace questtable
