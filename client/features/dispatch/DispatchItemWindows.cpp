#include "client/features/dispatch/DispatchItemWindows.h"

#include "base/memory/TSingleton.h"
#include "client/features/sysinven/QdSystemInventoryMgr.h"
#include "client/features/trade/QdCashShop.h"
#include "engine/system/NiLogger.h"
#include "rules/store/QdStore.h"
#include "rules/tables/CTableDataManager.h"

QdStore& DispatchItemWindows::OpenStore() {
  static QdStore store;
  return store;
}

void DispatchItemWindows::ReadStore(Kt::Stream& packet) {
  if (!OpenStore().ReadFromPacket(packet)) NiLogger(9, "[Store] the opened store's goods list is cut short\n");
}

int32_t DispatchItemWindows::GetShopMode() { return QdCashShop::Instance().GetShopType(); }

void DispatchItemWindows::BuildCashShop(const Kt::GUID& shop) {
  const CTableDataManager& tables = Kt::TSingleton<CTableDataManager>::Instance();
  QdCashShop::Instance().Build(shop, tables.GetCashShopTable2(), tables.GetCashShopTable3());
}

int32_t DispatchItemWindows::GetStoreKind() { return OpenStore().GetType(); }

bool DispatchItemWindows::HasCoinGoods() { return OpenStore().HasCoinGoods(); }

bool DispatchItemWindows::HasCpGoods() { return OpenStore().HasCPGoods(); }

int32_t DispatchItemWindows::GetTabGoodsCount(int32_t tab) { return OpenStore().CountGoodsOfTab(tab); }

void DispatchItemWindows::ShowSystemInventory() { QdSystemInventoryMgr::Instance().CheckSystemInventory(); }
