#pragma once
// Friends on the demo map. A friend added by name (50006, command 2) who is
// a character of another demo account is told back as a new friend (50007,
// command 1): the map's second player online on the demo map, whose loop she
// walks beside every player, anyone else offline. A character another
// session plays on the map is asked instead: the asker is told the friend
// online and waiting for the answer (the accepter flag), the asked player's
// client the asker online as asking (the requester flag), which it answers
// with the asker's entry: accepted (command 5), each is told the other a
// friend (command 1, no flag) and the asker the acceptance (command 5, the
// name); rejected (command 6), the asker is told the rejection (command 6,
// the GUID and name) and the asked the entry gone (command 8). A name of
// nobody, or the player's own, is refused with a log line, as is an answer
// no request waits for. Nothing is kept when a session leaves.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "tools/testserver/DemoAccounts.h"
#include "tools/testserver/MapPlayers.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class Community {
 public:
  static constexpr uint8_t kOnline = 1;
  static constexpr uint8_t kOffline = 7;
  static constexpr uint32_t kDemoMapNo = 1;  // tables/map.txt
  // A friend entry's flags: asked and waiting for the answer; asking.
  static constexpr uint8_t kAccepter = 0x10;
  static constexpr uint8_t kRequester = 0x20;

  Community(const std::vector<DemoAccount>& accounts, const MapPlayers& players)
      : m_kAccounts(accounts), m_kPlayers(players) {}
  void Register(WorldPacketTable& table);
  // The character that walks the demo map beside each player.
  void SetWalker(const Kt::GUID& walker) { m_kWalker = walker; }

 private:
  WorldAnswer OnFriend(WorldStep& step, Kt::Stream& body);
  void AddFriend(WorldStep& step, const std::wstring& name);
  void Ask(WorldStep& step, const MapPlayer& asked);
  void Answer(WorldStep& step, uint8_t command, const Kt::GUID& asker);

  const std::vector<DemoAccount>& m_kAccounts;
  const MapPlayers& m_kPlayers;
  Kt::GUID m_kWalker;
  // By the asked session: the askers' characters and their sessions.
  std::map<Kt::GUID, std::map<Kt::GUID, Kt::GUID>> m_kRequests;
};

}  // namespace testserver
