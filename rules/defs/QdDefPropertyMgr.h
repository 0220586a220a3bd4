#pragma once
// The base properties: the 24 rows of kinds 0 to 5 and levels 1 to 4, each a
// list of values addressed by a second kind and level.
#include <cstdint>
#include <map>

#include "base/memory/CCriticalSection.h"
#include "rules/tables/TableNames.h"

class QdDefPropertyMgr {
 public:
  using CONT_PROPERTY = std::map<tagTblDefPropertyKey, tagTblDefProperty>;

  virtual ~QdDefPropertyMgr() = default;
  virtual void Clear() { m_kProperty.clear(); }

  // Copies the 24 base rows; false at the first one missing (the rows
  // copied before stay).
  bool Build(const CONT_DEF_PROPERTY& table);
  // Entry kind x 4 + level - 1 of the row (kind 0 reads level 1 on both
  // sides); 0 for a missing row or an index outside its list.
  int32_t GetProperty(int32_t rowKind, int32_t rowLevel, int32_t columnKind, int32_t columnLevel) const;
  // Exchanges the maps under this manager's lock only.
  void Swap(QdDefPropertyMgr& other);

 private:
  mutable Kt::CCriticalSection m_kLock;
  CONT_PROPERTY m_kProperty;
};
