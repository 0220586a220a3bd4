#pragma once
// The players on the demo map, one for each session from its character's
// entry until the session leaves, so that what one player sends another (a
// letter, a gift, an invitation, a line) finds its receiver's session. A
// player counts as standing there once its client has applied the map
// entry (its first map ready): only then is it shown to the others, where
// it last stood (the map's spawn point until it moves).
#include <map>
#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "base/util/POINT3.h"
#include "net/core/SESSION_KEY.h"
#include "tools/testserver/DemoAccounts.h"
#include "tools/testserver/WorldStep.h"

namespace testserver {

struct MapPlayer {
  Tesk::SESSION_KEY key;
  std::string sessionName;
  DemoCharacter character;
  bool standing = false;  // its map entry is applied
  POINT3 place;           // where the client puts its centre
};

class MapPlayers {
 public:
  void Enter(const Tesk::SESSION_KEY& key, const std::string& sessionName, const DemoCharacter& character);
  // The session's client has applied its map entry.
  void Stand(const Kt::GUID& session);
  void MoveTo(const Kt::GUID& session, const POINT3& place);
  void Leave(const Kt::GUID& session);

  // Null when nobody on the map has the name (whatever its case) or the
  // character.
  const MapPlayer* Named(const std::wstring& name) const;
  const MapPlayer* OfCharacter(const Kt::GUID& character) const;
  const MapPlayer* OfSession(const Kt::GUID& session) const;
  // Whose holdings (bags, money) the session's requests reach: the
  // character it plays on the map, kept from one of its sessions to the
  // next; the session itself when it plays none (a module's own test).
  Kt::GUID HolderOf(const Kt::GUID& session) const;
  // Every player on the map, in no order that means anything.
  std::vector<const MapPlayer*> All() const;
  // The players standing on the map but the session's.
  std::vector<const MapPlayer*> OthersStanding(const Kt::GUID& session) const;

  // The step of the player's session for what the step's packet brings
  // it: its answers go out with the step's, its log lines under its name.
  static WorldStep StepOf(const MapPlayer& player, const WorldStep& from);

 private:
  std::map<Kt::GUID, MapPlayer> m_kPlayers;  // by session GUID
};

}  // namespace testserver
