/*
 * Answers the same questions as the cooking row data, but from a copied item-making definition.
 * Needs sit in fixed slots that may have gaps, so the checks go through the two slot lookups and
 * skip unused ones. The option flag is ignored throughout.
 */
#include <algorithm>

#include "client/features/item_processing/cooking/QdItemCookingMgr.h"
#include "rules/items/ItemBagRows.h"
#include "rules/items/QdInventory.h"

namespace {

bool InRange(int32_t iIndex) { return iIndex >= 0 && iIndex < itembag::kSlots; }

}  // namespace

int32_t QdItemCookingMgr::SMakingData::GetNeedItemNo(int32_t iIndex) const {
  return InRange(iIndex) ? m_kRecipe.kMaterials.m0[iIndex] : 0;
}

int32_t QdItemCookingMgr::SMakingData::GetNeedItemCount(int32_t iIndex) const {
  return InRange(iIndex) ? itembag::CountAt(m_kRecipe.kMaterialCounts, iIndex) : 0;
}

// Unlike the packed cooking list, an empty slot here does not end the search.
int32_t QdItemCookingMgr::SMakingData::GetLackItemNo(const QdInventory* pkInven, int32_t iMakingCount, bool) const {
  if (pkInven == nullptr) return 0;
  for (int32_t i = 0; i < itembag::kSlots; ++i) {
    const int32_t iItemNo = GetNeedItemNo(i);
    if (iItemNo == 0) continue;
    if (pkInven->GetTotalCount(iItemNo, true) < static_cast<int64_t>(iMakingCount) * GetNeedItemCount(i)) {
      return iItemNo;
    }
  }
  return 0;
}

// Appends one entry without testing it, so a definition without results gives (0, 0) and not an
// empty list.
void QdItemCookingMgr::SMakingData::GetResultItems(CONT_RESULT& kList, bool) const {
  const int32_t iItemNo = m_kRecipe.kResults[0].m0[0];
  kList.emplace_back(iItemNo, itembag::CountAt(m_kRecipe.kResultCounts[0], 0));
}

int32_t QdItemCookingMgr::SMakingData::GetMaxMakingCount(const QdInventory* pkInven, int32_t iBound, bool) const {
  if (pkInven == nullptr) return iBound;
  for (int32_t i = 0; i < itembag::kSlots; ++i) {
    const int32_t iItemNo = GetNeedItemNo(i);
    const int32_t iCount = GetNeedItemCount(i);
    // A count of 0 sets no limit and must not reach the division below.
    if (iItemNo == 0 || iCount == 0) continue;
    const int32_t iHave = pkInven->GetTotalCount(iItemNo, true);
    if (iHave < static_cast<int64_t>(iBound) * iCount) iBound = std::min(iBound, iHave / iCount);
  }
  return iBound;
}
