#pragma once
// Friends on the demo map. A friend added by name (50006, command 2) who is
// a character of another demo account is told back as a new friend (50007,
// command 1): the map's second player online on the demo map, whose loop she
// walks beside every player, anyone else offline; a name of nobody, or the
// player's own, is refused with a log line. Nothing is kept.
#include <cstdint>
#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "tools/testserver/DemoAccounts.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class Community {
 public:
  static constexpr uint8_t kOnline = 1;
  static constexpr uint8_t kOffline = 7;
  static constexpr uint32_t kDemoMapNo = 1;  // tables/map.txt

  explicit Community(const std::vector<DemoAccount>& accounts) : m_kAccounts(accounts) {}
  void Register(WorldPacketTable& table);
  // The character that walks the demo map beside each player.
  void SetWalker(const Kt::GUID& walker) { m_kWalker = walker; }

 private:
  WorldAnswer OnFriend(WorldStep& step, Kt::Stream& body);
  void AddFriend(WorldStep& step, const std::wstring& name) const;
  const DemoCharacter* FindCharacter(const std::wstring& name) const;

  const std::vector<DemoAccount>& m_kAccounts;
  Kt::GUID m_kWalker;
};

}  // namespace testserver
