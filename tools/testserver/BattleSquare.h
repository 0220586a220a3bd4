#pragma once
// The battle square of the demo map, one channel of one ground. The channel
// list request (17628) tells the channel's state (17617) and lists it
// (17629). A join of that channel (17610) is answered (17611) and starts a
// short game on the demo map itself: the world state (12990) with the
// ground and two teams, the player in blue against a made-up red player;
// then, in delayed sends, one points update (17622), the game's end with
// one reward (17614) and the world state of a battle over. A join while the
// player's game runs is refused.
#include <cstdint>
#include <map>
#include <utility>

#include "base/text/GUID.h"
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
  static constexpr int32_t kRedPoints = 80;
  static constexpr int32_t kBluePoints = 100;

  explicit BattleSquare(RoadClock clock) : m_kClock(std::move(clock)) {}

  void Register(WorldPacketTable& table);

 private:
  WorldAnswer OnChannelList(WorldStep& step, Kt::Stream& body) const;
  WorldAnswer OnJoinChannel(WorldStep& step, Kt::Stream& body);
  void SendGame(WorldStep& step) const;

  RoadClock m_kClock;
  std::map<Kt::GUID, uint64_t> m_kGameEnds;  // by session GUID, when its game ends
};

}  // namespace testserver
