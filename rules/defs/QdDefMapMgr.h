#pragma once
// The map definitions by map number, built from the map table and the
// map-ability table.
#include <cstdint>

#include "rules/defs/QdMapDef.h"
#include "rules/defs/TDefMgr.h"
#include "rules/tables/TableNames.h"

class QdDefMapMgr : public TDefMgr<tagTblDefMap, tagTblDefMapAbil, QdMapDef, tagTBL_KEY<int>, tagTBL_KEY<int>> {
 public:
  ~QdDefMapMgr() override { Clear(); }

  // False when a named ability row is missing (logged once per reference;
  // the map keeps the rows found). A repeated map number keeps the first
  // and is logged without changing the result.
  bool Build(const CONT_ROW& maps, const CONT_ABIL_ROW& abils) override;

  // 0 for a map without a definition.
  int32_t GetAbil(int32_t mapNo, uint16_t type) const;
};
