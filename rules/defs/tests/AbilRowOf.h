#pragma once
// An ability row of any ability table, from (type, value) pairs in slot order.
#include <cstdint>
#include <initializer_list>
#include <utility>

template <class Row>
Row AbilRowOf(int32_t rowNo, std::initializer_list<std::pair<int32_t, int32_t>> pairs) {
  Row row;
  row.rowNo = rowNo;
  int i = 0;
  for (const auto& [type, value] : pairs) {
    row.abilType[i] = type;
    row.abilValue[i] = value;
    ++i;
  }
  return row;
}
