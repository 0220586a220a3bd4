#pragma once
// Rarity definitions by rarity number, built from the rarity table.
#include "rules/defs/TDefMgr.h"
#include "rules/items/CRareDef.h"
#include "rules/tables/ClassRecords.h"
#include "rules/tables/ItemRecords.h"
#include "rules/tables/TableKeys.h"

class CRareDefMgr : public TDefMgr<tagTblDefItemRare, tagTblDefItemAbil, CRareDef, tagTBL_KEY<int>, tagTBL_KEY<int>> {
 public:
  // The ability table is not read: rarity definitions carry no abilities.
  bool Build(const CONT_ROW& rares, const CONT_ABIL_ROW& itemAbils) override;
};
