/*
 * Looks definitions up in the manager shared through the singleton. CountedInAmounts builds on
 * that lookup and answers false for an unknown number.
 */
#include "client/features/trade/ItemDefOf.h"

#include "base/memory/TSingleton.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/CItemDefMgr.h"

const CItemDef* ItemDefOf(int32_t iItemNo) {
  return Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(iItemNo);
}

bool CountedInAmounts(int32_t iItemNo) {
  const CItemDef* pkDef = ItemDefOf(iItemNo);
  return pkDef != nullptr && pkDef->IsHugeMaxAmount();
}
