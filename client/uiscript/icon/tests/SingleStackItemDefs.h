#pragma once
// Item rows of the definition hub for the tests of the open store, which
// lists only items the hub defines: each number an item one to a stack.
// The hub is emptied again when the object goes.
#include <cstdint>
#include <initializer_list>

#include "base/memory/TSingleton.h"
#include "rules/defs/QdControlDefMgr.h"

namespace icontest {

class SingleStackItemDefs {
 public:
  explicit SingleStackItemDefs(std::initializer_list<int32_t> itemNos) {
    CItemDefMgr::CONT_ROW items;
    CItemDefMgr::CONT_ABIL_ROW abils;
    for (const int32_t itemNo : itemNos) {
      tagTblDefItemAbil& abil = abils[tagTBL_KEY<int>(itemNo)];
      abil.rowNo = itemNo;
      abil.abilType[0] = 5014;
      abil.abilValue[0] = 1;
      tagTblDefItem& item = items[tagTBL_KEY<int>(itemNo)];
      item.m0[0] = itemNo;
      item.abilRows[0] = itemNo;
    }
    Defs().Build(items, abils);
  }
  ~SingleStackItemDefs() { Defs().Build(CItemDefMgr::CONT_ROW(), CItemDefMgr::CONT_ABIL_ROW()); }
  SingleStackItemDefs(const SingleStackItemDefs&) = delete;
  SingleStackItemDefs& operator=(const SingleStackItemDefs&) = delete;

 private:
  static CItemDefMgr& Defs() { return Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr(); }
};

}  // namespace icontest
