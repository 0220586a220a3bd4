/*
 * Copies a category row of the game tables into the window state's record, giving the row's
 * numbered values their named fields.
 */
#include "client/features/cashshop/SCashCategory.h"

#include "rules/tables/CashShopRecords.h"

SCashCategory SCashCategory::FromRecord(const SCashShopRecord1& kRecord) {
  SCashCategory kCategory;
  kCategory.byLevel = kRecord.byValue1;
  kCategory.byOrder = kRecord.byValue2;
  kCategory.iTopParent = kRecord.iValue1;
  kCategory.iSubParent = kRecord.iValue2;
  kCategory.byFlag = kRecord.byValue3;
  kCategory.kName = kRecord.kText;
  return kCategory;
}
