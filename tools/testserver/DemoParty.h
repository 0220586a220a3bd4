#pragma once
// The party of the demo map. A party request (15027) makes a party of the
// player alone, its master, told whole (15006); an invitation (15001) of a
// character of an account nobody plays (accounts.xml) joins that character
// at once (15005) and reports its state (15019). An invitation of another
// player on the map reaches that player's client (15002: the inviter, the
// party, its name, the inviter's level and class) and the inviter is told
// it went (15003 result 14 with the invited character); the invited
// player's answer (15004) of yes joins it: it is told the party whole
// (15006) and every member the new one (15005); a no tells the inviter so
// (15003 result 13). An invitation of anybody else, or without a party, is
// refused (15003), as is one of a member (24) and a second party (15028).
// Leaving (15007) ends the party (15015) for all when the master leaves, and
// takes a member out (15012 to each of them) when a member does; a master or
// member who leaves the map leaves the party so, at the server's next
// timer round. A party's information asked for by its GUID (15029), as the
// client does for a name line's party balloon, is told (15030); nothing
// answers an unknown party. Each request is logged (its body as every body
// the road reads). Nothing is kept after a player leaves the map.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "tools/testserver/DemoAccounts.h"
#include "tools/testserver/MapPlayers.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class DemoParty {
 public:
  // The party's result codes the client shows.
  static constexpr uint32_t kJoined = 1;
  static constexpr uint32_t kNobodyToInvite = 0;
  static constexpr uint32_t kDeclined = 13;
  static constexpr uint32_t kInvitationSent = 14;
  static constexpr uint32_t kAlreadyInParty = 24;
  // The member state the invited character reports: its hit points.
  static constexpr uint8_t kHitPointsFlag = 0x04;
  static constexpr uint16_t kInvitedHitPoints = 7500;

  // The characters of the accounts nobody plays are the ones to invite
  // without asking; the players on the map are asked.
  DemoParty(const std::vector<DemoAccount>& accounts, const MapPlayers& players);
  void Register(WorldPacketTable& table);

 private:
  struct Party {
    Kt::GUID guid;
    Kt::GUID master;
    std::wstring name;
    std::vector<uint8_t> option;  // as the request carried it
    std::vector<DemoCharacter> members;  // besides the master, in joining order
    std::map<Kt::GUID, Kt::GUID> playing;  // the members played on the map: character to session
  };
  // A party by its GUID and its master's session: one an invitation waits
  // for the answer to, or one a played member is in.
  struct Invitation {
    Kt::GUID party;
    Kt::GUID masterSession;
  };

  WorldAnswer OnCreate(WorldStep& step, Kt::Stream& body);
  WorldAnswer OnJoin(WorldStep& step, Kt::Stream& body);
  WorldAnswer OnAnswer(WorldStep& step, Kt::Stream& body);
  WorldAnswer OnLeave(WorldStep& step, Kt::Stream& body);
  WorldAnswer OnInfo(WorldStep& step, Kt::Stream& body);
  void OnTick(WorldStep& step);
  const DemoCharacter* FindInvitable(const std::wstring& name, const Kt::GUID& guid) const;
  void JoinAtOnce(WorldStep& step, Party& party, const DemoCharacter& invited);
  void Ask(WorldStep& step, const Party& party, const MapPlayer& invited);
  void Join(WorldStep& step, Party& party, const Kt::GUID& masterSession);
  // The master's session of the party the session masters or is a member
  // of; null when it is in none.
  const Kt::GUID* PartyOf(const Kt::GUID& session) const;
  // The sessions of the party's master and of its played members but one.
  std::vector<const MapPlayer*> Others(const Kt::GUID& masterSession, const Party& party,
                                       const Kt::GUID& but) const;
  void TakeOut(WorldStep& step, const Kt::GUID& masterSession, Party& party, const Kt::GUID& character);
  void End(WorldStep& step, const Kt::GUID& masterSession);
  static void Refuse(WorldStep& step, uint16_t type, uint32_t result, const std::string& why);

  const MapPlayers& m_kPlayers;
  std::vector<DemoCharacter> m_kInvitable;
  std::map<Kt::GUID, Party> m_kParties;           // by the master's session GUID
  std::map<Kt::GUID, Invitation> m_kMembership;   // a played member's session: its party
  std::map<Kt::GUID, Invitation> m_kInvitations;  // by the invited session
};

}  // namespace testserver
