/*
 * Reads a ground definition strictly in wire order. ReadFromPacket empties the definition, has
 * ReadHeader take the fixed fields, then fills the keyed table and the reward tables.
 */
#include "rules/content/SBSGroundInfo.h"

#include <algorithm>
#include <iterator>

#include "base/text/Stream.h"

bool SBSGroundInfo::ReadHeader(Kt::Stream& packet) {
  // Every field is popped; one that does not read keeps its value.
  const bool abRead[] = {packet.Pop(uiGroundNo), packet.Pop(byFlag),    packet.Pop(uiNameTextNo), packet.Pop(uiMinLevel),
                         packet.Pop(uiMaxLevel), packet.Pop(uiMaxMembers), packet.Pop(uiValue1),  packet.Pop(kTime),
                         packet.Pop(i64Value1),  packet.Pop(uiValue2),  packet.Pop(i64Value2),    packet.Pop(auiValues)};
  return std::all_of(std::begin(abRead), std::end(abRead), [](bool bRead) { return bRead; });
}

bool SBSGroundInfo::ReadFromPacket(Kt::Stream& packet) {
  Reset();
  const bool bHeader = ReadHeader(packet);
  uint32_t uiCount = 0;
  // An entry is a 4-byte key and a 20-byte record, so the count is checked against 24 bytes each.
  if (!packet.PopCount(uiCount, sizeof(uint32_t) + sizeof(KeyedRecord))) return false;
  for (uint32_t i = 0; i < uiCount; ++i) {
    uint32_t uiKey = 0;
    KeyedRecord kRecord{};
    packet.Pop(uiKey);
    packet.Pop(kRecord);
    // When a key comes twice, the later record replaces the earlier one.
    kKeyed[uiKey] = kRecord;
  }
  for (std::vector<SBSRewardTier>& kTiers : akTiers) {
    if (!packet.Pop(kTiers)) return false;
  }
  return bHeader;
}
