#pragma once
// How the monster and object-unit builds store one ability of an ability
// row: the four 64-bit types in the 64-bit map (sign-extended), every other
// type in the 32-bit map; a later pair of a type replaces an earlier one.
#include <cstddef>
#include <cstdint>

#include "rules/units/CAbilObject.h"

inline bool IsUnitDef64BitAbil(uint16_t type) { return type == 512 || type == 513 || type == 2024 || type == 3033; }

template <class AbilRow>
void ApplyUnitDefAbilRow(CAbilObject& def, const AbilRow& row) {
  for (int i = 0; i < 10; ++i) {
    if (row.abilType[i] == 0) continue;
    const auto type = static_cast<uint16_t>(row.abilType[i]);
    if (IsUnitDef64BitAbil(type)) {
      def.SetAbil64(type, row.abilValue[i]);
    } else {
      def.SetAbil(type, row.abilValue[i]);
    }
  }
}

// Applies the ability rows the numbers name (0 names none); each missing row
// is reported to the caller, the others still apply. False when any was
// missing.
template <size_t N, class AbilRows, class OnMissing>
bool ApplyUnitDefAbilRows(CAbilObject& def, const int32_t (&abilNos)[N], const AbilRows& abils, OnMissing onMissing) {
  bool found = true;
  for (int32_t abilNo : abilNos) {
    if (abilNo == 0) continue;
    const auto row = abils.find(typename AbilRows::key_type(abilNo));
    if (row == abils.end()) {
      onMissing(abilNo);
      found = false;
      continue;
    }
    ApplyUnitDefAbilRow(def, row->second);
  }
  return found;
}
