#pragma once
// Enchant definitions by (enchant type, level), built from the enchant table.
#include "rules/defs/TDefMgr.h"
#include "rules/items/CItemEnchantDef.h"
#include "rules/tables/ClassRecords.h"
#include "rules/tables/ItemRecords.h"
#include "rules/tables/TableKeys.h"

class CItemEnchantDefMgr
    : public TDefMgr<tagTblDefItemEnchant, tagTblDefItemAbil, CItemEnchantDef, tagItemEnchantKey, tagTBL_KEY<int>> {
 public:
  bool Build(const CONT_ROW& enchants, const CONT_ABIL_ROW& itemAbils) override;
};
