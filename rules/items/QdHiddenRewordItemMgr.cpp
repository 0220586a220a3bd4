/*
 * Looks up hidden rewards by level in a table set from outside, and prepares the exchange of cost
 * items for a reward. The queries walk the rows in rising reward number, and the exchange only
 * fills the caller's lists: the inventory itself is not changed here. The wrapper's methods at the
 * end hold its lock around the calls.
 */
#include "rules/items/QdHiddenRewordItemMgr.h"

#include <algorithm>

#include "base/memory/RWLockGuard.h"
#include "base/util/NeutralRegistry.h"
#include "rules/items/ItemCreation.h"
#include "rules/units/CUnit.h"

namespace {

// Shared by all instances and not owned: the table has to stay alive for as long as it is set
// here.
const CONT_DEF_HIDDEN_REWARD* g_hiddenRewardTable = nullptr;

const CONT_DEF_HIDDEN_REWARD& HiddenRewardRows() {
  static const CONT_DEF_HIDDEN_REWARD kNoRows;
  return g_hiddenRewardTable != nullptr ? *g_hiddenRewardTable : kNoRows;
}

bool FitsLevel(const tagHiddenReward& row, int32_t level) { return row.iMinLevel <= level && level <= row.iMaxLevel; }

constexpr int32_t kNotEnoughCostText = 400998;
constexpr uint8_t kOtherItemsBag = 3;

}  // namespace

void QdHiddenRewordItemMgrImpl::SetTable(const CONT_DEF_HIDDEN_REWARD* table) { g_hiddenRewardTable = table; }

NEUTRAL_HOOK(QdHiddenRewordItemMgrImpl, SetTable, [] { return g_hiddenRewardTable != nullptr; });

int32_t QdHiddenRewordItemMgrImpl::GetNextRewordNo(int32_t level, int32_t after) const {
  int32_t largest = 0;
  for (const auto& [number, row] : HiddenRewardRows()) {
    largest = std::max(largest, number);
    // Rows come in rising number, so the first hit is the lowest. If rewards 1, 2 and 3 fit the
    // level, after = 1 gives 2, while after = 3 falls through to the largest number in the table,
    // whether or not that row fits. An empty table gives 0.
    if (number > 0 && number > after && FitsLevel(row, level)) return number;
  }
  return largest;
}

int32_t QdHiddenRewordItemMgrImpl::GetRewordByLevel(int32_t level, int32_t number, bool wantNumber) const {
  const std::pair<const int32_t, tagHiddenReward>* first = nullptr;
  const std::pair<const int32_t, tagHiddenReward>* last = nullptr;
  for (const auto& entry : HiddenRewardRows()) {
    if (!FitsLevel(entry.second, level)) continue;
    // Only this fallback asks for an item; the row chosen by number may have item number 0. With
    // fitting rows 4 and 6, number 5 gives row 4, and number 3 gives the first of them that has an
    // item.
    if (first == nullptr && entry.second.iItemNo != 0) first = &entry;
    if (entry.first <= number) last = &entry;
  }
  const auto* result = last != nullptr ? last : first;
  if (result == nullptr) return 0;
  return wantNumber ? result->first : result->second.iItemNo;
}

bool QdHiddenRewordItemMgrImpl::ExchangeReword(CONT_ITEM_MODIFY_ORDER& orders, std::list<QdBase_Item>& items,
                                               CUnit* unit, int32_t rewardItemNo, int32_t count,
                                               int32_t costItemNo) const {
  if (unit == nullptr || rewardItemNo <= 0 || count <= 0) return false;
  QdBase_Item reward;
  if (CreateSItem(rewardItemNo, 1, 0, reward, false) != 0) return false;
  // Whatever the caller had in the list is dropped. The reward is already in it when a later test
  // returns false, so only a true answer makes the list valid.
  items.clear();
  items.push_back(reward);
  QdInventory& inven = *unit->GetInven();
  if (inven.GetTotalCount(costItemNo, true) < count) {
    unit->SendWarnMessage(kNotEnoughCostText, 1);
    return false;
  }
  SItemPos pos;
  QdBase_Item cost;
  if (inven.GetFirstItemInType(kOtherItemsBag, costItemNo, pos, false) != 0 || inven.GetItem(pos, cost) != 0) {
    return false;
  }
  // The change is negative because the order takes pieces away: a count of 5 is sent as -5.
  orders.emplace_back(2, 0, unit->GetID(), SItemCountModifyPayload{cost, pos, -count, 0});
  return true;
}

QdHiddenRewordItemMgr::QdHiddenRewordItemMgr() {
  Kt::RWLockGuard guard(m_kLock, true);
  Get().Init();
}

QdHiddenRewordItemMgr::~QdHiddenRewordItemMgr() {
  Kt::RWLockGuard guard(m_kLock, true);
  Get().Clear();
}

int32_t QdHiddenRewordItemMgr::GetNextRewordNo(int32_t level, int32_t after) {
  Kt::RWLockGuard guard(m_kLock, false);
  return Get().GetNextRewordNo(level, after);
}

int32_t QdHiddenRewordItemMgr::GetRewordByLevel(int32_t level, int32_t number, bool wantNumber) {
  Kt::RWLockGuard guard(m_kLock, false);
  return Get().GetRewordByLevel(level, number, wantNumber);
}

bool QdHiddenRewordItemMgr::ExchangeReword(CONT_ITEM_MODIFY_ORDER& orders, std::list<QdBase_Item>& items,
                                           CUnit* unit, int32_t rewardItemNo, int32_t count, int32_t costItemNo) {
  Kt::RWLockGuard guard(m_kLock, true);
  return Get().ExchangeReword(orders, items, unit, rewardItemNo, count, costItemNo);
}
