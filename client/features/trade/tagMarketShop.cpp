/*
 * Reads a shop's fields and defines the order in which shops are sorted.
 */
#include "client/features/trade/tagMarketShop.h"

#include "base/text/Stream.h"

bool tagMarketShop::ReadFromPacket(Kt::Stream& kPacket) {
  return kPacket.Pop(kShopName) && kPacket.Pop(kSecondText) && kPacket.Pop(kOwnerGuid) && kPacket.Pop(iGrade) &&
         kPacket.Pop(iPoints) && kPacket.Pop(dwSequence);
}

// Grade 3 comes before grade 2; at equal grade 500 points come before 400, then sequence 7 before
// 9.
bool tagMarketShop::operator<(const tagMarketShop& kOther) const {
  if (iGrade != kOther.iGrade) return iGrade > kOther.iGrade;
  if (iPoints != kOther.iPoints) return iPoints > kOther.iPoints;
  return dwSequence < kOther.dwSequence;
}
