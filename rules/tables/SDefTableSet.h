#pragma once
// The tables handed to the definition managers: one slot per table, filled by
// CTableDataManager::GetDefTableSet for the groups of an update type, and the
// read side of the manager's lock, held until the set is destroyed.
#include <bitset>

#include "base/memory/CLockHolder.h"
#include "rules/tables/CTableDataManager.h"

class SDefTableSet {
 public:
  SDefTableSet() = default;
  SDefTableSet(const SDefTableSet&) = delete;
  SDefTableSet& operator=(const SDefTableSet&) = delete;

  // The table at a packet position; null when no group handed it over.
  template <int Pos>
  const TableType<Pos>* Get() const {
    return m_pManager != nullptr && m_kFilled.test(Pos) ? &m_pManager->Table<Pos>() : nullptr;
  }

 private:
  friend class CTableDataManager;

  static constexpr int kPositions = 209;

  // Holds nothing until a fill takes the read side of the table lock.
  Kt::CLockHolder m_kLock;
  const CTableDataManager* m_pManager = nullptr;
  std::bitset<kPositions> m_kFilled;
};
