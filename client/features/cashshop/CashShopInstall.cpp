/*
 * Hands QdCashShop its categories, mileage calculation, static types and preview as pointers to
 * objects that live as long as the program. The type table is only queued for reading here, so
 * this has to run before the start-up step STEP5_TABLES does.
 */
#include "client/features/cashshop/CashShopInstall.h"

#include "client/app/QdStartUpRegistry.h"
#include "client/features/cashshop/QdCSTypeTable.h"
#include "client/features/cashshop/QdCashShopCatalogue.h"
#include "client/features/cashshop/QdCashShopMileage.h"
#include "client/features/cashshop/QdCashShopPreview.h"
#include "client/features/trade/QdCashShop.h"

void InstallCashShop() {
  QdCashShop::Instance().SetCategories(&QdCashShopCatalogue::Instance());
  QdCashShop::Instance().SetBonusMileage(&QdCashShopMileage::CalcBonusMileage);
  QdCashShop::Instance().SetStaticTypes(&QdCSTypeTable::Instance());
  QdCashShop::Instance().SetPreview(&QdCashShopPreview::Instance());
  // A missing file leaves every type lookup answering 0; start-up goes on.
  QdStartUpRegistry::Instance().Add(QdStartUpRegistry::STEP5_TABLES, [] {
    QdCSTypeTable::Instance().ParseCSTypeToItemNo();
    return true;
  });
}
