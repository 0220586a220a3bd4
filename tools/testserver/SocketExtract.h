#pragma once
// The extraction of the card in an item's socket (17114): the NPC's GUID,
// the item's position, the socket's number (1 to 3) and how many
// extraction materials the player registered (0 or more). The demo's
// extractions always succeed: the socket stays open and empty, and the
// answer is 17115 code 0 with the definition string of the card item's
// name (0 for a card the table dump does not know), then the item change
// that shows the socket. An empty place, or a socket without a card, is
// refused with a log line and its code; a number outside 1 to 3 or a
// negative count closes the session. The demo's extractions give no item
// and take no materials on the server.
#include <cstdint>

#include "tools/testserver/DemoSocketCards.h"
#include "tools/testserver/PlayerBags.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class SocketExtract {
 public:
  static constexpr int32_t kExtracted = 0;
  // 17115's refusals: nothing lies there, no card in that socket.
  static constexpr int32_t kNoItem = static_cast<int32_t>(0x80004451);
  static constexpr int32_t kNoCard = static_cast<int32_t>(0x80004453);

  SocketExtract(PlayerBags& bags, const DemoSocketCards& cards) : m_kBags(bags), m_kCards(cards) {}

  void Register(WorldPacketTable& table);

 private:
  WorldAnswer OnExtract(WorldStep& step, Kt::Stream& body);
  static void SendRefusal(WorldStep& step, int32_t code);

  PlayerBags& m_kBags;
  const DemoSocketCards& m_kCards;
};

}  // namespace testserver
