#pragma once
// The item windows: the cash shop's mode, the enchant window and the system
// inventory window.
#include <cstdint>

class IItemWindowPort {
 public:
  virtual ~IItemWindowPort() = default;

  virtual int32_t GetShopMode() = 0;

  virtual bool IsEnchantOpen() = 0;
  virtual void EnchantOnSuccess() = 0;
  virtual void EnchantOnFail() = 0;
  virtual void EnchantApplyResult(uint32_t kind, uint32_t value) = 0;

  virtual void ShowSystemInventory() = 0;
};
