#pragma once
// A person-to-person trade with the walker of the demo map. The player asks
// her by name (13210); she takes it up: the trade is told open (13211: the
// trade's GUID, hers), and her half follows at once (13215: two meadow
// herbs and 150 copper, ready). Each change of the player's half (13214) is
// checked against the bag and the purse and told back as the player's half
// (13215), her half after it again, ready once more; a trade the session has not open is refused as the partner is
// busy. Once the player's half is ready, the confirmation (13216) is told
// for both (13217), the halves change hands (12348, 12441) and the trade
// ends done (13218); a half no longer held, or no room for hers, ends it
// failed (13218). The player may give the trade up (13212): it ends
// failed, quietly (13218), and the window closes. Nothing is kept when the
// session leaves.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/SItemPos.h"
#include "tools/testserver/DemoAccounts.h"
#include "tools/testserver/PlayerBags.h"
#include "tools/testserver/PlayerPurse.h"
#include "tools/testserver/TradeHalf.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class DemoTrade {
 public:
  // The results of the trade notices: done, the partner busy, the trade
  // cancelled (by the partner), failed.
  static constexpr int32_t kDone = kTradeHalfTold;
  static constexpr int32_t kPartnerBusy = 5;
  static constexpr int32_t kCancelled = 6;
  static constexpr int32_t kFailed = 9;
  // The results of a trade's end that did not go through: the player
  // cannot carry her half, the trade failed.
  static constexpr int32_t kCannotCarry = 8;
  static constexpr int32_t kEndFailed = 10;
  // The walker's half: her herbs and coins.
  static constexpr int32_t kOfferedItem = 30801;
  static constexpr uint16_t kOfferedCount = 2;
  static constexpr int64_t kOfferedCoins = 150;
  // Her herbs' GUID, the same in every session.
  static constexpr const char* kOfferedGuid = "7EADE000-0000-4000-8000-000000000001";

  // Without a walker every request is refused as the partner is busy.
  DemoTrade(std::optional<DemoCharacter> partner, PlayerBags& bags, PlayerPurse& purse);
  void Register(WorldPacketTable& table);
  // The session has a trade with the walker open.
  bool Trading(const Kt::GUID& session) const { return m_kTrades.count(session) != 0; }

 private:
  struct Trade {
    Kt::GUID guid;
    std::vector<TradeOffer> offers;
    int64_t coins = 0;
    bool ready = false;
  };

  WorldAnswer OnAsk(WorldStep& step, Kt::Stream& body);
  WorldAnswer OnHalf(WorldStep& step, Kt::Stream& body);
  WorldAnswer OnConfirm(WorldStep& step, Kt::Stream& body);
  WorldAnswer OnGiveUp(WorldStep& step, Kt::Stream& body);
  bool HasRoom(const WorldStep& step, const Trade& trade) const;
  void Exchange(WorldStep& step, const Trade& trade);
  void SendPartnersHalf(WorldStep& step, const Kt::GUID& trade) const;
  static void SendRefusal(WorldStep& step, int32_t result);

  const std::optional<DemoCharacter> m_kPartner;
  const QdBase_Item m_kOffered;
  PlayerBags& m_kBags;
  PlayerPurse& m_kPurse;
  std::map<Kt::GUID, Trade> m_kTrades;  // by session GUID
};

}  // namespace testserver
