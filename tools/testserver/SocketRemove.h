#pragma once
// The removal of the card in an item's socket (17112): the NPC's GUID, the
// insurance item's position (empty when none is registered), the item's
// position and the socket's number (1 to 3). The demo's removals always
// succeed: the socket stays open and empty, the answer is 17113 code 0,
// then the item change that shows it. An empty place, or a socket without
// a card, is refused with a log line and its code; a number outside 1 to
// 3 closes the session. The demo's removals take no souls, money nor
// insurance on the server.
#include <cstdint>

#include "tools/testserver/PlayerBags.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class SocketRemove {
 public:
  static constexpr int32_t kRemoved = 0;
  // 17113's refusals: nothing lies there, no card in that socket.
  static constexpr int32_t kNoItem = static_cast<int32_t>(0x80004451);
  static constexpr int32_t kNoCard = static_cast<int32_t>(0x80004453);


  explicit SocketRemove(PlayerBags& bags) : m_kBags(bags) {}

  void Register(WorldPacketTable& table);

 private:
  WorldAnswer OnRemove(WorldStep& step, Kt::Stream& body);
  static void SendResult(WorldStep& step, int32_t code);

  PlayerBags& m_kBags;
};

}  // namespace testserver
