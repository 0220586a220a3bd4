#pragma once
// Item definitions for tests of what items show: each item's resource
// number is its item number, and its resource row names the XML file given
// (none for an empty name). Ability 5005, the gender an item is for, goes
// into the definition row.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/memory/TSingleton.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"

struct SItemWithResource {
  int32_t iItemNo;
  std::string kXmlName;
  std::vector<std::pair<int32_t, int32_t>> kAbils;
};

// Replaces the item definitions and the tables; false when the tables do
// not take the rows.
inline bool DefineItemsWithResources(const std::vector<SItemWithResource>& kItems) {
  CItemDefMgr::CONT_ROW kRows;
  CItemDefMgr::CONT_ABIL_ROW kAbils;
  DefTables kTables;
  for (const SItemWithResource& kItem : kItems) {
    tagTblDefItem kRow;
    kRow.m0[0] = kItem.iItemNo;
    kRow.m0[2] = kItem.iItemNo;
    kRow.abilRows[0] = kItem.iItemNo;
    tagTblDefItemAbil kAbil = AbilRowOf<tagTblDefItemAbil>(kItem.iItemNo, {});
    int32_t i = 0;
    for (const auto& [iType, iValue] : kItem.kAbils) {
      if (iType == 5005) {
        kRow.m42 = static_cast<uint8_t>(iValue);
        continue;
      }
      kAbil.abilType[i] = iType;
      kAbil.abilValue[i] = iValue;
      ++i;
    }
    kAbils[tagTBL_KEY<int>(kItem.iItemNo)] = kAbil;
    kRows[tagTBL_KEY<int>(kItem.iItemNo)] = kRow;
    if (kItem.kXmlName.empty()) continue;
    tagTblDefRes kRes;
    kRes.resNo = kItem.iItemNo;
    kRes.xmlPath = std::wstring(kItem.kXmlName.begin(), kItem.kXmlName.end());
    tabletest::At<28>(kTables)[tagTBL_KEY<int>(kItem.iItemNo)] = kRes;
  }
  Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build(kRows, kAbils);
  return tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), kTables);
}
