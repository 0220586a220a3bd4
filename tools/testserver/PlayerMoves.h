#pragma once
// The movement module of the demo map: what the player's client reports
// while it moves is read into log lines, not answered (the map has nobody
// else to tell): the action requests (13110) that no other module takes,
// direction changes while moving (13116) and wall-stuck reports (13300).
// The log is what a test of the road reads. The first action request of a
// session, sent once the player stands on the map, starts the monster's
// scripted steps.
#include <set>
#include <string>

#include "base/text/GUID.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

struct DemoMonster;

class PlayerMoves {
 public:
  // The monster may be null: the map has none.
  explicit PlayerMoves(const DemoMonster* monster) : m_pkMonster(monster) {}

  void Register(WorldPacketTable& table);

 private:
  WorldAnswer OnActionRequest(WorldStep& step, Kt::Stream& body);
  WorldAnswer OnDirectionUpdate(WorldStep& step, Kt::Stream& body);
  WorldAnswer OnWallStuck(WorldStep& step, Kt::Stream& body);
  void StartMonster(WorldStep& step);

  const DemoMonster* m_pkMonster;
  std::set<Kt::GUID> m_kMonsterStarted;  // by session GUID
};

}  // namespace testserver
