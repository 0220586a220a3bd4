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

// Spreads (type, value) pairs over ability rows of ten, numbered base x 10,
// base x 10 + 1, ...; the row numbers go into the (packed) definition row.
template <class DefRow, class AbilRows>
void SpreadAbilRows(int32_t base, std::initializer_list<std::pair<int32_t, int32_t>> pairs, DefRow& defRow,
                    AbilRows& rows) {
  int place = 0;
  for (const auto& [type, value] : pairs) {
    const int32_t rowNo = base * 10 + place / 10;
    defRow.abilRows[place / 10] = rowNo;
    auto& row = rows[typename AbilRows::key_type(rowNo)];
    row.rowNo = rowNo;
    row.abilType[place % 10] = type;
    row.abilValue[place % 10] = value;
    ++place;
  }
}
