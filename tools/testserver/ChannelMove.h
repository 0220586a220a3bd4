#pragma once
// A player's move to another channel from the demo map, or back to the
// character selection. The request (3: u16 realm, u16 channel, u8 1 for a
// move, 0 for the selection, which names the channel the player is on)
// names an open channel of the server's realms; the server answers with the
// channel-change notice (116) carrying a fresh move key and closes the
// switch session a moment later, once the notice is out. The client comes
// back on a new log-in session with that key (117), which the road redeems
// here once for the character that moved, and is led to the character list
// again; an unknown or spent key is refused there. A request for a channel
// that is missing or closed is logged and left unanswered.
#include <cstdint>
#include <map>
#include <optional>

#include "base/text/GUID.h"
#include "rules/realm/QdRealmManager.h"
#include "tools/testserver/ServerLimits.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class ChannelMove {
 public:
  // The notice leaves before the session closes.
  static constexpr uint64_t kCloseAfterMs = 300;

  ChannelMove(const QdRealmManager& realms, RoadClock clock) : m_kRealms(realms), m_kClock(std::move(clock)) {}

  void Register(WorldPacketTable& table);
  // The character that moved with the key; the key is spent.
  std::optional<Kt::GUID> Redeem(const Kt::GUID& key);

 private:
  WorldAnswer OnMove(WorldStep& step, Kt::Stream& body);
  void OnTick(WorldStep& step);

  const QdRealmManager& m_kRealms;
  const RoadClock m_kClock;
  std::map<Kt::GUID, Kt::GUID> m_kKeys;      // move key -> character
  std::map<Kt::GUID, uint64_t> m_kClosing;  // session -> when its notice left
};

}  // namespace testserver
