#pragma once
// The memory transfer card: memorizing the player's place (17101, an
// empty wide string) keeps it under a GUID of its own, the one place a
// player holds, and tells the client the place (17102 success, then an
// item change of a named entry: the GUID, no name, the map's number and
// the place); the transfer (17103: the card's position, the server time,
// the place's GUID) uses the card up and is answered with success
// (17104). The server does not move the player. A transfer without a
// card at its place, or towards a place the player did not memorize, is
// refused with a log line and the failure's code; a memorize request
// whose text is not empty, or a body of another size, closes the session.
#include <cstdint>
#include <map>

#include "base/text/GUID.h"
#include "base/util/POINT3.h"
#include "tools/testserver/MapPlayers.h"
#include "tools/testserver/PlayerBags.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class ItemMemoryCard {
 public:
  static constexpr int32_t kDone = 0;
  // The refusals: no card, no such memorized place.
  static constexpr int32_t kNoCard = static_cast<int32_t>(0x800043F8);
  static constexpr int32_t kNoPlace = static_cast<int32_t>(0x800043F9);
  // The item-change kind of a named entry, and the demo map's number.
  static constexpr int32_t kNamedEntryChange = 46;
  static constexpr uint32_t kDemoMapNo = 1;  // tables/map.txt

  ItemMemoryCard(PlayerBags& bags, const MapPlayers& players) : m_kBags(bags), m_kPlayers(players) {}

  void Register(WorldPacketTable& table);

 private:
  struct Place {
    Kt::GUID guid;
    POINT3 place;
  };

  WorldAnswer OnMemorize(WorldStep& step, Kt::Stream& body);
  WorldAnswer OnTransfer(WorldStep& step, Kt::Stream& body);
  static void SendResult(WorldStep& step, uint16_t type, int32_t code);

  PlayerBags& m_kBags;
  const MapPlayers& m_kPlayers;
  std::map<Kt::GUID, Place> m_kPlaces;  // by session GUID
};

}  // namespace testserver
