#pragma once
// The battle square of the demo map, one channel of one ground. The channel
// list request (17628) tells the channel's state (17617) and lists it
// (17629). A join of that channel (17610) is answered (17611) and moves the
// player onto the square's own map (13010, then the map-entry notice 13011
// carrying the square's state: the ground and two teams, the player in blue
// against a made-up red player), whose battle then runs (12990). Once the
// client has the square's map (its map ready, 21262), the game's clock runs:
// in delayed sends follow one points update (17622) with the rosters of its
// scores (17607), the game's end with one reward (17614), the world state of
// a battle over and, a while after the result, the move back onto the demo
// map. A join while the player's game waits or runs is refused.
#include <cstdint>
#include <limits>
#include <map>
#include <utility>
#include <vector>

#include "base/text/GUID.h"
#include "tools/testserver/CharacterList.h"
#include "tools/testserver/DemoLevels.h"
#include "tools/testserver/DemoMonster.h"
#include "tools/testserver/ServerLimits.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class BattleSquare {
 public:
  static constexpr int32_t kChannel = 5;
  static constexpr uint32_t kGround = 5;
  static constexpr uint32_t kNameText = 901000;
  static constexpr int32_t kJoinable = 2;
  static constexpr uint32_t kMaxMembers = 10;
  // The reward of the winning team and the personal one.
  static constexpr int32_t kTeamReward = 30201;
  static constexpr int32_t kPersonalReward = 30202;
  static constexpr uint32_t kPointsAt = 1500;
  static constexpr uint32_t kGameEndAt = 6000;
  static constexpr uint32_t kMoveBackAt = 12000;
  static constexpr const char* kSquareMap = "w_demo_bs";
  static constexpr int32_t kRedPoints = 80;
  static constexpr int32_t kBluePoints = 100;

  // The player enters with the hit points of its level among the levels;
  // the demo map it comes back to holds the monster, when there is one; it
  // holds what it holds on both.
  BattleSquare(RoadClock clock, const std::vector<DemoLevel>& levels, const DemoMonster* monster,
               HoldingsLookup holdings)
      : m_kClock(std::move(clock)), m_kLevels(levels), m_pkMonster(monster), m_kHoldings(std::move(holdings)) {}

  void Register(WorldPacketTable& table);
  // The client applied a map: on the square its game's clock starts.
  void OnMapReady(WorldStep& step);

 private:
  // A packet of the game, the time after the map ready it goes.
  struct TimedPacket {
    Kt::Stream packet;
    uint32_t atMs;
  };

  WorldAnswer OnChannelList(WorldStep& step, Kt::Stream& body) const;
  WorldAnswer OnJoinChannel(WorldStep& step, Kt::Stream& body);
  // Sends the move onto the square and keeps the game's timed packets;
  // false when the unit factory makes no player units.
  bool SendGame(WorldStep& step, std::vector<TimedPacket>& timed) const;

  RoadClock m_kClock;
  const std::vector<DemoLevel>& m_kLevels;
  const DemoMonster* m_pkMonster;
  const HoldingsLookup m_kHoldings;
  std::map<Kt::GUID, uint64_t> m_kGameEnds;  // by session GUID, when its game ends
  // By session GUID: the timed packets of a game whose map is not ready yet.
  std::map<Kt::GUID, std::vector<TimedPacket>> m_kArriving;
};

}  // namespace testserver
