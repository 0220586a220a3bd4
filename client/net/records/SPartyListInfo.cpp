/*
 * Reads party entries singly or as lists by key, checking each count against the bytes left before
 * it sizes anything.
 */
#include "client/net/records/SPartyListInfo.h"

#include "base/text/Stream.h"

bool SPartyListInfo::ReadFromPacket(Kt::Stream& stream) {
  return stream.Pop(kPartyGuid) && stream.Pop(kSecondGuid) && stream.Pop(kLeaderName) && stream.Pop(dwClass) &&
         stream.Pop(dwLevel) && stream.Pop(dwValue) && stream.Pop(kTitle) && stream.Pop(kSecondText) &&
         stream.Pop(byFirst) && stream.Pop(bySecond) && stream.Pop(dwOption) && stream.Pop(byThird) &&
         stream.Pop(adwValues);
}

bool ReadPartyListMap(Kt::Stream& stream, CONT_PARTY_LIST_MAP& out) {
  uint32_t count = 0;
  // An entry takes at least 6 bytes, a 2-byte key and a 4-byte count, so 60 bytes allow at most
  // 10.
  if (!stream.PopCount(count, sizeof(uint16_t) + sizeof(uint32_t))) return false;
  for (uint32_t i = 0; i < count; ++i) {
    uint16_t key = 0;
    uint32_t size = 0;
    if (!stream.Pop(key) || !stream.PopCount(size, SPartyListInfo::kMinWireSize)) return false;
    // A repeated key reuses its list, which is resized and read over.
    std::vector<SPartyListInfo>& list = out[key];
    list.resize(size);
    for (SPartyListInfo& info : list) {
      if (!info.ReadFromPacket(stream)) return false;
    }
  }
  return true;
}
