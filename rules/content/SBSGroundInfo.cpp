#include "rules/content/SBSGroundInfo.h"

#include <utility>

#include "base/text/Stream.h"

bool SBSGroundInfo::ReadHeader(Kt::Stream& packet) {
  if (packet.RemainSize() < kHeaderSize) {
    packet.ReadFailed(true);
    return false;
  }
  return packet.Pop(uiGroundNo) && packet.Pop(byFlag) && packet.Pop(uiNameTextNo) && packet.Pop(uiMinLevel) &&
         packet.Pop(uiMaxLevel) && packet.Pop(uiMaxMembers) && packet.Pop(uiValue1) && packet.Pop(kTime) &&
         packet.Pop(i64Value1) && packet.Pop(uiValue2) && packet.Pop(i64Value2) && packet.Pop(auiValues);
}

bool SBSGroundInfo::ReadFromPacket(Kt::Stream& packet) {
  SBSGroundInfo kRead;
  if (!kRead.ReadHeader(packet)) return false;
  uint32_t uiCount = 0;
  if (!packet.PopCount(uiCount, sizeof(uint32_t) + sizeof(KeyedRecord))) return false;
  for (uint32_t i = 0; i < uiCount; ++i) {
    uint32_t uiKey = 0;
    KeyedRecord kRecord{};
    if (!packet.Pop(uiKey) || !packet.Pop(kRecord)) return false;
    kRead.kKeyed[uiKey] = kRecord;
  }
  for (std::vector<SBSRewardTier>& kTiers : kRead.akTiers) {
    if (!packet.Pop(kTiers)) return false;
  }
  *this = std::move(kRead);
  return true;
}
