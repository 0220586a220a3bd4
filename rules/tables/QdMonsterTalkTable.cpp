/*
 * Draws a text number from a talk group's list and looks up its definition string.
 */
#include "rules/tables/QdMonsterTalkTable.h"

#include "base/util/Random.h"
#include "rules/tables/CTableDataManager.h"

bool QdMonsterTalkTable::GetRandomTalkNo(int32_t group, int32_t& textNo) const {
  const auto& kGroups = m_kTables.Table<tablepos::kDefMonsterTalk>();
  const auto kFound = kGroups.find(group);
  // An empty list is turned away like a missing group, so the draw has at least one text to choose
  // from.
  if (kFound == kGroups.end() || kFound->second.empty()) return false;
  const auto& kTexts = kFound->second;
  textNo = kTexts[static_cast<size_t>(Kt::RandomBelow(static_cast<int32_t>(kTexts.size())))];
  return true;
}

std::wstring QdMonsterTalkTable::RandomLine(int32_t group) const {
  int32_t textNo = 0;
  std::wstring line;
  if (GetRandomTalkNo(group, textNo)) m_kTables.GetDefString(textNo, line);
  return line;
}
