/*
 * Answers recommended-item queries from band lists kept per class. Both lookups run the same
 * search and differ only in the predicate they pass, and the search takes the first match in
 * stored order, so the order given to the setter decides between overlapping bands.
 */
#include "rules/defs/CRecommendItemDefMgr.h"

#include <algorithm>
#include <utility>

void CRecommendItemDefMgr::SetClassBands(int32_t iClass, std::vector<SRecommendItemBand> kBands) {
  m_kBands[iClass] = std::move(kBands);
}

template <typename Match>
bool CRecommendItemDefMgr::CopyFirstBand(int32_t iClass, Match kMatch, std::vector<int32_t>& kOut) const {
  const auto kClass = m_kBands.find(iClass);
  if (kClass == m_kBands.end()) return false;
  const auto kBand = std::find_if(kClass->second.begin(), kClass->second.end(), kMatch);
  if (kBand == kClass->second.end()) return false;
  // Reached only on a match: after a false return the caller's list still has its old contents.
  kOut = kBand->kItems;
  return true;
}

bool CRecommendItemDefMgr::GetRecommendItemsByLevel(int32_t iClass, int32_t iLevel, std::vector<int32_t>& kOut) const {
  return CopyFirstBand(
      iClass, [&](const SRecommendItemBand& kBand) { return kBand.iMinLevel <= iLevel && iLevel <= kBand.iMaxLevel; },
      kOut);
}

bool CRecommendItemDefMgr::GetRecommendItemsByItemNo(int32_t iClass, int32_t iItemNo,
                                                     std::vector<int32_t>& kOut) const {
  return CopyFirstBand(
      iClass,
      [&](const SRecommendItemBand& kBand) {
        return std::find(kBand.kItems.begin(), kBand.kItems.end(), iItemNo) != kBand.kItems.end();
      },
      kOut);
}
