/*
 * Turns a catalogue record into a goods: plain values are copied, the description is cleaned, and
 * the packed pairs and keyed blocks are unpacked into kItems and kArticles.
 */
#include "client/features/trade/tagCashShopGoods.h"

#include <algorithm>

#include "rules/tables/CashShopRecords.h"

namespace {

// Assembled unsigned and cast at the end, so a negative count survives. uiAt + 3 must lie inside
// the key.
int32_t I32At(const SCashShopBlockMap::Key& kKey, size_t uiAt) {
  return static_cast<int32_t>(static_cast<uint32_t>(kKey[uiAt]) | static_cast<uint32_t>(kKey[uiAt + 1]) << 8 |
                              static_cast<uint32_t>(kKey[uiAt + 2]) << 16 |
                              static_cast<uint32_t>(kKey[uiAt + 3]) << 24);
}

}  // namespace

tagCashShopGoods tagCashShopGoods::FromRecord(const SCashShopRecord2& kRecord) {
  tagCashShopGoods kGoods;
  kGoods.iGoodsNo = kRecord.iValue1;
  kGoods.iCategoryNo = kRecord.iValue2;
  kGoods.abyLayout[0] = kRecord.byValue1;
  kGoods.abyLayout[1] = kRecord.byValue2;
  kGoods.abyLayout[2] = kRecord.byValue3;
  kGoods.kIconPath = kRecord.kText1;
  kGoods.kName = kRecord.kText2;
  kGoods.kDescription = kRecord.kText3;
  // std::remove only moves the kept characters forward; erase then cuts off the leftover tail.
  kGoods.kDescription.erase(std::remove(kGoods.kDescription.begin(), kGoods.kDescription.end(), L'\r'),
                            kGoods.kDescription.end());
  kGoods.byExclusion = kRecord.byValue4;
  kGoods.byKind = kRecord.byValue5;
  kGoods.dwSaleStart = kRecord.dwValue1;
  kGoods.dwSaleEnd = kRecord.dwValue2;
  kGoods.iMileagePercent = kRecord.iValue3;
  kGoods.byMark = kRecord.byValue6;
  kGoods.wOrder = kRecord.wValue;
  // The low 32 bits are the item number and the high 32 the count: 0x0000000300000065 gives item
  // 101, count 3.
  for (const uint64_t uiPair : kRecord.kValues) {
    kGoods.kItems.emplace_back(static_cast<int32_t>(uiPair & 0xFFFFFFFFu), static_cast<int32_t>(uiPair >> 32));
  }
  // Key byte 0 is the time unit and bytes 1 to 4 the period count, so 01 1E 00 00 00 becomes (1,
  // 30).
  for (const auto& [kKey, kBlock] : kRecord.kBlocks.kBlocks) {
    kGoods.kArticles.emplace(ArticleKey{kKey[0], I32At(kKey, 1)}, tagCashShopArticle::FromBytes(kBlock));
  }
  return kGoods;
}
