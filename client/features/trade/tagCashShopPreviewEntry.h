#pragma once
// One piece on the cash shop's preview character, as the preview icons keep
// it: 16 byte-packed bytes of custom data. Goods of the shop leave the time
// unit and period 0, the gacha's items the goods number.
#include <array>
#include <cstddef>
#include <cstdint>

struct tagCashShopPreviewEntry {
  static constexpr std::size_t kBytes = 16;

  // Little-endian fields in their order.
  static tagCashShopPreviewEntry FromBytes(const std::array<uint8_t, kBytes>& kBytes);
  std::array<uint8_t, kBytes> ToBytes() const;

  int32_t iItemNo = 0;
  int32_t iGoodsNo = 0;
  int32_t iEquipPos = 0;
  uint8_t byCostume = 0;
  uint8_t byTimeUnit = 0;
  uint16_t wPeriod = 0;
};
