#pragma once
// Rows of the pet class, pet level and pet value tables for tests, with the
// fields the pet definitions read.
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "rules/tables/ClassRecords.h"
#include "rules/tables/TableKeys.h"

inline tagTblDefClassPet PetClassRowOf(int32_t classNo, int32_t nameNo, uint8_t petType, int32_t levelIndex,
                                       int32_t valueGroup = 0) {
  tagTblDefClassPet row;
  row.m0[0] = classNo;
  row.m0[1] = nameNo;
  row.m8 = petType;
  row.m9[0] = levelIndex;
  row.m9[2] = valueGroup;
  return row;
}

inline tagTblDefClassPetLevelKey PetLevelKeyOf(int32_t levelIndex, int16_t level) {
  tagTblDefClassPetLevelKey key(levelIndex);
  key.level = level;
  return key;
}

// Level, experience, the 4091 value, the three 16-bit values (7021, 7031,
// 7201) and up to ten ability rows.
inline tagTblDefClassPetLevel PetLevelRowOf(int16_t level, int64_t exp, int32_t value = 0,
                                            std::initializer_list<int16_t> stats = {},
                                            std::initializer_list<int32_t> abilRows = {}) {
  tagTblDefClassPetLevel row;
  row.m0 = level;
  std::memcpy(row.m2, &exp, sizeof(exp));
  row.m2[2] = value;
  int i = 0;
  for (int16_t stat : stats) row.m14[i++] = stat;
  int32_t rows[10] = {};
  i = 0;
  for (int32_t abilRow : abilRows) rows[i++] = abilRow;
  std::memcpy(row.m20, rows, sizeof(rows));
  return row;
}

// The eight values of a pet value row: four option types, four levels.
inline tagTblDefTable006 PetValueRowOf(std::initializer_list<int32_t> values) {
  int32_t all[8] = {};
  int i = 0;
  for (int32_t value : values) all[i++] = value;
  tagTblDefTable006 row;
  std::memcpy(&row, all, sizeof(all));
  return row;
}
