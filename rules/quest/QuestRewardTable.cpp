// The table manager's quest reward table, kept in a unit of its own: the
// table index is heavy to compile.
#include <type_traits>

#include "base/memory/TSingleton.h"
#include "rules/quest/QuestTable.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/TablePositions.h"

static_assert(std::is_same_v<TableType<tablepos::kDefQuestReward>, CONT_DEF_QUEST_REWARD>);

const CONT_DEF_QUEST_REWARD& questtable::QuestRewardTable() {
  return Kt::TSingleton<CTableDataManager>::Instance().Table<tablepos::kDefQuestReward>();
}
