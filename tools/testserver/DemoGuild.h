#pragma once
// The guild of the demo map (50101 in, 50102 out): the guild of the demo
// characters of one guild name, led by its first character. The player's
// own guild is answered with its short record, information, members,
// applicants and inventory gold; another guild is refused, its short record
// not found. A member leaves it (7), its leader expels a member (13) or
// ends the guild (14): each is answered as the guild's server tells the
// player, and lasts for the session (the guild's data asked for later
// follows it); the accounts do not change. A member's invitation of a
// player on the map who is in no guild, by GUID (4) or by name (5),
// reaches that player's client (4, result 0: the inviter's name and GUID,
// the guild's name); anybody else is refused to the inviter (4: nobody of
// that name on the map 2, the inviter in no guild 12, the invited in a
// guild 13). The invited player's answer (6: the inviter, 1 or 0) of yes
// joins the guild for the session: the joiner is told it (6, result 1, its
// GUID and the guild's short record) and the members on the map the new
// member (6, result 3, its member record); a no tells the inviter (6,
// result 2). Nothing is kept after a player leaves the map.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "tools/testserver/DemoAccounts.h"
#include "tools/testserver/MapPlayers.h"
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
  // The results of an invitation: asked, nobody of that name on the map,
  // the inviter in no guild, the invited in one; declined; another member.
  static constexpr uint8_t kInvited = 0;
  static constexpr uint8_t kNobodyThere = 2;
  static constexpr uint8_t kNotAMember = 12;
  static constexpr uint8_t kInAGuild = 13;
  static constexpr uint8_t kDeclined = 2;
  static constexpr uint8_t kNewMember = 3;

  DemoGuild(const std::vector<DemoAccount>& accounts, const MapPlayers& players)
      : m_kAccounts(accounts), m_kPlayers(players) {}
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
  WorldAnswer OnInvite(WorldStep& step, Kt::Stream& body, uint8_t command);
  WorldAnswer OnInviteAnswer(WorldStep& step, Kt::Stream& body);
  void Join(WorldStep& step, const Kt::GUID& guild);
  // The guild the session's player is in as the session left it; null
  // for none.
  Kt::GUID GuildOf(const Kt::GUID& session, const DemoCharacter& character) const;
  Kt::GUID GuildOf(const WorldStep& step) const { return GuildOf(step.key.SessionGuid, step.character); }
  void Answer(WorldStep& step, uint8_t command) const;
  // The characters of the player's guild as the session left it, its
  // leader first; none once the player is out of it.
  std::vector<const DemoCharacter*> Members(const WorldStep& step) const;
  // The guild's leader, whatever the session changed; null without one.
  const DemoCharacter* Leader(const Kt::GUID& guild) const;
  static void Exit(WorldStep& step, uint8_t command, uint8_t result, const Kt::GUID& character,
                   const std::wstring* name);

  // An invitation waiting for its answer.
  struct Invitation {
    Kt::GUID inviter;
    Kt::GUID inviterSession;
    Kt::GUID guild;
  };

  const std::vector<DemoAccount>& m_kAccounts;
  const MapPlayers& m_kPlayers;
  std::map<Kt::GUID, Changes> m_kChanges;  // by session GUID
  std::map<Kt::GUID, Invitation> m_kInvitations;  // by the invited session
  std::map<Kt::GUID, Kt::GUID> m_kJoined;  // by the joined session: the guild
};

}  // namespace testserver
