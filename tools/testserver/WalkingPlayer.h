#pragma once
// The second player of the demo map: a character of another demo account
// that walks its loop of walker.xml beside each player on the map. Once the
// player stands there it is added (the add-unit notice 60 with its player
// record in the public form, on its place), then each step of its loop tells the client what
// it does: a walk its running action (13112) and its direction update
// (13117, facing and moving its way), a stop its standing action and a
// direction update that stops it, from where the walk ended at the demo's
// running speed; the lines of its loop it says once each, in turn, at least
// 30 s apart (the received chat line 50004, said to all, white): a line
// whose turn has not come, or comes too soon, waits for the loop's next
// round. Each session sees a walker of its own, from its start, on the
// demo map only: a move to another map (or anew onto the demo map, whose
// world the client builds again) takes the walker out of the client's
// world, and its loop waits; once the client has applied the demo map
// again it is added again where its loop stood and walks on. An account
// without characters, or the player's own character, walks not.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/text/GUID.h"
#include "base/util/POINT3.h"
#include "tools/testserver/DemoAccounts.h"
#include "tools/testserver/DemoLevels.h"
#include "tools/testserver/DemoWalker.h"
#include "tools/testserver/ServerLimits.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class WalkingPlayer {
 public:
  // Without a character nobody walks; each session's log tells so. The
  // character has the hit points of its level among the levels.
  WalkingPlayer(DemoWalker walker, std::optional<DemoCharacter> character, const std::vector<DemoLevel>& levels,
                RoadClock clock)
      : m_kWalker(std::move(walker)),
        m_kCharacter(std::move(character)),
        m_kLevels(levels),
        m_kClock(std::move(clock)) {}

  void Register(WorldPacketTable& table);
  // The session's client is sent to the world (13010).
  void MovedTo(const Kt::GUID& session, const std::string& world);
  // The session's client has applied the map it was sent to.
  void OnMapReady(WorldStep& step);

 private:
  struct Walk {
    bool added = false;
    size_t step = 0;
    uint64_t stepEndMs = 0;
    POINT3 place;  // where the current step started
    uint32_t instance = 0;
    uint8_t facing = 2;  // the way it last walked
    size_t linesSaid = 0;
    uint64_t lastSaidMs = 0;
    bool away = false;       // out of the client's world since a map move
    bool toDemoMap = false;  // that move's world is the demo map
  };

  void OnTick(WorldStep& step);
  // Adds the walker and starts its loop; false when it cannot be.
  bool Add(WorldStep& step, Walk& walk);
  // The client is told of the walker on the place; false when the unit
  // factory makes no players.
  bool SendAdded(WorldStep& step, const POINT3& place, const char* again);
  void StartStep(WorldStep& step, Walk& walk);
  // The line of the loop's step, when its turn has come.
  void SayInTurn(WorldStep& step, Walk& walk);

  const DemoWalker m_kWalker;
  const std::optional<DemoCharacter> m_kCharacter;
  const std::vector<DemoLevel>& m_kLevels;
  const RoadClock m_kClock;
  std::map<Kt::GUID, Walk> m_kWalks;  // by session GUID
};

}  // namespace testserver
