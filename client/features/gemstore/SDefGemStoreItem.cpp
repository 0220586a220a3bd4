/*
 * Reads the def-store product list from a packet into a map and stops at the first value that will
 * not pop, leaving the products read so far in the map.
 */
#include "client/features/gemstore/SDefGemStoreItem.h"

#include "base/text/Stream.h"

namespace {

constexpr uint32_t kMaxCount = 0x7fffffff;
// The key, the value and the cost count.
constexpr uint64_t kLeastProductBytes = 28;

}  // namespace

bool SDefGemStoreItem::ReadMap(Kt::Stream& kPacket, std::map<SDefGemStoreKey, SDefGemStoreItem>& kOut) {
  uint32_t uiCount = 0;
  if (!kPacket.PopCount(uiCount, kLeastProductBytes, kMaxCount)) return false;
  for (uint32_t i = 0; i < uiCount; ++i) {
    SDefGemStoreKey kKey;
    SDefGemStoreItem kItem;
    uint32_t uiCosts = 0;
    if (!kPacket.Pop(kKey.iItemNo) || !kPacket.Pop(kKey.iStoreType) || !kPacket.Pop(kKey.iOrderIndex) ||
        !kPacket.Pop(kItem.iStoreType) || !kPacket.Pop(kItem.iOrderIndex) || !kPacket.Pop(kItem.iCount) ||
        !kPacket.PopCount(uiCosts, sizeof(SJewelCost), kMaxCount)) {
      return false;
    }
    kItem.kCosts.resize(uiCosts);
    // SJewelCost is packed to its 6 wire bytes, so all costs are copied as one block.
    if (uiCosts != 0 && !kPacket.Pop(kItem.kCosts.data(), uiCosts * sizeof(SJewelCost))) return false;
    kOut.emplace(kKey, std::move(kItem));
  }
  return true;
}
