#pragma once
// The fight's tests: a player on the demo map with the slime, on a clock the
// test moves, the levels of kDemoLevelsXml on the map.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tools/testserver/tests/RoadTestSupport.h"

namespace roadtest {

constexpr uint32_t kStrikeCoolTimeMs = 600;

// A player on the demo map with the slime, on a clock the test moves.
class FightTest : public testing::Test {
 protected:
  // The slime of the monster file and the accounts; the demo's unless given.
  // The map's further files join its levels.
  explicit FightTest(const char* monsterXml = kDemoMonsterXml, const char* accountsXml = kDemoAccountsXml,
                     MapFiles further = {})
      : m_kServer{accountsXml, kDemoRealmsXml, monsterXml, testserver::ServerLimits(),
                  [now = m_kNow] { return now->load(); }, WithLevels(std::move(further))} {}

  void SetUp() override {
    ASSERT_TRUE(m_kServer.Started());
    Bytes entry;
    ASSERT_TRUE(WalkToDemoMap(m_kClient, m_kServer.LoginAddress(), m_kServer.SwitchAddress(), m_kSession, m_kPlayer, entry));
    // The slime's record closes the units, before the notice's tail.
    const size_t monsterAt =
        entry.size() - RoadFixture("map_loaded_tail.hex").size() - RoadFixture("monster_record.hex").size();
    m_kMonster = Slice(entry, monsterAt + 4, 16);
    ASSERT_EQ(m_kMonster.size(), 16u);
    ASSERT_TRUE(m_kServer.Logged(" 21262: map ready"));
  }

  // A request of the skill from the start with the targets as given, as the
  // strike fixture has it otherwise.
  Bytes Request(const Bytes& guid, uint32_t skill, const std::vector<Bytes>& targets,
                const float (&start)[3] = {-150.0f, 200.0f, 1.0f}) const {
    Bytes rest = RoadFixture("action_request_strike_head.hex");
    std::memcpy(&rest[5], start, sizeof(start));
    std::memcpy(&rest[23], &skill, sizeof(skill));
    rest.back() = static_cast<uint8_t>(targets.size());
    for (const Bytes& target : targets) rest = Join(Join(rest, target), {0x00});
    return Join(Join(Bytes{0x36, 0x33}, guid), Join(rest, {0x00}));
  }
  Bytes Strike() const { return Request(GuidBytes(m_kPlayer), 101000101, {m_kMonster}); }
  // A strike from 70 away: within its range of 80, out of the bite's 60.
  Bytes StrikeOutOfReach() const {
    return Request(GuidBytes(m_kPlayer), 101000101, {m_kMonster}, {-170.0f, 200.0f, 1.0f});
  }
  // The session's next packet of the type, passing over the map's others.
  bool NextOfType(uint16_t type, Bytes& body) { return m_kClient.NextOfType(m_kSession, type, body); }
  void At(uint64_t ms) { m_kNow->store(ms); }
  // Moves the clock on, as the body's lying time before its removal.
  void Pass(uint64_t ms) { At(m_kNow->load() + ms); }
  // Waits until the server has read everything sent before: a direction
  // update behind it is logged once they are.
  void Settle() {
    Bytes update = {0x3c, 0x33, 0x22, 0x78, 0, 0, 0, 0, 0, 0, 0, 0};
    update.resize(update.size() + 12, 0);  // at the origin
    ASSERT_TRUE(m_kClient.Send(m_kSession, update));
    ASSERT_TRUE(m_kServer.Logged(" 13116: direction 34 at ", ++m_iSettled));
  }

  static MapFiles WithLevels(MapFiles files) {
    files.emplace_back("levels.xml", kDemoLevelsXml);
    return files;
  }

  // Strikes the slime from out of its reach until it dies (at most 25
  // strikes), from the time on; the time after the last strike's cool time.
  uint64_t KillTheSlime(uint64_t now);

  std::shared_ptr<std::atomic<uint64_t>> m_kNow = std::make_shared<std::atomic<uint64_t>>(1000);
  RoadServer m_kServer;
  RoadClient m_kClient;
  Tesk::SESSION_KEY m_kSession;
  Kt::GUID m_kPlayer;
  Bytes m_kMonster;
  size_t m_iSettled = 0;
};

// Where the picked-up item's GUID and creation date lie in the events of
// the pick-up's item change.
constexpr size_t kGainedGuidAt = 48;
constexpr size_t kGainedDateAt = 71;

// Copies count bytes of from, at fromAt, over to at at.
void CopyInto(Bytes& to, size_t at, const Bytes& from, size_t fromAt, size_t count);

}  // namespace roadtest
