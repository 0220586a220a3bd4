/*
 * Copies one cooking table row and answers the manager's questions about its money, ingredients
 * and results from that copy. SetTableData must run first: until then there is no money, no need
 * and no result. It packs the usable need pairs into a list with the optional one last, and the
 * lookups, the lack check and the maximum all walk that list. Results are read from the copied
 * fields on each call, because the optional ingredient decides which rate applies.
 */
#include <algorithm>
#include <cstring>

#include "client/features/item_processing/cooking/QdItemCookingMgr.h"
#include "rules/items/QdInventory.h"

namespace {

constexpr int kMoneyField = 2;
constexpr int kFirstNeedField = 3;
constexpr int kNeedPairs = 4;
constexpr int kOptionField = 11;
constexpr int kFirstResultField = 13;
constexpr int kResults = 3;

int32_t BagTotal(const QdInventory& kInven, int32_t iItemNo) { return kInven.GetTotalCount(iItemNo, true); }

}  // namespace

// Unused pairs are dropped, so a need index is a place in the list and not in the row. With pairs
// 1 and 4 filled, pair 4 answers to index 1 and the optional pair to index 2.
void QdItemCookingMgr::SCookingData::SetTableData(const tagTblDefTable072& kRow) {
  std::memcpy(m_aiRow, kRow.value, sizeof m_aiRow);
  const int32_t* aiRow = m_aiRow;
  m_bHasRow = true;
  m_kNeedItems.clear();
  for (int i = 0; i < kNeedPairs; ++i) {
    const int32_t iItemNo = aiRow[kFirstNeedField + 2 * i];
    const int32_t iCount = aiRow[kFirstNeedField + 2 * i + 1];
    if (iItemNo != 0 && iCount != 0) m_kNeedItems.push_back({iItemNo, iCount, false});
  }
  if (aiRow[kOptionField] != 0 && aiRow[kOptionField + 1] != 0) {
    m_kNeedItems.push_back({aiRow[kOptionField], aiRow[kOptionField + 1], true});
  }
}

int32_t QdItemCookingMgr::SCookingData::GetNeedMoney() const { return m_bHasRow ? m_aiRow[kMoneyField] : 0; }

// The pointer leads into the list and is good only until the next SetTableData.
const QdItemCookingMgr::SCookingNeedItem* QdItemCookingMgr::SCookingData::Need(int32_t iIndex) const {
  if (iIndex < 0 || static_cast<size_t>(iIndex) >= m_kNeedItems.size()) return nullptr;
  return &m_kNeedItems[static_cast<size_t>(iIndex)];
}

int32_t QdItemCookingMgr::SCookingData::GetNeedItemNo(int32_t iIndex) const {
  const SCookingNeedItem* pkNeed = Need(iIndex);
  return pkNeed != nullptr ? pkNeed->iItemNo : 0;
}

int32_t QdItemCookingMgr::SCookingData::GetNeedItemCount(int32_t iIndex) const {
  const SCookingNeedItem* pkNeed = Need(iIndex);
  return pkNeed != nullptr ? pkNeed->iCount : 0;
}

bool QdItemCookingMgr::SCookingData::IsOptionItem(int32_t iIndex) const {
  const SCookingNeedItem* pkNeed = Need(iIndex);
  return pkNeed != nullptr && pkNeed->bOption;
}

int32_t QdItemCookingMgr::SCookingData::GetLackItemNo(const QdInventory* pkInven, int32_t iMakingCount,
                                                      bool bUseOption) const {
  if (pkInven == nullptr) return 0;
  for (const SCookingNeedItem& kNeed : m_kNeedItems) {
    if (kNeed.bOption && !bUseOption) continue;
    // The product is taken in 64 bits, so a large count from the table cannot overflow before the
    // comparison.
    if (BagTotal(*pkInven, kNeed.iItemNo) < static_cast<int64_t>(iMakingCount) * kNeed.iCount) return kNeed.iItemNo;
  }
  return 0;
}

// Appends without clearing, so the caller empties the list first. Result i starts at field 13 + 4
// * i; the third one ends at field 24, the last of the row.
void QdItemCookingMgr::SCookingData::GetResultItems(CONT_RESULT& kList, bool bUseOption) const {
  if (!m_bHasRow) return;
  for (int i = 0; i < kResults; ++i) {
    const int32_t* piResult = &m_aiRow[kFirstResultField + 4 * i];
    const int32_t iRate = bUseOption ? piResult[3] : piResult[2];
    if (piResult[0] != 0 && piResult[1] != 0 && iRate > 0) kList.emplace_back(piResult[0], piResult[1]);
  }
}

int32_t QdItemCookingMgr::SCookingData::GetMaxMakingCount(const QdInventory* pkInven, int32_t iBound,
                                                          bool bUseOption) const {
  if (pkInven == nullptr) return iBound;
  for (const SCookingNeedItem& kNeed : m_kNeedItems) {
    if (kNeed.bOption && !bUseOption) continue;
    const int32_t iHave = BagTotal(*pkInven, kNeed.iItemNo);
    // Each short need lowers the bound the next one is tested against. With a bound of 12, 20 held
    // and 2 a making, 24 is more than 20, so the bound becomes 10. It can fall to 0.
    if (iHave < static_cast<int64_t>(iBound) * kNeed.iCount) iBound = std::min(iBound, iHave / kNeed.iCount);
  }
  return iBound;
}
