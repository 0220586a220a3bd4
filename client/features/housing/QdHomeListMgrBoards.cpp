// The two boards' rebuilds: which houses the town board keeps, and the
// side-job board's rows with their prices.
#include <algorithm>

#include "client/features/housing/HomeVisitRights.h"
#include "client/features/housing/QdHomeListMgr.h"

namespace {

// Types 1 to 4 split the houses without overlap. Outside an auction, 1 takes the player's own and
// those with a visit right, and 2 takes the rest; in an auction, 3 takes the player's own and 4
// the others. Type 0 keeps all.
bool KeptByViewType(int32_t iType, const SHouseInfo& kHouse) {
  const bool bMine = IsMyHouse(kHouse);
  const bool bAuction = kHouse.InAuction();
  switch (iType) {
    case 1: return !bAuction && (bMine || CheckVisitRight(kHouse) != HVR_NONE);
    case 2: return !bMine && !bAuction && CheckVisitRight(kHouse) == HVR_NONE;
    case 3: return bMine && bAuction;
    case 4: return !bMine && bAuction;
    default: return true;
  }
}

bool OffersSideJobs(const SHouseInfo& kHouse) {
  uint32_t uiTypes = 0;
  // The types are joined as bits, so a house whose entries all have type 0 offers nothing.
  for (const auto& kJob : kHouse.sideJobs) uiTypes |= kJob.first;
  return uiTypes != 0;
}

}  // namespace

int32_t QdHomeListMgr::SideJobCategory(uint32_t uiType, int32_t iKind) {
  switch (uiType) {
    case 1: return iKind == 1 ? 1 : 0;
    case 2: return iKind == 1 ? 2 : iKind == 3 ? 3 : 0;
    case 4: return iKind == 1 ? 4 : iKind == 2 ? 5 : 0;
    case 8: return iKind == 1 ? 6 : iKind == 3 ? 7 : 0;
    default: return 0;
  }
}

void QdHomeListMgr::RebuildTownBoard() {
  m_kTownBoard.clear();
  CONT_HOUSE kWorking;
  if (m_sTownBoardTown != 0) {
    GetTownHouses(m_sTownBoardTown, kWorking);
  } else {
    for (const auto& kEntry : m_kHouses) {
      // Needed only for the every-town view, as SetTownBoardTown already refuses closed towns.
      if (m_kClosedTowns.count(kEntry.second.town) == 0) kWorking.insert(kEntry);
    }
  }
  for (auto kEntry = kWorking.begin(); kEntry != kWorking.end();) {
    // erase returns the entry after the removed one, so the loop moves on in both cases without
    // touching a dead iterator.
    kEntry = KeptByViewType(m_iTownBoardViewType, kEntry->second) ? std::next(kEntry) : kWorking.erase(kEntry);
  }
  m_kTownBoard.swap(kWorking);
  m_kTownBoardPager.SetMaxItem(static_cast<int32_t>(m_kTownBoard.size()), true);
}

void QdHomeListMgr::RebuildSideJobBoard() {
  m_kSideJobRows.clear();
  for (const auto& [kAddr, kHouse] : m_kHouses) {
    if ((m_sSideJobTown != 0 && kHouse.town != m_sSideJobTown) || !OffersSideJobs(kHouse)) continue;
    for (const auto& [uiType, kJob] : kHouse.sideJobs) {
      const int32_t iCategory = SideJobCategory(uiType, kJob.kind);
      // Jobs of category 0 pass only while no category is chosen.
      if (m_iSideJobCategory != 0 && m_iSideJobCategory != iCategory) continue;
      // The rate is a percentage of the house's base: a rate of 150 on a base of 2000 gives 3000.
      const float fPrice = static_cast<float>(kJob.rate) / 100.0f * static_cast<float>(kHouse.sideJobBase);
      m_kSideJobRows.push_back({uiType, kJob.kind, fPrice, kHouse});
    }
  }
  // Highest price first; rows of equal price come in no fixed order.
  std::sort(m_kSideJobRows.begin(), m_kSideJobRows.end(),
            [](const SSideJobBoardRow& kA, const SSideJobBoardRow& kB) { return kA.price > kB.price; });
  m_kSideJobPager.SetMaxItem(static_cast<int32_t>(m_kSideJobRows.size()), true);
}
