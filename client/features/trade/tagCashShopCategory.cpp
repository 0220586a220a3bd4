/*
 * Copies a catalogue record's generically named values into a category's fields; kArticles and
 * kChildren stay empty here.
 */
#include "client/features/trade/tagCashShopCategory.h"

#include "rules/tables/CashShopRecords.h"

tagCashShopCategory tagCashShopCategory::FromRecord(const SCashShopRecord1& kRecord) {
  tagCashShopCategory kCategory;
  kCategory.byLevel = kRecord.byValue1;
  kCategory.byOrder = kRecord.byValue2;
  kCategory.iTopParent = kRecord.iValue1;
  kCategory.iSubParent = kRecord.iValue2;
  kCategory.byFlag = kRecord.byValue3;
  kCategory.kName = kRecord.kText;
  return kCategory;
}
