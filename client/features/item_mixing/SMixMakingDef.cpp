/*
 * Copies a making definition into fixed arrays, joining item numbers and counts that come from
 * separate rows by their column.
 */
#include "client/features/item_mixing/SMixMakingDef.h"

#include "base/memory/TSingleton.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemMakingDefMgr.h"
#include "rules/items/ItemBagRows.h"

namespace {

// pkOut must have room for kEntries records. Columns without an item are copied too, so readers
// skip item number 0.
void ReadEntries(const tagTblDefTable046& kItems, const tagTblDefTable045& kCounts, SMixMakingEntry* pkOut) {
  for (int k = 0; k < SMixMakingDef::kEntries; ++k) {
    pkOut[k].iItemNo = kItems.m0[k];
    pkOut[k].nCount = itembag::CountAt(kCounts, k);
  }
}

}  // namespace

bool ReadMixMakingDef(int32_t iMakingNo, SMixMakingDef& kOut) {
  SItemMakingInfo kInfo;
  if (!Kt::TSingleton<QdControlDefMgr>::Instance().GetItemMakingDefMgr().GetMakingInfo(kInfo, iMakingNo)) return false;
  // Reset only after the lookup, so a failed read leaves the caller's record as it was.
  kOut = SMixMakingDef();
  kOut.iCost = kInfo.Cost();
  ReadEntries(kInfo.kMaterials, kInfo.kMaterialCounts, kOut.akMaterials);
  for (int g = 0; g < SMixMakingDef::kEntries; ++g) ReadEntries(kInfo.kResults[g], kInfo.kResultCounts[g], kOut.aakResults[g]);
  return true;
}
