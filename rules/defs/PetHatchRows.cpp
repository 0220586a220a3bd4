/*
 * Unpacks byte-packed pet rows into ordinary structs by copying whole arrays as bytes. The static
 * asserts tie each destination to its source, so a changed array size stops the build instead of
 * shifting or cutting data.
 */
#include "rules/defs/PetHatchRows.h"

#include <cstring>

SPetHatchRow UnpackPetHatchRow(const tagTblDefTable142& row) {
  SPetHatchRow out;
  out.iHatchNo = row.m0;
  static_assert(sizeof(out.iClass) == sizeof(row.m4) && sizeof(out.wLevel) == sizeof(row.m24));
  static_assert(sizeof(out.iWeight) == sizeof(row.m34) && sizeof(out.iBonusNo) == sizeof(row.m54));
  static_assert(sizeof(out.wPeriod) == sizeof(row.m114) && sizeof(out.iPeriodWeight) == sizeof(row.m134));
  std::memcpy(out.iClass, row.m4, sizeof(out.iClass));
  std::memcpy(out.wLevel, row.m24, sizeof(out.wLevel));
  std::memcpy(out.iWeight, row.m34, sizeof(out.iWeight));
  // The 60 bytes fill the 5 by 3 array row by row: the number at position 4 lands in [1][1].
  std::memcpy(out.iBonusNo, row.m54, sizeof(out.iBonusNo));
  std::memcpy(out.wPeriod, row.m114, sizeof(out.wPeriod));
  std::memcpy(out.iPeriodWeight, row.m134, sizeof(out.iPeriodWeight));
  return out;
}

SPetBonusStatusRow UnpackPetBonusStatusRow(const tagTblDefTable143& row) {
  SPetBonusStatusRow out;
  out.iNo = row.m0;
  out.byRate = row.m4;
  static_assert(sizeof(out.iType) == sizeof(row.m5) && sizeof(out.iTypeWeight) == sizeof(row.m25));
  // The 31 level weights take 124 bytes, which the source array must match.
  static_assert(sizeof(out.iLevelWeight) == sizeof(row.m45));
  std::memcpy(out.iType, row.m5, sizeof(out.iType));
  std::memcpy(out.iTypeWeight, row.m25, sizeof(out.iTypeWeight));
  std::memcpy(out.iLevelWeight, row.m45, sizeof(out.iLevelWeight));
  return out;
}
