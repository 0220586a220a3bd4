/*
 * Turns a short list of item, ability and value into the linked item and ability rows the shared
 * item definition manager is built from, and clears that manager on destruction.
 */
#pragma once
// Item definitions of one ability each, there while the holder lives.
#include <cstdint>
#include <initializer_list>

#include "base/memory/TSingleton.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDefMgr.h"

class ScopedItemDefs {
 public:
  struct SDef {
    int32_t iItemNo;
    uint16_t iAbil;
    int32_t iValue;
  };
  explicit ScopedItemDefs(std::initializer_list<SDef> kDefs) {
    CItemDefMgr::CONT_ROW rows;
    CItemDefMgr::CONT_ABIL_ROW abils;
    int32_t abilRow = 7150000;
    for (const SDef& kDef : kDefs) {
      tagTblDefItem row;
      row.m0[0] = kDef.iItemNo;
      tagTblDefItemAbil& abil = abils[tagTBL_KEY<int>(abilRow)];
      abil.rowNo = abilRow;
      abil.abilType[0] = kDef.iAbil;
      abil.abilValue[0] = kDef.iValue;
      // The item row refers to its ability by row number: the first definition gets 7150000, the
      // next 7150001.
      row.abilRows[0] = abilRow++;
      rows[tagTBL_KEY<int>(kDef.iItemNo)] = row;
    }
    m_kDefs.Build(rows, abils);
  }
  ~ScopedItemDefs() { m_kDefs.Clear(); }
  ScopedItemDefs(const ScopedItemDefs&) = delete;
  ScopedItemDefs& operator=(const ScopedItemDefs&) = delete;

 private:
  // Refers to the shared manager, so two holders alive together would work on the same one.
  CItemDefMgr& m_kDefs = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr();
};
