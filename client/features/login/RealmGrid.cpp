/*
 * Sizes the realm grid and turns item indexes into places; ItemX and ItemY divide by iPerRow, so
 * they need a grid from MakeRealmGrid, which keeps it above 0.
 */
#include "client/features/login/RealmGrid.h"

namespace {
constexpr int32_t kDefaultRealmsPerRow = 6;
}

int32_t RealmGrid::ItemX(int32_t iStartX, int32_t iIndex, int32_t iGapX) const {
  return iStartX + (iIndex % iPerRow) * iGapX;
}

int32_t RealmGrid::ItemY(int32_t iFirstY, int32_t iIndex, int32_t iGapY) const {
  return iFirstY + (iIndex / iPerRow) * iGapY;
}

int32_t HighestRealmNumber(const QdRealmManager::CONT_REALM& kRealms) {
  if (kRealms.empty()) return 0;
  // The map is ordered by realm number, so its last key is the highest.
  const int16_t nHighest = kRealms.rbegin()->first;
  return nHighest > 0 ? nHighest : 0;
}

RealmGrid MakeRealmGrid(int32_t iCount, int32_t iLimit) {
  RealmGrid kGrid;
  kGrid.iCount = iCount > 0 ? iCount : 0;
  kGrid.iPerRow = iLimit > 0 ? iLimit : kDefaultRealmsPerRow;
  // Rounds up: 13 realms at 6 per row make 3 rows and 18 items.
  kGrid.iRows = (kGrid.iCount + kGrid.iPerRow - 1) / kGrid.iPerRow;
  kGrid.iShown = kGrid.iPerRow * kGrid.iRows;
  return kGrid;
}
