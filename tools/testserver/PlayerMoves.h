#pragma once
// The movement module of the demo map: what the player's client reports
// while it moves is read into log lines and not answered to it: the action
// requests (13110) that no other module takes, direction changes while
// moving (13116) and wall-stuck reports (13300). The other players standing
// on the map are told the player's moves: an action request of the
// player's own GUID as its action notice (13112, no results), where it
// starts kept as where the player stands; a direction change as the
// player's direction update (13117); a move to no place (a coordinate that
// is no number) is told to nobody. The log is what a test of the road
// reads. The first action request of a session, sent once the player stands
// on the map, starts the monster's scripted steps.
#include <set>
#include <string>

#include "base/text/GUID.h"
#include "tools/testserver/MapPlayers.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

struct DemoMonster;

class PlayerMoves {
 public:
  // The monster may be null: the map has none.
  PlayerMoves(const DemoMonster* monster, MapPlayers& players) : m_pkMonster(monster), m_kPlayers(players) {}

  void Register(WorldPacketTable& table);

 private:
  WorldAnswer OnActionRequest(WorldStep& step, Kt::Stream& body);
  WorldAnswer OnDirectionUpdate(WorldStep& step, Kt::Stream& body);
  WorldAnswer OnWallStuck(WorldStep& step, Kt::Stream& body);
  void StartMonster(WorldStep& step);
  void TellOthers(WorldStep& step, const Kt::Stream& notice) const;

  const DemoMonster* m_pkMonster;
  MapPlayers& m_kPlayers;
  std::set<Kt::GUID> m_kMonsterStarted;  // by session GUID
};

}  // namespace testserver
