#pragma once
// The item windows' port: the store the server opened last, which the shop
// windows and the coin changer show; the cash shop's type and its build
// from the table manager's tables.
#include "client/net/ports/IItemWindowPort.h"

class QdStore;

class DispatchItemWindows : public IItemWindowPort {
 public:
  // The one open store of the program.
  static QdStore& OpenStore();

  int32_t GetShopMode() override;
  void BuildCashShop(const Kt::GUID& shop) override;

  // A packet that breaks off leaves the store empty, logged.
  void ReadStore(Kt::Stream& packet) override;
  int32_t GetStoreKind() override;
  bool HasCoinGoods() override;
  bool HasCpGoods() override;
  int32_t GetTabGoodsCount(int32_t tab) override;

  // The system inventory windows still waiting, after new items came.
  void ShowSystemInventory() override;
};
