#pragma once
// Drop-table rows for the bag tests, from their column values.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "rules/tables/ItemRecords.h"

inline tagTblDefTable046 BagElementsOf(std::initializer_list<int32_t> itemNos, uint16_t byLevelMask = 0) {
  tagTblDefTable046 row;
  std::copy(itemNos.begin(), itemNos.end(), row.m0);
  row.m40 = static_cast<int16_t>(byLevelMask);
  return row;
}

inline tagTblDefTable042 BagRatesOf(int32_t total, std::initializer_list<int16_t> rates) {
  tagTblDefTable042 row;
  row.m0 = total;
  int16_t all[10] = {};
  std::copy(rates.begin(), rates.end(), all);
  std::memcpy(row.m4, all, sizeof(all));
  return row;
}

inline tagTblDefTable045 BagCountsOf(std::initializer_list<int16_t> counts) {
  tagTblDefTable045 row;
  int16_t all[10] = {};
  std::copy(counts.begin(), counts.end(), all);
  std::memcpy(&row.value[1], all, sizeof(all));
  return row;
}

inline tagTblDefTable065 BagMoneyOf(int32_t rate, int32_t min, int32_t max) {
  tagTblDefTable065 row;
  row.value[1] = rate;
  row.value[2] = min;
  row.value[3] = max;
  return row;
}

// A bag group or an item container: its number, its control and ten slots.
template <class Row>
Row BagSlotsOf(int32_t number, int32_t controlNo, std::initializer_list<int32_t> slots) {
  Row row;
  row.value[0] = number;
  row.value[1] = controlNo;
  int32_t all[10] = {};
  std::copy(slots.begin(), slots.end(), all);
  std::memcpy(row.bytes, all, sizeof(all));
  return row;
}

// Item number i of an elements row, read by value (the row is packed).
inline int32_t BagItemAt(const tagTblDefTable046& row, int i) { return row.m0[i]; }
