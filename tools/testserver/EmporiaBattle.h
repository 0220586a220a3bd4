#pragma once
// The demo's emporia battle over the Reed Keep. The guild's join request
// (30812) for the Reed Keep starts a short battle on the demo map itself:
// the player's guild attacks, a made-up guild with one made-up member
// defends one core. At once the battle is prepared (30503), then in delayed
// sends come the count-down (30504), the start (30505), one kill by the
// player (30570), the player's fall (12419, no hit points left) and his
// rebirth three seconds later (65, full hit points), the end won by the attack (30506), the guild's emporia
// record with no battle left (50102, command 29) and the result read
// (30507), after which the client leaves through the map move request. A
// join without a guild, of another emporia or while the player's battle
// runs is refused with a log line. A join of join value 1 asks for the
// protect-the-dragon variant of the same battle (content kind 512): its
// start carries the dragon's progress maximum instead of the attack bars'
// and the balance notice, the core standing in area 1 is the dragon.
#include <cstdint>
#include <map>
#include <utility>

#include <vector>

#include "base/text/GUID.h"
#include "tools/testserver/DemoLevels.h"
#include "tools/testserver/ServerLimits.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class EmporiaBattle {
 public:
  static constexpr uint8_t kJoinable = 1;
  static constexpr uint8_t kNoBattle = 0;
  static constexpr uint16_t kContentKind = 256;
  static constexpr uint16_t kDragonKind = 512;
  static constexpr uint8_t kDragonJoinValue = 1;
  static constexpr uint16_t kDragonMaxPoint = 600;
  static constexpr uint32_t kCountDownAt = 1000;
  static constexpr uint32_t kCountDownMs = 3000;
  static constexpr uint32_t kStartAt = kCountDownAt + kCountDownMs;
  static constexpr uint32_t kBattleMs = 60000;
  static constexpr uint32_t kKillAt = 5500;
  // Long enough after the kill for the Tab board to be looked at while the
  // player stands, and after the rebirth for an area to be chosen.
  static constexpr uint32_t kFallAt = 16000;
  static constexpr uint32_t kRebirthAt = kFallAt + 3000;
  static constexpr uint32_t kEndAt = 25000;
  static constexpr uint32_t kLeaveAt = 29000;
  static constexpr uint16_t kMaxAttackPoint = 100;
  static constexpr uint32_t kKillPoint = 20;

  // The player is reborn with the hit points of its level among the levels.
  EmporiaBattle(RoadClock clock, const std::vector<DemoLevel>& levels) : m_kClock(std::move(clock)), m_kLevels(levels) {}

  void Register(WorldPacketTable& table);
  // The guild's 27-byte emporia record: the Reed Keep, no join value, the
  // state (1: its battle may be joined), no battle time.
  static void WriteGuildRecord(Kt::Stream& packet, uint8_t state);

 private:
  WorldAnswer OnJoin(WorldStep& step, Kt::Stream& body);
  void SendBattle(WorldStep& step, uint16_t kind) const;

  RoadClock m_kClock;
  const std::vector<DemoLevel>& m_kLevels;
  std::map<Kt::GUID, uint64_t> m_kBattleEnds;  // by session GUID, when its battle is left
};

}  // namespace testserver
