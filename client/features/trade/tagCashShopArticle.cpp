/*
 * Converts a buy option between its 28 catalogue bytes and named fields, one byte at a time, so
 * host byte order and struct padding play no part. FromBytes and ToBytes share the same offsets,
 * so a change to one needs the same change in the other or a round trip no longer gives the same
 * record.
 */
#include "client/features/trade/tagCashShopArticle.h"

namespace {

// Each byte is widened before its shift, since a plain uint8_t would promote to signed int and a
// top byte of 0x80 or more would reach the sign bit. Bytes 10 27 00 00 give 0x2710, or 10000. uiAt
// may be at most 24.
uint32_t U32At(const std::array<uint8_t, tagCashShopArticle::kBytes>& kBytes, size_t uiAt) {
  return static_cast<uint32_t>(kBytes[uiAt]) | static_cast<uint32_t>(kBytes[uiAt + 1]) << 8 |
         static_cast<uint32_t>(kBytes[uiAt + 2]) << 16 | static_cast<uint32_t>(kBytes[uiAt + 3]) << 24;
}

void PutU32(std::array<uint8_t, tagCashShopArticle::kBytes>& kBytes, size_t uiAt, uint32_t dwValue) {
  for (size_t i = 0; i < 4; ++i) kBytes[uiAt + i] = static_cast<uint8_t>(dwValue >> (8 * i));
}

}  // namespace

tagCashShopArticle tagCashShopArticle::FromBytes(const std::array<uint8_t, kBytes>& kBytes) {
  tagCashShopArticle kArticle;
  kArticle.iPeriod = static_cast<int32_t>(U32At(kBytes, 0));
  kArticle.dwBuyPrice = U32At(kBytes, 4);
  kArticle.dwBuySalePrice = U32At(kBytes, 8);
  kArticle.dwRenewPrice = U32At(kBytes, 12);
  kArticle.dwRenewSalePrice = U32At(kBytes, 16);
  kArticle.dwValue = U32At(kBytes, 20);
  kArticle.byBuySale = kBytes[24];
  kArticle.byRenewSale = kBytes[25];
  kArticle.byMileage = kBytes[26];
  kArticle.byTimeUnit = kBytes[27];
  return kArticle;
}

std::array<uint8_t, tagCashShopArticle::kBytes> tagCashShopArticle::ToBytes() const {
  // The array's size is the class constant; from here on the name kBytes means this local array.
  std::array<uint8_t, kBytes> kBytes{};
  PutU32(kBytes, 0, static_cast<uint32_t>(iPeriod));
  PutU32(kBytes, 4, dwBuyPrice);
  PutU32(kBytes, 8, dwBuySalePrice);
  PutU32(kBytes, 12, dwRenewPrice);
  PutU32(kBytes, 16, dwRenewSalePrice);
  PutU32(kBytes, 20, dwValue);
  kBytes[24] = byBuySale;
  kBytes[25] = byRenewSale;
  kBytes[26] = byMileage;
  kBytes[27] = byTimeUnit;
  return kBytes;
}
