#pragma once
// The item windows: the cash shop (its mode and its build from the table
// manager's cash-shop tables), the store and the system inventory window.
#include <cstdint>

namespace Kt {
class GUID;
class Stream;
}  // namespace Kt

class IItemWindowPort {
 public:
  virtual ~IItemWindowPort() = default;

  virtual int32_t GetShopMode() = 0;
  virtual void BuildCashShop(const Kt::GUID& shop) = 0;

  // The store: under its lock it empties its goods and reads the kind, the
  // GUID and the goods list.
  virtual void ReadStore(Kt::Stream& packet) = 0;
  virtual int32_t GetStoreKind() = 0;
  virtual bool HasCoinGoods() = 0;
  virtual bool HasCpGoods() = 0;
  virtual int32_t GetTabGoodsCount(int32_t tab) = 0;

  virtual void ShowSystemInventory() = 0;
};
