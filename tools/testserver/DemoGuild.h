#pragma once
// The guilds of the demo map (50101 in, 50102 out): each the guild of the
// demo characters of one guild name, led by its first character. The
// player's own guild is answered with its short record, information,
// members (those on the map online, on its ground and channel), applicants
// and inventory gold; another guild is refused, its short record not found.
// A member leaves it (7), its leader expels a member (13) or ends the guild
// (14): the one who acts is answered as the guild's server tells it, and
// every other member on the map is told (a member's exit with its name, the
// expelled its own exit, each member the end of the guild as its own exit).
// A member's invitation of a player on the map who is in no guild, by GUID
// (4) or by name (5), reaches that player's client (4, result 0: the
// inviter's name and GUID, the guild's name); anybody else is refused to
// the inviter (4: nobody of that name on the map 2, the inviter in no guild
// 12, the invited in a guild 13). The invited player's answer (6: the
// inviter, 1 or 0) of yes joins the guild: the joiner is told it (6, result
// 1, its GUID and the guild's short record) and every other member on the
// map the new member (6, result 3, its member record); a no tells the
// inviter (6, result 2). A member's list follows who comes onto the map and
// leaves it (2, result 18, the member's record online or offline). What
// the requests change is kept while the server runs, from one session to
// the next, as a game server keeps its guilds; the accounts file does not
// change.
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
  // The member list's answer that changes some members only.
  static constexpr uint8_t kListUpdate = 18;

  DemoGuild(const std::vector<DemoAccount>& accounts, const MapPlayers& players)
      : m_kAccounts(accounts), m_kPlayers(players) {}
  void Register(WorldPacketTable& table);
  // The character as it enters the map, its record naming the guild it is
  // in now (none once it left, the one it joined).
  DemoCharacter Entering(const DemoCharacter& character) const;

 private:
  // An invitation waiting for its answer.
  struct Invitation {
    Kt::GUID inviter;
    Kt::GUID inviterSession;
    Kt::GUID guild;
  };

  WorldAnswer OnGuild(WorldStep& step, Kt::Stream& body);
  WorldAnswer OnLeave(WorldStep& step, Kt::Stream& body);
  WorldAnswer OnKick(WorldStep& step, Kt::Stream& body);
  WorldAnswer OnDestroy(WorldStep& step, Kt::Stream& body);
  WorldAnswer OnInvite(WorldStep& step, Kt::Stream& body, uint8_t command);
  WorldAnswer OnInviteAnswer(WorldStep& step, Kt::Stream& body);
  void Join(WorldStep& step, const Kt::GUID& guild);
  // Tells the session's client who of the members it lists came onto the
  // map or left it since it was last told.
  void OnTick(WorldStep& step);
  // The guild the character is in now; null for none.
  Kt::GUID GuildOf(const DemoCharacter& character) const;
  void Answer(WorldStep& step, uint8_t command);
  // The characters of the guild now, its leader first; none for the null
  // GUID or a guild that ended.
  std::vector<const DemoCharacter*> Members(const Kt::GUID& guild) const;
  // The guild's leader, its first character; null without one.
  const DemoCharacter* Leader(const Kt::GUID& guild) const;
  // The players on the map in the guild but the step's own; what went to
  // whom, for the log.
  std::vector<const MapPlayer*> OthersOnTheMap(const WorldStep& step, const Kt::GUID& guild) const;
  bool Online(const DemoCharacter& character) const { return m_kPlayers.OfCharacter(character.guid) != nullptr; }
  // The character is out of its guild, whichever way it came in.
  void TakeOut(const Kt::GUID& character);
  static void Exit(WorldStep& step, uint8_t command, uint8_t result, const Kt::GUID& character,
                   const std::wstring* name);
  static std::string SessionNames(const std::vector<const MapPlayer*>& players);

  const std::vector<DemoAccount>& m_kAccounts;
  const MapPlayers& m_kPlayers;
  std::set<Kt::GUID> m_kOut;     // characters out of their account's guild
  std::set<Kt::GUID> m_kEnded;   // guilds their leader ended
  std::map<Kt::GUID, Kt::GUID> m_kJoined;  // by character: the guild it joined on the map
  std::map<Kt::GUID, Invitation> m_kInvitations;  // by the invited session
  // By session: the members its client lists, each with whether it was
  // told online.
  std::map<Kt::GUID, std::map<Kt::GUID, bool>> m_kListed;
};

}  // namespace testserver
