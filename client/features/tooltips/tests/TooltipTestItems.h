#pragma once
// Item definition rows of the tests: a name number, a type mask and the
// item's own abilities, for the definitions' Build.
#include <initializer_list>
#include <utility>

#include "rules/defs/tests/AbilRowOf.h"
#include "rules/items/CItemDefMgr.h"
#include "rules/items/QdBase_Item.h"

struct TooltipTestItems {
  void Add(int32_t itemNo, int32_t nameNo, int16_t typeMask = 0,
           std::initializer_list<std::pair<int32_t, int32_t>> abils = {}) {
    tagTblDefItem& row = rows[tagTBL_KEY<int>(itemNo)];
    row.m0[0] = itemNo;
    row.m0[1] = nameNo;
    row.m12 = typeMask;
    row.abilRows[0] = itemNo;
    abilRows[tagTBL_KEY<int>(itemNo)] = AbilRowOf<tagTblDefItemAbil>(itemNo, abils);
  }
  // The rows lack what the data check asks of real items, so Build
  // answers false; the definitions stand all the same.
  void BuildInto(CItemDefMgr& defs) const { defs.Build(rows, abilRows); }

  CItemDefMgr::CONT_ROW rows;
  CItemDefMgr::CONT_ABIL_ROW abilRows;
};

// One item of the number, with nothing in its enchant block.
inline QdBase_Item OneItemOf(int32_t itemNo) {
  QdBase_Item item;
  item.SetItemNo(itemNo);
  item.SetCount(1);
  return item;
}
