#include "client/features/cashshop/CashShopInstall.h"

#include "client/app/QdStartUpRegistry.h"
#include "client/features/cashshop/QdCSTypeTable.h"

void InstallCashShop() {
  // A missing file leaves every type lookup answering 0; start-up goes on.
  QdStartUpRegistry::Instance().Add(QdStartUpRegistry::STEP5_TABLES, [] {
    QdCSTypeTable::Instance().ParseCSTypeToItemNo();
    return true;
  });
}
