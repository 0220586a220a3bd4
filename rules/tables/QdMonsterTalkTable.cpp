#include "rules/tables/QdMonsterTalkTable.h"

#include <iterator>

#include "base/util/Random.h"
#include "rules/tables/CTableDataManager.h"

bool QdMonsterTalkTable::GetRandomTalkNo(int32_t group, int32_t& textNo) const {
  const auto& kGroups = m_kTables.Table<tablepos::kDefMonsterTalk>();
  const auto kFound = kGroups.find(group);
  if (kFound == kGroups.end() || kFound->second.empty()) return false;
  const auto& kTexts = kFound->second;
  // The group's texts are a set, ascending: the draw picks a place in it.
  textNo = *std::next(kTexts.begin(), Kt::RandomBelow(static_cast<int32_t>(kTexts.size())));
  return true;
}

std::wstring QdMonsterTalkTable::RandomLine(int32_t group) const {
  int32_t textNo = 0;
  std::wstring line;
  if (GetRandomTalkNo(group, textNo)) m_kTables.GetDefString(textNo, line);
  return line;
}
