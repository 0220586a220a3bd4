#pragma once
// The reset of an item's failed socket (17110): the NPC's GUID, the
// insurance item's position (empty when none is registered), the item's
// position and the socket's number (1 to 3). The demo's resets always
// succeed: the socket is no longer made, so it can be made again; the
// answer is 17111 code 0, then the item change that shows it. An empty
// place, or a socket that has not failed, is refused with a log line and
// its code; a number outside 1 to 3 closes the session. The demo's resets
// take no souls, money nor insurance on the server.
#include <cstdint>

#include "tools/testserver/PlayerBags.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class SocketReset {
 public:
  static constexpr int32_t kReset = 0;
  // 17111's refusals: nothing lies there, that socket has not failed.
  static constexpr int32_t kNoItem = static_cast<int32_t>(0x80004451);
  static constexpr int32_t kNotFailed = static_cast<int32_t>(0x80004453);

  static constexpr uint32_t kNotMade = 0;

  explicit SocketReset(PlayerBags& bags) : m_kBags(bags) {}

  void Register(WorldPacketTable& table);

 private:
  WorldAnswer OnReset(WorldStep& step, Kt::Stream& body);
  static void SendResult(WorldStep& step, int32_t code);

  PlayerBags& m_kBags;
};

}  // namespace testserver
