#pragma once
// Item-making definitions and bag items for the tests of the windows that
// make items: a making's materials are (item number, count) pairs; its
// material rows carry the making's own number. Items put in the bag stack,
// so the inventory counts their amounts.
#include <cstring>
#include <initializer_list>
#include <utility>
#include <vector>

#include "base/memory/TSingleton.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/items/tests/ItemBagRowsOf.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/units/CUnit.h"

namespace uiscripttest {

struct TestMaking {
  int32_t makingNo;
  std::vector<std::pair<int32_t, int16_t>> materials;
};

inline void InstallMakings(std::initializer_list<TestMaking> makings) {
  DefTables tables;
  CItemBagMgr::CONT_BAG_ELEMENTS elements;
  CItemBagMgr::CONT_COUNT_CONTROL counts;
  for (const TestMaking& making : makings) {
    tagTblDefTable071 row;
    const int32_t fields[9] = {making.makingNo, 1, 0, 0, making.makingNo, making.makingNo, 0, 0, 0};
    std::memcpy(row.m0, fields, sizeof(fields));
    tabletest::At<71>(tables)[tagTBL_KEY<int>(making.makingNo)] = row;
    tagTblDefTable046 items;
    tagTblDefTable045 needed;
    int slot = 0;
    for (const auto& [itemNo, count] : making.materials) {
      items.m0[slot] = itemNo;
      std::memcpy(reinterpret_cast<uint8_t*>(&needed.value[1]) + 2 * slot, &count, sizeof count);
      ++slot;
    }
    elements[tagTBL_KEY<int>(making.makingNo)] = items;
    counts[tagTBL_KEY<int>(making.makingNo)] = needed;
  }
  // The unused result slots name the rows numbered 0.
  elements.emplace(tagTBL_KEY<int>(0), tagTblDefTable046{});
  counts.emplace(tagTBL_KEY<int>(0), tagTblDefTable045{});
  tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables);
  CItemBagMgr::CONT_CONTAINER containers;
  containers[tagTBL_KEY<int>(1)] = BagSlotsOf<tagTblDefTable049>(1, 1, {});
  Kt::TSingleton<QdControlDefMgr>::Instance().GetItemBagMgr().Build({}, {}, elements, {}, counts, {}, containers);
}

// Item definitions of the numbers, each stacking (a huge maximum amount).
inline void DefineStackingItems(std::initializer_list<int32_t> itemNos) {
  CItemDefMgr::CONT_ROW items;
  CItemDefMgr::CONT_ABIL_ROW abils;
  for (const int32_t itemNo : itemNos) {
    tagTblDefItem row;
    row.m0[0] = itemNo;
    row.abilRows[0] = itemNo;
    items[tagTBL_KEY<int>(itemNo)] = row;
    abils[tagTBL_KEY<int>(itemNo)] = AbilRowOf<tagTblDefItemAbil>(itemNo, {{5014, 100000000}});
  }
  Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build(items, abils);
}

// Empties the item definitions, the game tables and the item bags.
inline void ClearItemTables() {
  Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build({}, {});
  Kt::TSingleton<CTableDataManager>::Instance().Clear();
  Kt::TSingleton<QdControlDefMgr>::Instance().GetItemBagMgr().Clear();
}

inline void PutBagItem(CUnit& unit, int32_t itemNo, uint16_t count, uint8_t bag, uint8_t slot) {
  QdBase_Item item;
  item.SetItemNo(itemNo);
  item.SetCount(count);
  Kt::GUID guid;
  guid.Data1 = 7000u + bag * 100u + slot;
  item.Guid(guid);
  unit.GetInven()->AddItemDirect(item, SItemPos(bag, slot));
}

}  // namespace uiscripttest
