/*
 * Converts a preview entry to and from its 16 bytes of custom data. FromBytes and ToBytes must
 * agree on the offsets: three 32-bit numbers, two single bytes, then a 16-bit period at 14.
 */
#include "client/features/trade/tagCashShopPreviewEntry.h"

namespace {

using Bytes = std::array<uint8_t, tagCashShopPreviewEntry::kBytes>;

uint32_t EntryU32At(const Bytes& kBytes, size_t uiAt) {
  return static_cast<uint32_t>(kBytes[uiAt]) | static_cast<uint32_t>(kBytes[uiAt + 1]) << 8 |
         static_cast<uint32_t>(kBytes[uiAt + 2]) << 16 | static_cast<uint32_t>(kBytes[uiAt + 3]) << 24;
}

// Signed fields arrive as their unsigned bits, so -1 is stored as FF FF FF FF and reads back as
// -1. uiAt may be at most 12.
void EntryPutU32(Bytes& kBytes, size_t uiAt, uint32_t dwValue) {
  for (size_t i = 0; i < 4; ++i) kBytes[uiAt + i] = static_cast<uint8_t>(dwValue >> (8 * i));
}

}  // namespace

tagCashShopPreviewEntry tagCashShopPreviewEntry::FromBytes(const Bytes& kBytes) {
  tagCashShopPreviewEntry kEntry;
  kEntry.iItemNo = static_cast<int32_t>(EntryU32At(kBytes, 0));
  kEntry.iGoodsNo = static_cast<int32_t>(EntryU32At(kBytes, 4));
  kEntry.iEquipPos = static_cast<int32_t>(EntryU32At(kBytes, 8));
  kEntry.byCostume = kBytes[12];
  kEntry.byTimeUnit = kBytes[13];
  // Low byte first: 2C 01 gives 0x012C, or 300.
  kEntry.wPeriod = static_cast<uint16_t>(kBytes[14] | kBytes[15] << 8);
  return kEntry;
}

Bytes tagCashShopPreviewEntry::ToBytes() const {
  Bytes kBytes{};
  EntryPutU32(kBytes, 0, static_cast<uint32_t>(iItemNo));
  EntryPutU32(kBytes, 4, static_cast<uint32_t>(iGoodsNo));
  EntryPutU32(kBytes, 8, static_cast<uint32_t>(iEquipPos));
  kBytes[12] = byCostume;
  kBytes[13] = byTimeUnit;
  // The cast keeps the low byte alone: 300 leaves 2C here and 01 in the next byte.
  kBytes[14] = static_cast<uint8_t>(wPeriod);
  kBytes[15] = static_cast<uint8_t>(wPeriod >> 8);
  return kBytes;
}
