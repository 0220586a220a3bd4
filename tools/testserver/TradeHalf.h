#pragma once
// One half of a person-to-person trade as it travels: the item request
// (13214) a player sends of its half, read strictly, and the item notice
// (13215) that tells a half; and the check of a half against what its
// owner holds.
#include <cstdint>
#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/SItemPos.h"
#include "tools/testserver/PlayerBags.h"
#include "tools/testserver/PlayerPurse.h"

namespace testserver {

// The result of a half told: accepted.
constexpr int32_t kTradeHalfTold = 4;
// The most items a half holds.
constexpr uint32_t kMostTradeItems = 10;

struct TradeOffer {
  SItemPos pos;
  QdBase_Item item;
};

struct TradeHalf {
  Kt::GUID trade;
  Kt::GUID sender;
  std::vector<TradeOffer> offers;
  int64_t coins = 0;
  bool ready = false;
  bool fromReadyButton = false;
};

// False when the body does not hold one half and end there: eleven items,
// negative coins, a flag past 1.
bool ReadTradeHalf(Kt::Stream& body, TradeHalf& half);
// 13215: accepted, the half, ready or not.
Kt::Stream MakeTradeHalfNotice(const Kt::GUID& trade, const Kt::GUID& sender, const std::vector<TradeOffer>& offers,
                               int64_t coins, bool ready);
// Why the session's player cannot give the half: an item not held at its
// place (number and count), one place twice, more coins than held; empty
// when it can.
std::string TradeHalfRefusal(const PlayerBags& bags, const PlayerPurse& purse, const Kt::GUID& session,
                             const std::vector<TradeOffer>& offers, int64_t coins);
// "item 30801 x2", for the log.
std::string TradeItemText(const QdBase_Item& item);

}  // namespace testserver
