/*
 * Reads one article or a counted list of them, giving up at the first record that does not read.
 */
#include "client/features/trade/tagMarketArticle.h"

#include "base/text/Stream.h"

bool tagMarketArticle::ReadFromPacket(Kt::Stream& kPacket) {
  // No article sells for less than nothing: a negative price is malformed.
  if (!kPacket.Pop(kItemGuid) || !kPacket.Pop(byMoneyType) || !kPacket.Pop(i64Price) || i64Price < 0 ||
      !kPacket.Pop(kText)) {
    return false;
  }
  for (int32_t& iValue : aiValues) {
    if (!kPacket.Pop(iValue)) return false;
  }
  return kPacket.Pop(i64Value) && kItem.ReadFromPacket(kPacket);
}

bool tagMarketArticle::ReadList(Kt::Stream& kPacket, std::vector<tagMarketArticle>& kList) {
  uint32_t dwCount = 0;
  // The count is checked against the smallest possible article before the loop trusts it.
  if (!kPacket.PopCount(dwCount, kMinSize)) return false;
  for (uint32_t i = 0; i < dwCount; ++i) {
    tagMarketArticle kArticle;
    if (!kArticle.ReadFromPacket(kPacket)) return false;
    // Appended only once read whole, so a failure leaves just complete articles in kList.
    kList.push_back(std::move(kArticle));
  }
  return true;
}
