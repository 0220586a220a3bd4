#pragma once
// One buy option of a goods: 28 byte-packed bytes in the catalogue, keyed
// by its time unit and period count.
#include <array>
#include <cstddef>
#include <cstdint>

struct tagCashShopArticle {
  static constexpr std::size_t kBytes = 28;

  // Little-endian fields in their order; nothing else is read.
  static tagCashShopArticle FromBytes(const std::array<uint8_t, kBytes>& kBytes);
  std::array<uint8_t, kBytes> ToBytes() const;

  uint32_t BuyPrice() const { return byBuySale != 0 ? dwBuySalePrice : dwBuyPrice; }
  uint32_t RenewPrice() const { return byRenewSale != 0 ? dwRenewSalePrice : dwRenewPrice; }
  // A renew price, or a renew sale with its own price.
  bool HasRenewPrice() const { return dwRenewPrice != 0 || (byRenewSale != 0 && dwRenewSalePrice != 0); }

  int32_t iPeriod = 0;  // 0: unlimited
  uint32_t dwBuyPrice = 0;
  uint32_t dwBuySalePrice = 0;
  uint32_t dwRenewPrice = 0;
  uint32_t dwRenewSalePrice = 0;
  uint32_t dwValue = 0;
  uint8_t byBuySale = 0;
  uint8_t byRenewSale = 0;
  uint8_t byMileage = 0;  // paid with mileage
  uint8_t byTimeUnit = 0;
};
