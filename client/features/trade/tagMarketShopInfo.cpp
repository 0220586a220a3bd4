/*
 * Reads a shop-information reply, whose body follows only a zero result.
 */
#include "client/features/trade/tagMarketShopInfo.h"

#include "base/text/Stream.h"

bool tagMarketShopInfo::ReadFromPacket(Kt::Stream& kPacket) {
  if (!kPacket.Pop(byResult)) return false;
  // True here means the reply was read, not that it describes a shop; check byResult before using
  // the header.
  if (byResult != 0) return true;
  // Points come after the times and there is no sequence number, so tagMarketShop::ReadFromPacket
  // does not fit.
  return kPacket.Pop(kHeader.kShopName) && kPacket.Pop(kHeader.kSecondText) && kPacket.Pop(kHeader.kOwnerGuid) &&
         kPacket.Pop(kHeader.iGrade) && kPacket.Pop(ai64Unused[0]) && kPacket.Pop(ai64Unused[1]) &&
         kPacket.Pop(kHeader.i64OpenTime) && kPacket.Pop(kHeader.i64GradeTime) && kPacket.Pop(kHeader.iPoints) &&
         kPacket.Pop(iShopState) && tagMarketArticle::ReadList(kPacket, kArticles);
}
