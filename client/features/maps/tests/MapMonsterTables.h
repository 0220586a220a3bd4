/*
 * Builds small rule tables for tests. One part collects ground, control, element and bag rows that
 * point at one another and hands them to the shared QdControlDefMgr; the other puts single map,
 * mission and stage-set rows into a DefTables. Bag rows gather in the object over repeated Add
 * calls and reach the manager only at Install, so Install comes last. The free functions write
 * straight into the tables passed in and leave loading them to the caller.
 */
#pragma once
// Map, mission and stage-set rows and monster bags keyed as grounds, for
// tests of the monsters a map lists.
#include <cstring>
#include <initializer_list>
#include <utility>
#include <vector>

#include "base/memory/TSingleton.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/QdMonsterBag.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"

namespace maptest {

// Monster bags keyed as grounds: each (key, set, monsters) gets a control,
// an element and a bag of its own.
class MonsterBagTables {
 public:
  void Add(int32_t iKey, int iSet, std::initializer_list<int32_t> kMonsters) {
    const int32_t iRow = ++m_iRows;
    // The first call makes control 501, element 601 and bag 701; separate number ranges let a
    // lookup with the wrong kind of key miss.
    const int32_t iControl = 500 + iRow, iElement = 600 + iRow, iBag = 700 + iRow;
    m_kGrounds[tagTBL_KEY<int>(iRow)].m0 = iKey;
    m_kGrounds[tagTBL_KEY<int>(iRow)].m5 = iControl;
    m_kControls[tagTBL_KEY<int>(iControl)].value[0] = iControl;
    std::memcpy(m_kControls[tagTBL_KEY<int>(iControl)].bytes + 4 * iSet, &iElement, sizeof iElement);
    m_kElements[tagTBL_KEY<int>(iElement)].value[0] = iElement;
    m_kElements[tagTBL_KEY<int>(iElement)].value[1] = iBag;
    int i = 0;
    // Monsters fill the row from index 0 in list order, so the list must fit the row's value
    // array.
    for (int32_t iMonster : kMonsters) m_kBags[tagTBL_KEY<int>(iBag)].value[i++] = iMonster;
  }
  bool Install() const {
    return Kt::TSingleton<QdControlDefMgr>::Instance().GetMonsterBag().Build(m_kGrounds, m_kControls, m_kElements,
                                                                            m_kBags);
  }

 private:
  int32_t m_iRows = 0;
  QdMonsterBag::CONT_GROUND_BAG m_kGrounds;
  QdMonsterBag::CONT_BAG_CONTROL m_kControls;
  QdMonsterBag::CONT_BAG_ELEMENT m_kElements;
  QdMonsterBag::CONT_MONSTER_BAG m_kBags;
};

inline void AddMap(DefTables& kTables, int32_t iMapNo, std::vector<int32_t> kMissions) {
  tagTblDefMap kRow;
  kRow.mapNo = iMapNo;
  kRow.f20[0] = std::move(kMissions);
  tabletest::At<16>(kTables).emplace(tagTBL_KEY<int>(iMapNo), kRow);
}

inline void AddMission(DefTables& kTables, int32_t iMissionNo, const int32_t (&aiLevels)[6]) {
  tagTblDefTable057 kRow;
  kRow.m96[0] = iMissionNo;
  // The reference to an array of six keeps sizeof at 24 bytes; a plain pointer parameter would
  // copy only a pointer's worth.
  std::memcpy(kRow.m104, aiLevels, sizeof aiLevels);
  tabletest::At<57>(kTables).emplace(tagTBL_KEY<int>(iMissionNo), kRow);
}

inline void AddStageSet(DefTables& kTables, int32_t iStageSet, int32_t iSingle, const int32_t (&aiList)[8]) {
  tagTblDefTable058 kRow;
  kRow.m0[0] = iStageSet;
  kRow.m0[2] = iSingle;
  std::memcpy(kRow.m12, aiList, sizeof aiList);
  tabletest::At<58>(kTables).emplace(tagTBL_KEY<int>(iStageSet), kRow);
}

}  // namespace maptest
