/*
 * Reads match search results, singly or as a counted list, and hands them over only when complete.
 */
#include "client/features/community/SMatchUserInfo.h"

#include "rules/items/SCharacterCard.h"

bool SMatchUserInfo::ReadFromPacket(Kt::Stream& kStream) {
  SMatchUserInfo kRead;
  if (!kStream.Pop(kRead.kCharGuid) || !kStream.Pop(kRead.kName, SCharacterCard::kMaxNameLength) ||
      !kStream.Pop(kRead.bySex) || !kStream.Pop(kRead.byAge) || !kStream.Pop(kRead.iMatchValue)) {
    return false;
  }
  *this = kRead;
  return true;
}

bool SMatchUserInfo::ReadList(Kt::Stream& kStream, std::vector<SMatchUserInfo>& kOut) {
  uint32_t count = 0;
  // The count is checked before it sizes the vector: 10 entries need at least 260 bytes in the
  // stream.
  if (!kStream.PopCount(count, MIN_WIRE_SIZE)) return false;
  std::vector<SMatchUserInfo> kRead(count);
  for (SMatchUserInfo& kEntry : kRead) {
    if (!kEntry.ReadFromPacket(kStream)) return false;
  }
  kOut.swap(kRead);
  return true;
}
