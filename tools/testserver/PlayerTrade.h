#pragma once
// A person-to-person trade between two players on the demo map. An ask
// (13210) naming a player on the map, whatever its case, opens the trade
// for both (13211 to each: the trade's GUID, the partner's GUID). Each half
// (13214) checked against its owner's bag and purse is told to both (13215:
// the half as sent); a change of a half that is not its owner's ready press
// withdraws the confirmations and the other half's ready mark. The
// confirmation (13216) of a ready half is told to both (13217); once both
// halves are confirmed they change hands (12348 and 12441 to each: the
// items into the first free slots of the other items, the coins) and the
// trade ends done (13218 result 4 to both). A half no longer held, or no
// room for the other's items, ends it failed for both (13218: 10, or 8 for
// no room, with the player who cannot). A partner who leaves the map ends
// the trade failed for the other at the server's next timer round. A
// player who gives the trade up (13212) ends it quietly for himself (13218
// 9) and cancelled for the partner (13218 6, naming him). An ask
// while trading, or of a player who trades, is refused as the partner
// busy (13215 result 5). Asks of anybody else, and the requests of a
// session that trades with no player, are the walker's (DemoTrade).
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "rules/items/QdItemChangeEvent.h"
#include "tools/testserver/DemoTrade.h"
#include "tools/testserver/MapPlayers.h"
#include "tools/testserver/PlayerBags.h"
#include "tools/testserver/PlayerPurse.h"
#include "tools/testserver/TradeHalf.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class PlayerTrade {
 public:
  PlayerTrade(const MapPlayers& players, const DemoTrade& walkerTrade, PlayerBags& bags, PlayerPurse& purse)
      : m_kPlayers(players), m_kWalkerTrade(walkerTrade), m_kBags(bags), m_kPurse(purse) {}
  void Register(WorldPacketTable& table);

 private:
  // One player's side of a trade.
  struct Side {
    Kt::GUID trade;
    Kt::GUID partnerSession;
    Kt::GUID partner;  // the partner's character
    std::vector<TradeOffer> offers;
    int64_t coins = 0;
    bool ready = false;
    bool confirmed = false;
  };

  WorldAnswer OnAsk(WorldStep& step, Kt::Stream& body);
  WorldAnswer OnHalf(WorldStep& step, Kt::Stream& body);
  WorldAnswer OnConfirm(WorldStep& step, Kt::Stream& body);
  WorldAnswer OnGiveUp(WorldStep& step, Kt::Stream& body);
  void OnTick(WorldStep& step);
  bool Trading(const Kt::GUID& session) const;
  // Why the side's half cannot go to the partner now; empty when it can,
  // with the result of the trade's end.
  std::string Failure(const WorldStep& owner, const Side& side, const Side& other, int32_t& result) const;
  void Exchange(WorldStep& step, WorldStep& partner);
  // Moves the side's half out of its owner's bag and purse into the
  // other's; what went, for the log.
  std::string Give(WorldStep& from, WorldStep& to, const Side& side, std::vector<QdItemChangeEvent>& fromEvents,
                   std::vector<QdItemChangeEvent>& toEvents);
  static void End(WorldStep& step, int32_t result, const Kt::GUID& named);

  const MapPlayers& m_kPlayers;
  const DemoTrade& m_kWalkerTrade;
  PlayerBags& m_kBags;
  PlayerPurse& m_kPurse;
  std::map<Kt::GUID, Side> m_kSides;  // by session GUID
};

}  // namespace testserver
