#pragma once
// The creation of an item's next socket (17106): the NPC's GUID, the item's
// position, the probability item's position (empty when none is
// registered) and the socket's number (1 to 3). The demo's creations
// always succeed: the socket opens empty, the answer is 17107 code 0 with
// its created flag, then the item change that shows the open socket. An
// empty place, or a socket other than the item's next one, is refused with
// a log line and its code; a number outside 1 to 3 closes the session.
// The demo's creations take no souls nor money on the server.
#include <cstdint>

#include "tools/testserver/PlayerBags.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class SocketCreate {
 public:
  static constexpr int32_t kCreated = 0;
  // 17107's refusals: nothing lies there, not the next socket.
  static constexpr int32_t kNoItem = static_cast<int32_t>(0x80004451);
  static constexpr int32_t kNotNextSocket = static_cast<int32_t>(0x80004453);
  static constexpr uint32_t kOpen = 1;

  explicit SocketCreate(PlayerBags& bags) : m_kBags(bags) {}

  void Register(WorldPacketTable& table);

 private:
  WorldAnswer OnCreate(WorldStep& step, Kt::Stream& body);
  static void SendResult(WorldStep& step, int32_t code);

  PlayerBags& m_kBags;
};

}  // namespace testserver
