/*
 * Reads search candidates from a packet, one by one or as a counted list that is taken whole or
 * not at all.
 */
#include "client/features/couple/SCoupleCandidate.h"

#include "base/text/Stream.h"

bool SCoupleCandidate::ReadFromPacket(Kt::Stream& kPacket) {
  // The order here is the packet's, not that of the members' declaration, and must not be
  // rearranged.
  const bool bRead = kPacket.Pop(kName) && kPacket.Pop(kCharGuid) && kPacket.Pop(kGuidA) && kPacket.Pop(iValue1) &&
                     kPacket.Pop(iMapNo) && kPacket.Pop(kInstanceGuid) && kPacket.Pop(usLevel) &&
                     kPacket.Pop(iValue2) && kPacket.Pop(byValue) && kPacket.Pop(kGuid1) && kPacket.Pop(kGuid2) &&
                     kPacket.Pop(usValue) && kPacket.Pop(kText) && kPacket.Pop(kTime) &&
                     kPacket.Pop(abyRaw, sizeof(abyRaw)) && kPacket.Pop(iValue3);
  return bRead;
}

bool SCoupleCandidate::ReadList(Kt::Stream& kPacket, std::vector<SCoupleCandidate>& kList) {
  kList.clear();
  uint32_t uiCount = 0;
  if (!kPacket.PopCount(uiCount, kCountedBytes, kMaxCount)) return false;
  kList.reserve(uiCount);
  for (uint32_t i = 0; i < uiCount; ++i) {
    kList.emplace_back();
    if (!kList.back().ReadFromPacket(kPacket)) {
      // Candidates already read are dropped too, so no caller sees a partial list.
      kList.clear();
      return false;
    }
  }
  return true;
}
