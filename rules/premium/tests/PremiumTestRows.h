#pragma once
// Rows of the two premium-service tables for the tests: a service with its
// days, title "Service <n>" and kinds, and a kind with its value pairs.
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>

#include "rules/tables/Records164To208.h"

inline tagTblDefTable202 PremiumServiceRowOf(int32_t serviceNo, uint16_t useDays,
                                             std::initializer_list<int32_t> typeNos) {
  tagTblDefTable202 row;
  row.f1 = serviceNo;
  row.f2[1] = 3;  // the grade
  row.f4 = static_cast<int16_t>(useDays);
  int32_t numbers[30] = {};
  int i = 0;
  for (int32_t typeNo : typeNos) numbers[i++] = typeNo;
  std::memcpy(row.f5, numbers, sizeof(numbers));
  row.f6 = L"Service " + std::to_wstring(serviceNo);
  return row;
}

inline tagTblDefTable203 PremiumTypeRowOf(int32_t typeNo, uint16_t serviceType,
                                          std::initializer_list<std::pair<int32_t, int32_t>> values) {
  int32_t valueTypes[10] = {};
  int32_t valueNumbers[10] = {};
  int i = 0;
  for (const auto& [valueType, value] : values) {
    valueTypes[i] = valueType;
    valueNumbers[i++] = value;
  }
  tagTblDefTable203 row;
  row.m0 = typeNo;
  row.m4[0] = static_cast<int16_t>(serviceType);
  row.m4[1] = 9;
  std::memcpy(row.m8, valueTypes, sizeof(valueTypes));
  std::memcpy(row.m48, valueNumbers, sizeof(valueNumbers));
  return row;
}
