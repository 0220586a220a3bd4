#pragma once
// What an action of a spend-money type costs at each character level, from
// the ranges of the spend-money table.
#include <cstdint>
#include <map>
#include <utility>

#include "base/memory/CCriticalSection.h"
#include "rules/tables/TableNames.h"

class QdDefSpendMoneyMgr {
 public:
  using CONT_MONEY = std::map<std::pair<int32_t, int32_t>, int32_t>;  // (type, level) to the amount

  virtual ~QdDefSpendMoneyMgr() = default;

  // False for a missing table (nothing changed), or when two rows cover one
  // (type, level): the first in key order stays, each such level is logged
  // and the rest is still built.
  bool Build(const CONT_DEF_SPEND_MONEY* table);
  void Clear();
  // Exchanges the maps under this manager's lock only.
  void Swap(QdDefSpendMoneyMgr& other);
  // 0 for a pair without an amount.
  int32_t GetMoney(int32_t type, int32_t level) const;

 private:
  mutable Kt::CCriticalSection m_kLock;
  CONT_MONEY m_kMoney;
};
