#pragma once
// The hits of the player's projectiles: the client reports each hit (80:
// the projectile's key, how long it had flown, the units it hit, each with
// its collision shape) and is answered with the targets' results (81: the
// key, the results, the time flown). The fight strikes each target as it
// strikes a blow, its range aside: the projectile's flight has covered it.
// A report for another caster, or naming no skill of the fight, is refused
// with its reason and unanswered; a target the fight refuses (not the
// monster, dead, sooner than the skill's cool time) gets no result, and a
// report without results is not answered. The answer goes before the
// hit's consequences (the kill, the effect).
#include <cstdint>

#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class PlayerFight;

class ProjectileHits {
 public:
  static constexpr uint16_t kHitReport = 80;
  static constexpr uint16_t kHitAnswer = 81;
  // The count of a report is one byte; more than this many targets in one
  // hit is no projectile of the demo.
  static constexpr uint8_t kMaxTargets = 16;

  explicit ProjectileHits(PlayerFight& fight) : m_kFight(fight) {}

  void Register(WorldPacketTable& table);

 private:
  WorldAnswer OnReport(WorldStep& step, Kt::Stream& body);

  PlayerFight& m_kFight;
};

}  // namespace testserver
