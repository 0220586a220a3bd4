#pragma once
// The item windows' port: the store the server opened last, which the shop
// windows and the coin changer show. The cash shop, the enchant window and
// the system inventory are not bound yet: they answer neutrally.
#include "client/net/ports/IItemWindowPort.h"

class QdStore;

class DispatchItemWindows : public IItemWindowPort {
 public:
  // The one open store of the program.
  static QdStore& OpenStore();

  int32_t GetShopMode() override { return 0; }
  void BuildCashShop(const Kt::GUID&) override {}

  // A packet that breaks off leaves the store empty, logged.
  void ReadStore(Kt::Stream& packet) override;
  int32_t GetStoreKind() override;
  bool HasCoinGoods() override;
  bool HasCpGoods() override;
  int32_t GetTabGoodsCount(int32_t tab) override;

  bool IsEnchantOpen() override { return false; }
  void EnchantOnSuccess() override {}
  void EnchantOnFail() override {}
  void EnchantApplyResult(uint32_t, uint32_t) override {}

  // The system inventory windows still waiting, after new items came.
  void ShowSystemInventory() override;
};
