// Job-skill gathering spots: their states on the wire, their timing and the
// players gathering at them.
#include "rules/world/QdJobSkillLocation.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "base/memory/TSingleton.h"
#include "base/util/ClockService.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/units/tests/RuleLogCapture.h"
#include "rules/units/tests/ScriptedRandom.h"
#include "rules/units/tests/StreamOf.h"
#include "rules/units/tests/UnitTestSupport.h"
#include "testing/Fixture.h"

namespace {

// The second number is not a parameter and keeps its default; a test that needs it sets it
// afterwards.
SJobSkillLocationState StateOf(int32_t item, bool present, bool timed, uint32_t tick, int32_t delay, int32_t life) {
  SJobSkillLocationState state;
  state.iLocationItem = item;
  state.bPresent = present;
  state.bTimed = timed;
  state.dwChangeTick = tick;
  state.iAppearDelay = delay;
  state.iLifetime = life;
  return state;
}

// The spots are never handed the clock, yet their timing follows it, so a test sets the tick
// before the call that should see it.
class JobSkillSpots : public ::testing::Test {
 protected:
  // The table manager is one instance for the whole process. Without this, rows installed by one
  // test would stay for the next, and the missing-table test would find a table.
  ~JobSkillSpots() override { Kt::TSingleton<CTableDataManager>::Instance().Clear(); }
  // Rows of location items: chance, base, delay low, delay end, life low, life end.
  void InstallRows(std::initializer_list<std::pair<int32_t, std::array<int32_t, 6>>> rows) {
    DefTables tables;
    for (const auto& [itemNo, values] : rows) {
      tagTblDefJobSkillLocationItem row;
      // The copy below relies on the record beginning with seven 32-bit integers: the item number,
      // then the six values in the order listed above. A change to the record's leading fields
      // must be followed here.
      int32_t fields[7] = {itemNo};
      std::copy(values.begin(), values.end(), fields + 1);
      std::memcpy(static_cast<void*>(&row), fields, sizeof(fields));
      tabletest::At<187>(tables)[tagTBL_KEY<int>(itemNo)] = row;
    }
    // A failed ASSERT returns from this helper only; the calling test runs on.
    ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));
  }

  Kt::ManualClock clock;
  QdJobSkillLocationItem spots;
};

TEST_F(JobSkillSpots, AStateIsItsHandMadeBytes) {
  // 22 bytes, little-endian: item 7, second number 2, one byte for each of the two flags, then
  // tick 0x0001E240 = 123456, delay 0x7530 = 30000 and lifetime 0xEA60 = 60000.
  const vtest::Bytes fixture =
      vtest::HexBytes("07 00 00 00 02 00 00 00 01 01 40 e2 01 00 30 75 00 00 60 ea 00 00");
  SJobSkillLocationState state;
  Kt::Stream in = StreamOf(fixture);
  ASSERT_TRUE(state.ReadFromPacket(in));
  SJobSkillLocationState expected = StateOf(7, true, true, 123456, 30000, 60000);
  expected.iSecondNo = 2;
  EXPECT_TRUE(state == expected);
  Kt::Stream out;
  state.WriteToPacket(out);
  EXPECT_EQ(WrittenBytes(out), fixture);
}

TEST_F(JobSkillSpots, AStateSetAddsSpotsAndKeepsTheOnesHeld) {
  const vtest::Bytes fixture = vtest::Fixture("rules/world/tests/data/jobskill_spots.hex");
  // Differs from the fixture's A1, which has item 7 and is present, so an overwrite by the read
  // would show.
  const SJobSkillLocationState held = StateOf(1, false, false, 0, 0, 0);
  spots.Set("A1", held);
  Kt::Stream in = StreamOf(fixture);
  ASSERT_TRUE(spots.ReadFromPacket(in));
  EXPECT_EQ(spots.Size(), 2u);
  SJobSkillLocationState state;
  ASSERT_TRUE(spots.GetState("A1", state));
  EXPECT_TRUE(state == held) << "a spot already held keeps its state";
  // A1 is held and the size is 2, so at most one of these two names is held; false is also the
  // answer for an unknown spot.
  EXPECT_FALSE(spots.IsPresent("B2"));
  EXPECT_FALSE(spots.IsPresent("C3"));

  // An empty container has nothing to keep, so here A1 takes the state from the wire, and writing
  // it back must give the same bytes.
  QdJobSkillLocationItem fresh;
  Kt::Stream again = StreamOf(fixture);
  ASSERT_TRUE(fresh.ReadFromPacket(again));
  int32_t value = 0;
  ASSERT_TRUE(fresh.GetLocationItem("A1", value));
  EXPECT_EQ(value, 7);
  ASSERT_TRUE(fresh.GetSecondNumber("A1", value));
  EXPECT_EQ(value, 2);
  EXPECT_TRUE(fresh.IsPresent("A1"));
  Kt::Stream out;
  fresh.WriteToPacket(out);
  EXPECT_EQ(WrittenBytes(out), fixture);

  // One byte less cuts into the last state: the read reports failure but does not roll back what
  // it had already added.
  vtest::Bytes cut(fixture.begin(), fixture.end() - 1);
  QdJobSkillLocationItem other;
  Kt::Stream short_in = StreamOf(cut);
  EXPECT_FALSE(other.ReadFromPacket(short_in)) << "the second state is cut short";
  EXPECT_EQ(other.Size(), 1u) << "the spot read before the cut stays";
}

TEST_F(JobSkillSpots, UntimedSpotsNeverChange) {
  spots.Set("U", StateOf(1, false, false, 0, 0, 0));
  // Both calls are refused because the spot is untimed; the X below is refused because it is not
  // held.
  EXPECT_FALSE(spots.Appear("U", 5, 10, 10));
  EXPECT_FALSE(spots.SetPresent("U", true));
  EXPECT_FALSE(spots.SetPresent("X", true));
  // Far beyond the spot's delay and lifetime of 0, so only the missing timed flag can keep Update
  // from touching it.
  clock.SetTick(100000);
  QdJobSkillLocationItem changed;
  spots.Update(changed);
  EXPECT_EQ(changed.Size(), 0u);
  SJobSkillLocationState state;
  EXPECT_FALSE(spots.GetState("X", state));
}

TEST_F(JobSkillSpots, TheTimingGoesByTheRow) {
  // The ends are exclusive, so 100 to 101 and 500 to 501 leave one possible value each and the
  // test needs no scripted draws.
  InstallRows({{7, {1, 1, 100, 101, 500, 501}}, {8, {0, 10, 100, 200, 500, 600}}});
  spots.Set("always", StateOf(7, false, true, 0, 50, 0));
  spots.Set("never", StateOf(8, false, true, 0, 50, 0));
  spots.Set("gone", StateOf(7, true, true, 0, 50, 400));
  // At 450 the delay of 50 has run out, and so has the lifetime of 400 even if counted after that
  // delay, so all three spots are due.
  clock.SetTick(450);
  QdJobSkillLocationItem changed;
  spots.Update(changed);
  // The failed attempt is reported as a change too, beside the spot that appeared and the one that
  // went away.
  EXPECT_EQ(changed.Size(), 3u);
  SJobSkillLocationState state;
  ASSERT_TRUE(spots.GetState("always", state));
  EXPECT_TRUE(state.bPresent) << "chance equal to the base";
  EXPECT_EQ(state.dwChangeTick, 450u);
  EXPECT_EQ(state.iAppearDelay, 100);
  EXPECT_EQ(state.iLifetime, 500);
  ASSERT_TRUE(spots.GetState("never", state));
  EXPECT_FALSE(state.bPresent) << "chance 0";
  EXPECT_EQ(state.dwChangeTick, 450u) << "a failed attempt moves the change tick";
  ASSERT_TRUE(spots.GetState("gone", state));
  EXPECT_FALSE(state.bPresent);
  EXPECT_EQ(state.dwChangeTick, 0u) << "going away leaves the tick";
}

TEST_F(JobSkillSpots, DrawBoundsAreTakenInEitherOrder) {
  // Base 0 rolls in [-1, 0]; delay 200..99 draws in [99, 200]; life 600..599 in [599, 600].
  InstallRows({{1, {5, 0, 200, 100, 600, 600}}, {2, {1, 1, 5, INT32_MIN, 0, 1}}});
  // One draw each for chance, delay and lifetime, as offsets from the low bound: -1 + 0 passes
  // against chance 5, 99 + 3 = 102, and 599 + 1 = 600.
  ScriptedRandom draws{0, 3, 1};
  clock.SetTick(77);
  spots.Set("S", StateOf(1, false, true, 0, 0, 0));
  ASSERT_TRUE(spots.TryAppear("S"));
  SJobSkillLocationState state;
  ASSERT_TRUE(spots.GetState("S", state));
  EXPECT_TRUE(state.bPresent);
  EXPECT_EQ(state.dwChangeTick, 77u);
  EXPECT_EQ(state.iAppearDelay, 102);
  EXPECT_EQ(state.iLifetime, 600);
  // Exactly three draws also fix their number per attempt; an extra draw would shift every later
  // value of the script.
  EXPECT_EQ(draws.Draws(), 3);
  EXPECT_FALSE(spots.TryAppear("none"));

  // An end of the 32-bit minimum: one less wraps round to the maximum.
  spots.Set("W", StateOf(2, false, true, 0, 0, 0));
  ASSERT_TRUE(spots.TryAppear("W"));
  ASSERT_TRUE(spots.GetState("W", state));
  // The low bound 5 plus an offset of 1. Had the end not wrapped, the swapped range would start
  // far below zero.
  EXPECT_EQ(state.iAppearDelay, 6) << "drawn in [5, INT32_MAX]";
}

TEST_F(JobSkillSpots, AMissingLocationTableIsReportedTwice) {
  RuleLogCapture log;
  tagTblDefJobSkillLocationItem row;
  // No rows are installed yet, so the table itself is absent, and this single lookup logs the
  // message twice.
  EXPECT_FALSE(QdJobSkillLocationItem::GetDefLocationItem(1, row));
  ASSERT_TRUE(AwaitRuleLog(log));
  EXPECT_TRUE(log.SawTimes(L"CONT_DEF_JOBSKILL_LOCATIONITEM is NULL", 2));

  InstallRows({{7, {1, 1, 100, 101, 500, 501}}});
  RuleLogCapture quiet;
  // With the table in place an unknown number is an ordinary miss: it returns false without the
  // message.
  EXPECT_FALSE(QdJobSkillLocationItem::GetDefLocationItem(8, row)) << "a number not in the table";
  ASSERT_TRUE(QdJobSkillLocationItem::GetDefLocationItem(7, row));
  ASSERT_TRUE(AwaitRuleLog(quiet));
  EXPECT_EQ(quiet.Count(L"CONT_DEF_JOBSKILL_LOCATIONITEM is NULL"), 0);
}

TEST_F(JobSkillSpots, ASetCutInsideASpotKeepsTheSpotsBeforeIt) {
  // Count 2; the second state lacks its last byte (53 bytes after the count pass the check of 52).
  const std::string stateA = "07 00 00 00 02 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 00 00";
  const std::string stateB = "08 00 00 00 00 00 00 00 01 01 00 00 00 00 00 00 00 00 00 00 00";
  // Each spot takes at least 26 bytes, a 4-byte name length and a 22-byte state, so a count of 2
  // asks for 52. The one-letter names bring the 53 bytes left past that check, and the read fails
  // only inside B.
  const vtest::Bytes bytes =
      vtest::HexBytes("02 00 00 00 01 00 00 00 41 " + stateA + " 01 00 00 00 42 " + stateB);
  ASSERT_EQ(bytes.size(), 57u);
  Kt::Stream in = StreamOf(bytes);
  EXPECT_FALSE(spots.ReadFromPacket(in));
  int32_t item = 0;
  ASSERT_TRUE(spots.GetLocationItem("A", item));
  EXPECT_EQ(item, 7);
  // Both flag bytes of B are 1, so a half-read B put into the container would answer true here.
  EXPECT_FALSE(spots.IsTimed("B"));
}

TEST_F(JobSkillSpots, CopiesKeepTheStatesHeld) {
  spots.Set("A", StateOf(1, true, false, 0, 0, 0));
  spots.Set("B", StateOf(2, true, false, 0, 0, 0));
  QdJobSkillLocationItem other;
  other.Set("A", StateOf(9, true, false, 0, 0, 0));
  // Copying merges like reading does: A keeps the target's 9 and only B is added.
  spots.CopyTo(other);
  int32_t item = 0;
  ASSERT_TRUE(other.GetLocationItem("A", item));
  EXPECT_EQ(item, 9);
  EXPECT_EQ(other.Size(), 2u);
}

TEST(JobSkillGathering, GatheringsFinishAfterTheirDuration) {
  Kt::ManualClock clock;
  // 0x100 ticks before the 32-bit counter wraps; the advance of 0x200 below ends at tick 0x100.
  clock.SetTick(0xFFFFFF00u);
  QdJobSkillGathering gathering;
  gathering.Add("A", CountingUnitGuid(1), 1, 3, 0x200, 2, 4);
  gathering.Add("A", CountingUnitGuid(2), 1, 3, 0x400, 2, 4);
  SJobSkillGatherInfo info;
  ASSERT_TRUE(gathering.Get("A", CountingUnitGuid(1), info));
  // The order of Add's arguments is not that of the fields: the 3 before the duration lands in C,
  // the 2 after it in B.
  EXPECT_EQ(info.iValueB, 2);
  EXPECT_EQ(info.iValueC, 3);
  clock.Advance(0x200);
  std::set<std::pair<Kt::GUID, std::string>> finished;
  gathering.CollectFinished(finished);
  // The elapsed 0x200 equals the first player's duration, which already counts as finished; the
  // second needs 0x400.
  EXPECT_EQ(finished.size(), 1u) << "across the wrap";
  EXPECT_EQ(finished.begin()->first, CountingUnitGuid(1));

  Kt::Stream form;
  gathering.WriteToPacket(form);
  // Spot count, name length, the one-letter name and player count, then 56 bytes per player. Both
  // players are still written, so collecting the finished ones does not remove them.
  EXPECT_EQ(form.WrPos(), 4u + 4 + 1 + 4 + 2 * 56);
  QdJobSkillGathering copy;
  ASSERT_TRUE(copy.ReadFromPacket(form));
  ASSERT_TRUE(copy.Get("A", CountingUnitGuid(2), info));
  EXPECT_EQ(info.dwDuration, 0x400u);
  EXPECT_TRUE(copy.Remove("A", CountingUnitGuid(2)));
  EXPECT_FALSE(copy.Remove("A", CountingUnitGuid(2)));
  EXPECT_FALSE(copy.Remove("B", CountingUnitGuid(1)));
}

TEST(JobSkillGathering, AStoppedPlayerMapKeepsItsSpotAndTheReadGoesOn) {
  // Spot "A": player 01.. twice (the second stops A's map); spot "B": one player.
  const std::string guid1 = "01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00";
  const std::string guid2 = "02 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00";
  const std::string info = "00 00 00 00 10 00 00 00 ";
  const std::string values = " 01 00 00 00 02 00 00 00 03 00 00 00 04 00 00 00";
  // The 56 bytes of one player: the GUID as map key, the start tick 0 and duration 16, the GUID
  // again, then the four values A to D.
  const std::string entry1 = guid1 + " " + info + guid1 + values;
  const std::string entry2 = guid2 + " " + info + guid2 + values;
  // The repeated player is the last entry of A, so when A's map stops there the stream already
  // stands at the name of B.
  const vtest::Bytes fixture = vtest::HexBytes("02 00 00 00 01 00 00 00 41 02 00 00 00 " + entry1 + " " + entry1 +
                                               " 01 00 00 00 42 01 00 00 00 " + entry2);
  QdJobSkillGathering gathering;
  Kt::Stream in = StreamOf(fixture);
  // A repeated player is not a read failure, unlike a stream cut short.
  EXPECT_TRUE(gathering.ReadFromPacket(in));
  EXPECT_EQ(gathering.Size(), 2u);
  SJobSkillGatherInfo got;
  Kt::GUID first, second;
  {
    // The GUIDs are read from the same bytes as in the fixture, so the lookups do not depend on
    // how a GUID lays out its fields.
    Kt::Stream g = StreamOf(vtest::HexBytes(guid1 + " " + guid2));
    ASSERT_TRUE(g.Pop(first));
    ASSERT_TRUE(g.Pop(second));
  }
  ASSERT_TRUE(gathering.Get("A", first, got));
  EXPECT_EQ(got.dwDuration, 16u);
  EXPECT_EQ(got.iValueD, 4);
  ASSERT_TRUE(gathering.Get("B", second, got)) << "the spot after the stopped map is still read";
  EXPECT_EQ(got.iValueA, 1);
}

}  // namespace
