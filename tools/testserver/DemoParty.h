#pragma once
// The party of the demo map. A party request (15027) makes a party of the
// player alone, its master, told whole (15006); an invitation (15001) of a
// character of an account nobody plays (accounts.xml) joins that character
// at once (15005) and reports its state (15019); an invitation of anybody
// else, or without a party, is refused (15003), as is a second party
// (15028); leaving (15007) ends the party (15015). A party's information
// asked for by its GUID (15029), as the client does for a name line's party
// balloon, is told (15030); nothing answers an unknown party. Each request is logged
// (its body as every body the road reads). Nothing is kept after a player
// leaves the map.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "tools/testserver/DemoAccounts.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class DemoParty {
 public:
  // The party's result codes the client shows.
  static constexpr uint32_t kJoined = 1;
  static constexpr uint32_t kNobodyToInvite = 0;
  static constexpr uint32_t kAlreadyInParty = 24;
  // The member state the invited character reports: its hit points.
  static constexpr uint8_t kHitPointsFlag = 0x04;
  static constexpr uint16_t kInvitedHitPoints = 7500;

  // The characters of the accounts nobody plays are the ones to invite.
  explicit DemoParty(const std::vector<DemoAccount>& accounts);
  void Register(WorldPacketTable& table);

 private:
  struct Party {
    Kt::GUID guid;
    Kt::GUID master;
    std::wstring name;
    std::vector<uint8_t> option;  // as the request carried it
    std::vector<Kt::GUID> invited;
  };

  WorldAnswer OnCreate(WorldStep& step, Kt::Stream& body);
  WorldAnswer OnJoin(WorldStep& step, Kt::Stream& body);
  WorldAnswer OnLeave(WorldStep& step, Kt::Stream& body);
  WorldAnswer OnInfo(WorldStep& step, Kt::Stream& body);
  const DemoCharacter* FindInvitable(const std::wstring& name, const Kt::GUID& guid) const;
  static void Refuse(WorldStep& step, uint16_t type, uint32_t result, const std::string& why);

  std::vector<DemoCharacter> m_kInvitable;
  std::map<Kt::GUID, Party> m_kParties;  // by session GUID
};

}  // namespace testserver
