#pragma once
// How the realm window lays its items out: item i shows realm i + 1, so the
// grid is sized from the highest realm number (realm 0 is never shown), in
// rows of the display limit.
#include <cstdint>

#include "rules/realm/QdRealmManager.h"

struct RealmGrid {
  int32_t iCount = 0;   // the highest realm number, what the scripts are told
  int32_t iPerRow = 0;  // items per row
  int32_t iRows = 0;
  int32_t iShown = 0;  // items shown: whole rows

  // The item's place: x from the row's start, y from the first item's.
  int32_t ItemX(int32_t iStartX, int32_t iIndex, int32_t iGapX) const;
  int32_t ItemY(int32_t iFirstY, int32_t iIndex, int32_t iGapY) const;
};

// The highest realm number of the map, 0 when it holds no realm above 0.
int32_t HighestRealmNumber(const QdRealmManager::CONT_REALM& kRealms);
// A limit of 0 or below lays the realms out 6 per row.
RealmGrid MakeRealmGrid(int32_t iCount, int32_t iLimit);
