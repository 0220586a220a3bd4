#pragma once
// A making definition as the mixers read it: the cost, ten materials with
// their counts and ten result groups of ten items with their amounts.
#include <cstdint>

struct SMixMakingEntry {
  int32_t iItemNo = 0;
  int16_t nCount = 0;
};

struct SMixMakingDef {
  static constexpr int kEntries = 10;
  int32_t iCost = 0;
  SMixMakingEntry akMaterials[kEntries];
  SMixMakingEntry aakResults[kEntries][kEntries];
};

// Column k of the definition's material elements row with column k of its
// material count row; the same for each result group. False when the
// definition or a row it names is missing.
bool ReadMixMakingDef(int32_t iMakingNo, SMixMakingDef& kOut);
