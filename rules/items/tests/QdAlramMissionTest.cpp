/*
 * Follows a timed mission from its start to its verdict and across the wire. A mission begins from
 * a definition and a time in milliseconds, collects counts per target, and is judged by Update
 * once its time has run out. A mission read from a packet is in a different state: it keeps the
 * sender's values and is not judged. The helpers turn a mission into bytes and bytes into a
 * stream.
 */
#include "rules/items/QdAlramMission.h"

#include <gtest/gtest.h>

#include "rules/items/SAlramMissionDef.h"
#include "testing/Fixture.h"

namespace {

SAlramMissionDef AlramMissionDef() {
  SAlramMissionDef def;
  def.iMissionNo = 12345;
  def.iTimeLimit = 60;
  // Each target is a count and a flag. The first must reach 10; the flagged second one must stay
  // below 3.
  def.kTargets = {{10, 0}, {3, 1}};
  return def;
}

vtest::Bytes AlramWritten(const QdAlramMission& mission, uint32_t now) {
  Kt::Stream stream;
  mission.WriteToPacketAt(stream, now);
  // The copy stops at the write position, so comparisons see only what was written.
  return vtest::Bytes(stream.Data().begin(), stream.Data().begin() + stream.WrPos());
}

Kt::Stream AlramStreamOf(const vtest::Bytes& bytes) {
  Kt::Stream stream;
  stream.Push(bytes.data(), bytes.size());
  return stream;
}

TEST(AlramMission, JudgedOnlyPastTheLimitWithItsGraceSecond) {
  const SAlramMissionDef def = AlramMissionDef();
  QdAlramMission mission;
  EXPECT_EQ(mission.Update(0), 2);
  EXPECT_EQ(mission.Begin(nullptr, 0), Kt::E_FAIL);
  ASSERT_EQ(mission.Begin(&def, 1000), 1);
  ASSERT_TRUE(mission.SetCount(0, 10));
  ASSERT_TRUE(mission.SetCount(1, 2));
  EXPECT_FALSE(mission.SetCount(2, 1));
  // Begun at 1000 with 60 seconds and one more of grace, the mission is undecided up to 1000 +
  // 60000 + 1000 = 62000. One millisecond later it is judged, and after the verdict Update answers
  // 2.
  EXPECT_EQ(mission.Update(62000), 0);
  EXPECT_EQ(mission.Update(62001), 1);
  EXPECT_EQ(mission.GetState(), QdAlramMission::kSucceeded);
  EXPECT_EQ(mission.Update(70000), 2);
}

TEST(AlramMission, TargetsWithTheFlagFailWhenReached) {
  const SAlramMissionDef def = AlramMissionDef();
  QdAlramMission mission;
  mission.Begin(&def, 0);
  mission.SetCount(0, 10);
  mission.SetCount(1, 3);
  EXPECT_EQ(mission.Update(61001), QdAlramMission::E_ABORT);
  EXPECT_EQ(mission.GetState(), QdAlramMission::kFailed);
  // Beginning again restarts a mission that has already failed.
  mission.Begin(&def, 0);
  mission.SetCount(0, 10);
  mission.SetCount(1, 5);
  // The flagged target is past its number and does not count as completed.
  EXPECT_EQ(mission.GetCompletedCount(), 1);
}

TEST(AlramMission, RunningRecordCarriesTheElapsedTime) {
  const SAlramMissionDef def = AlramMissionDef();
  QdAlramMission mission;
  // A mission that is not running is written as a single zero byte.
  EXPECT_EQ(AlramWritten(mission, 0), vtest::Bytes{0});
  mission.Begin(&def, 5000);
  mission.SetCount(0, 10);
  mission.SetCount(1, 2);
  const vtest::Bytes fixture = vtest::Fixture("rules/items/tests/data/alram_mission_received.hex");
  EXPECT_EQ(AlramWritten(mission, 15000), fixture);
  EXPECT_EQ(AlramWritten(mission, 5000 + 60000).size(), fixture.size());
  // Past its time limit, though still within the judgement's grace second.
  EXPECT_EQ(AlramWritten(mission, 5000 + 60001), vtest::Bytes{0});

  QdAlramMission read;
  Kt::Stream stream = AlramStreamOf(fixture);
  ASSERT_TRUE(read.ReadFromPacket(stream));
  EXPECT_EQ(read.GetState(), QdAlramMission::kReceived);
  EXPECT_EQ(read.GetMissionNo(), 12345);
  EXPECT_EQ(read.GetStartTime(), 10000u);  // the sender's elapsed milliseconds
  EXPECT_EQ(read.GetCounts(), (std::vector<int32_t>{10, 2}));
  // The time 90000 is far past any limit, yet a received mission stays undecided.
  EXPECT_EQ(read.Update(90000), 0);
  EXPECT_EQ(AlramWritten(read, 90000), fixture) << "a received record travels back unchanged";

  Kt::Stream running;
  EXPECT_EQ(read.WriteRunning(running), Kt::E_FAIL);
  EXPECT_EQ(mission.WriteRunning(running), 1);
  // Three 4-byte values and two 4-byte counts make 20 bytes. The refused call used the same
  // stream, so it wrote nothing.
  EXPECT_EQ(running.WrPos(), 4u + 4 + 4 + 8);
}

TEST(AlramMission, CutRecordsKeepWhatWasRead) {
  const vtest::Bytes fixture = vtest::Fixture("rules/items/tests/data/alram_mission_received.hex");
  struct Case {
    size_t size;
    uint8_t state;
    int32_t missionNo;
    uint32_t start;
    std::vector<int32_t> counts;
  };
  // Reading succeeds even on an empty stream, and fields that were cut off keep their defaults.
  // Five bytes hold the state and mission number, twelve add the time but no count, and one byte
  // short of the full record loses only the second count.
  const Case cases[] = {{0, QdAlramMission::kNone, 0, 0, {}},
                        {5, QdAlramMission::kReceived, 12345, 0, {}},
                        {12, QdAlramMission::kReceived, 12345, 10000, {}},
                        {fixture.size() - 1, QdAlramMission::kReceived, 12345, 10000, {10}}};
  for (const Case& c : cases) {
    QdAlramMission read;
    Kt::Stream stream = AlramStreamOf(vtest::Bytes(fixture.begin(), fixture.begin() + c.size));
    EXPECT_TRUE(read.ReadFromPacket(stream)) << c.size;
    EXPECT_EQ(read.GetState(), c.state) << c.size;
    EXPECT_EQ(read.GetMissionNo(), c.missionNo) << c.size;
    EXPECT_EQ(read.GetStartTime(), c.start) << c.size;
    EXPECT_EQ(read.GetCounts(), c.counts) << c.size;
  }
  QdAlramMission other;
  // An unknown state byte is also accepted as read, but leaves the mission in state none.
  Kt::Stream stream = AlramStreamOf({4});
  EXPECT_TRUE(other.ReadFromPacket(stream));
  EXPECT_EQ(other.GetState(), QdAlramMission::kNone);
}

}  // namespace
