/*
 * Keeps the one opened store and answers questions about it, and passes cash shop and system
 * inventory calls to their managers. ReadStore fills the store and the later queries read the same
 * object, so their answers describe the last store packet read.
 */
#include "client/features/dispatch/DispatchItemWindows.h"

#include "client/features/cashshop/QdCashShopCatalogue.h"
#include "client/features/sysinven/QdSystemInventoryMgr.h"
#include "client/features/trade/QdCashShop.h"
#include "engine/system/NiLogger.h"
#include "rules/store/QdStore.h"

QdStore& DispatchItemWindows::OpenStore() {
  // Built on the first call and kept until the program ends, so references to it stay valid.
  static QdStore store;
  return store;
}

void DispatchItemWindows::ReadStore(Kt::Stream& packet) {
  if (!OpenStore().ReadFromPacket(packet)) NiLogger(9, "[Store] the opened store's goods list is cut short\n");
}

int32_t DispatchItemWindows::GetShopMode() { return QdCashShop::Instance().GetShopType(); }

void DispatchItemWindows::BuildCashShop(const Kt::GUID& shop) { QdCashShopCatalogue::Instance().OnBuild(shop); }

int32_t DispatchItemWindows::GetStoreKind() { return OpenStore().GetType(); }

bool DispatchItemWindows::HasCoinGoods() { return OpenStore().HasCoinGoods(); }

bool DispatchItemWindows::HasCpGoods() { return OpenStore().HasCPGoods(); }

int32_t DispatchItemWindows::GetTabGoodsCount(int32_t tab) { return OpenStore().CountGoodsOfTab(tab); }

void DispatchItemWindows::ShowSystemInventory() { QdSystemInventoryMgr::Instance().CheckSystemInventory(); }
