#pragma once
// The market window's side of the market: the one handler of the market's
// answers, and the requests the window sends.
#include <cstdint>

namespace Kt {
class GUID;
class Stream;
}

class lwMarket {
 public:
  static constexpr uint16_t kMarketEntered = 16159;

  // Every answer but the entry is dropped unread while the market window
  // or one of its pages is missing.
  static void RecvMarketPacket(uint16_t wType, Kt::Stream& kPacket);

  // A purchase of count pieces of a shop's article (16114).
  static void SendBuyRequest(const Kt::GUID& kShopGuid, const Kt::GUID& kArticleGuid, int32_t iCount);
  // The stored search condition again, as it was last sent.
  static void SendSearchRequest();
  static void RequestMyShopInfo();
  static void RequestShopList();
  // The registration window's price edits get the three coins; a missing
  // edit ends the filling.
  static void ShowMinimumCost(int64_t i64Gold, int64_t i64Silver, int64_t i64Copper);
  // Clears the market's own state when the market is entered.
  static void ClearOpenMarket();

 private:
  static void OnMarketEntered();
  static void OnBuyResult(Kt::Stream& kPacket);
  static void OnShopInfoChange(Kt::Stream& kPacket);
};
