#pragma once
// The guild of the demo map (50101 in, 50102 out): the guild of the demo
// characters of one guild name, led by its first character. The player's
// own guild is answered with its short record, information, members,
// applicants and inventory gold; another guild is refused, its short record
// not found. A member leaves it (7), its leader expels a member (13) or
// ends the guild (14): each is answered as the guild's server tells the
// player, and lasts for the session (the guild's data asked for later
// follows it); the accounts do not change. Nothing is kept after a player
// leaves the map.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "tools/testserver/DemoAccounts.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class DemoGuild {
 public:
  // The results the client shows: an exit of the player, of another
  // member; the right refused, the player expelling itself.
  static constexpr uint8_t kDone = 1;
  static constexpr uint8_t kOwnExit = 1;
  static constexpr uint8_t kMemberExit = 3;
  static constexpr uint8_t kNoRight = 8;
  static constexpr uint8_t kNotYourself = 10;

  explicit DemoGuild(const std::vector<DemoAccount>& accounts) : m_kAccounts(accounts) {}
  void Register(WorldPacketTable& table);

 private:
  // What the session's requests changed of its guild.
  struct Changes {
    std::set<Kt::GUID> out;  // characters who left or were expelled
    bool ended = false;
  };

  WorldAnswer OnGuild(WorldStep& step, Kt::Stream& body);
  WorldAnswer OnLeave(WorldStep& step, Kt::Stream& body);
  WorldAnswer OnKick(WorldStep& step, Kt::Stream& body);
  WorldAnswer OnDestroy(WorldStep& step, Kt::Stream& body);
  void Answer(WorldStep& step, uint8_t command) const;
  // The characters of the player's guild as the session left it, its
  // leader first; none once the player is out of it.
  std::vector<const DemoCharacter*> Members(const WorldStep& step) const;
  // The guild's leader, whatever the session changed; null without one.
  const DemoCharacter* Leader(const Kt::GUID& guild) const;
  static void Exit(WorldStep& step, uint8_t command, uint8_t result, const Kt::GUID& character,
                   const std::wstring* name);

  const std::vector<DemoAccount>& m_kAccounts;
  std::map<Kt::GUID, Changes> m_kChanges;  // by session GUID
};

}  // namespace testserver
