#pragma once
// Hidden rewards by level from the hidden-reward table, and the exchange of
// pieces of a cost item for a reward item. The wrapper takes its lock for
// each operation: the read side for the queries, the write side otherwise.
#include <cstdint>
#include <list>
#include <map>

#include "base/log/TWrapper.h"
#include "rules/items/QdItemWrapper.h"
#include "rules/items/SItemModifyOrder.h"

class CUnit;

struct tagHiddenReward {
  int32_t iMinLevel = 0;
  int32_t iMaxLevel = 0;
  int32_t iItemNo = 0;
};
// Reward number to its row.
using CONT_DEF_HIDDEN_REWARD = std::map<int32_t, tagHiddenReward>;

class QdHiddenRewordItemMgrImpl {
 public:
  // The rows, where a table holds them; null (as at start-up: the table
  // dump names no table of them) reads as an empty table.
  static void SetTable(const CONT_DEF_HIDDEN_REWARD* table);

  void Init() {}
  void Clear() {}
  // The first reward above after that fits the level, else the table's
  // largest reward number.
  int32_t GetNextRewordNo(int32_t level, int32_t after) const;
  // Among the rows that fit the level, the last not above number, else the
  // first with an item; its number or its item number.
  int32_t GetRewordByLevel(int32_t level, int32_t number, bool wantNumber) const;
  // The reward item in items and the order that takes count pieces of the
  // cost item from the first stack in the other-items bag.
  bool ExchangeReword(CONT_ITEM_MODIFY_ORDER& orders, std::list<QdBase_Item>& items, CUnit* unit,
                      int32_t rewardItemNo, int32_t count, int32_t costItemNo) const;
};

class QdHiddenRewordItemMgr : public TWrapper<QdHiddenRewordItemMgrImpl> {
 public:
  QdHiddenRewordItemMgr();
  ~QdHiddenRewordItemMgr() override;

  int32_t GetNextRewordNo(int32_t level, int32_t after);
  int32_t GetRewordByLevel(int32_t level, int32_t number, bool wantNumber);
  bool ExchangeReword(CONT_ITEM_MODIFY_ORDER& orders, std::list<QdBase_Item>& items, CUnit* unit,
                      int32_t rewardItemNo, int32_t count, int32_t costItemNo);
};
