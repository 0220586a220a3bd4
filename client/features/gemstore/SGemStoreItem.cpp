/*
 * Reads the gem or event store's products from a packet, each with its CP cost and jewels, and on
 * a short packet keeps those read whole before it.
 */
#include "client/features/gemstore/SGemStoreItem.h"

#include "base/text/Stream.h"

namespace {

constexpr uint32_t kGemMaxCount = 0x7fffffff;
// An item number and a CP cost; an item number and an amount.
constexpr uint64_t kLeastGemProductBytes = 8;
constexpr uint64_t kLeastJewelBytes = 6;

}  // namespace

bool SGemStoreItem::ReadMap(Kt::Stream& kPacket, std::map<int32_t, SGemStoreItem>& kOut) {
  uint32_t uiCount = 0;
  if (!kPacket.PopCount(uiCount, kLeastGemProductBytes, kGemMaxCount)) return false;
  for (uint32_t i = 0; i < uiCount; ++i) {
    int32_t iItemNo = 0;
    SGemStoreItem kItem;
    uint32_t uiJewels = 0;
    if (!kPacket.Pop(iItemNo) || !kPacket.Pop(kItem.iCP) || !kPacket.PopCount(uiJewels, kLeastJewelBytes, kGemMaxCount)) {
      return false;
    }
    for (uint32_t j = 0; j < uiJewels; ++j) {
      int32_t iJewel = 0;
      int16_t sAmount = 0;
      if (!kPacket.Pop(iJewel) || !kPacket.Pop(sAmount)) return false;
      // A jewel listed twice in one product keeps its first amount; the second is read and
      // dropped.
      kItem.kJewels.emplace(iJewel, sAmount);
    }
    kOut.emplace(iItemNo, std::move(kItem));
  }
  return true;
}
