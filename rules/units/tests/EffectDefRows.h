#pragma once
// Effect definition rows for the unit tests: a 3000 ms effect of a type (its
// ability 2022, also its class) with the given abilities.
#include <initializer_list>
#include <utility>

#include "rules/defs/tests/AbilRowOf.h"
#include "rules/skills/CEffectDefMgr.h"

struct UnitEffectDefRows {
  void Add(int32_t effectNo, int16_t type, std::initializer_list<std::pair<int32_t, int32_t>> abils) {
    tagTBL_DEF_EFFECT row;
    row.f1[0] = effectNo;
    row.f4[0] = type;
    row.f6 = 3000;
    row.abilRows[0] = effectNo;
    rows[tagTBL_KEY<int>(effectNo)] = row;
    abilRows[tagTBL_KEY<int>(effectNo)] = AbilRowOf<tagTBL_DEF_EFFECTABIL>(effectNo, abils);
  }

  CEffectDefMgr::CONT_ROW rows;
  CEffectDefMgr::CONT_ABIL_ROW abilRows;
};
