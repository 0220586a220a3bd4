#pragma once
// The monster-talk table of the table manager: the text numbers each talk
// group may say. A monster's ability names its group for each unit state.
#include <cstdint>
#include <string>

class CTableDataManager;

class QdMonsterTalkTable {
 public:
  explicit QdMonsterTalkTable(const CTableDataManager& tables) : m_kTables(tables) {}

  // One text number drawn at random from the group's list; false when the
  // group has no entries.
  bool GetRandomTalkNo(int32_t group, int32_t& textNo) const;
  // The definition string of a random text number of the group; empty when
  // the group has no entries or the number has no string.
  std::wstring RandomLine(int32_t group) const;

 private:
  const CTableDataManager& m_kTables;
};
