#pragma once
// The shop-information reply. The first two 64-bit values travel with it
// unread by the client.
#include <cstdint>
#include <vector>

#include "client/features/trade/tagMarketArticle.h"
#include "client/features/trade/tagMarketShopHeader.h"

struct tagMarketShopInfo {
  enum EShopState : int32_t { NO_SHOP = 0, OPEN = 1, SUSPENDED = 2 };

  uint8_t byResult = 0;
  // Name, second text, owner, grade, points and the two times.
  tagMarketShopHeader kHeader;
  int64_t ai64Unused[2] = {};
  int32_t iShopState = NO_SHOP;
  std::vector<tagMarketArticle> kArticles;

  // Only the result when it is not 0; false when the record did not read whole.
  bool ReadFromPacket(Kt::Stream& kPacket);
};
