/*
 * Finds an emotion table row by kind and id together; the sub type is written only on a hit, so a
 * miss leaves the caller's value alone.
 */
#include "client/ui/EmotiUnlockFlags.h"

#include "base/memory/TSingleton.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/TableNames.h"

bool FindEmotiItemRow(uint8_t byKind, int32_t iID, int32_t& iSubType) {
  const CONT_DEF_EMOTION& kItems = Kt::TSingleton<CTableDataManager>::Instance().Table<131>();
  tagTblDefTable131Key kKey;
  kKey.m0 = byKind;
  kKey.m1 = iID;
  const auto kFound = kItems.find(kKey);
  if (kFound == kItems.end()) return false;
  iSubType = kFound->second;
  return true;
}
