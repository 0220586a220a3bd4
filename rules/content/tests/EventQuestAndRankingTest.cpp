// The event quest (period, packet forms, database rows) and the PvP ranking
// (order, building, updates, wire form, the locked holder).
#include <gtest/gtest.h>

#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/TimeStamp.h"
#include "base/util/ClockService.h"
#include "rules/content/QdEventQuestInfo.h"
#include "rules/content/QdPvPRanking.h"
#include "rules/realm/tests/FakeDBResult.h"
#include "rules/time/QdGameClock.h"
#include "rules/units/tests/RuleLogCapture.h"
#include "rules/units/tests/StreamOf.h"
#include "rules/units/tests/UnitTestSupport.h"
#include "testing/Fixture.h"

namespace {

Kt::PackedTime PackedOf(uint32_t year, uint32_t month, uint32_t day, uint32_t hour, uint32_t minute,
                        uint32_t second) {
  Kt::PackedTime time;
  // The packed year counts from 2000, so 2024 is stored as 24. The subtraction is unsigned: a year
  // below 2000 would wrap to a huge number.
  time.SetYear(year - 2000);
  time.SetMonth(month);
  time.SetDay(day);
  time.SetHour(hour);
  time.SetMinute(minute);
  time.SetSecond(second);
  return time;
}

// The period runs from the start to start plus duration in seconds, both included. With 10:00:00
// and 3600, the moment 11:00:00 still counts and 11:00:01 does not.
TEST(EventQuest, BothEndsOfThePeriodAreInside) {
  QdEventQuestInfo quest;
  EXPECT_TRUE(quest.IsEmpty());
  EXPECT_TRUE(quest.IsInPeriod(Kt::PackedTime())) << "only the cleared start itself";
  EXPECT_FALSE(quest.IsInPeriod(PackedOf(2024, 5, 1, 10, 0, 0)));
  quest.kStart = PackedOf(2024, 5, 1, 10, 0, 0);
  quest.i64Duration = 3600;
  EXPECT_FALSE(quest.IsEmpty());
  EXPECT_TRUE(quest.IsInPeriod(PackedOf(2024, 5, 1, 10, 0, 0)));
  EXPECT_TRUE(quest.IsInPeriod(PackedOf(2024, 5, 1, 11, 0, 0)));
  EXPECT_FALSE(quest.IsInPeriod(PackedOf(2024, 5, 1, 11, 0, 1)));
  EXPECT_FALSE(quest.IsInPeriod(PackedOf(2024, 5, 1, 9, 59, 59)));
}

TEST(EventQuest, TheCoreFormIsItsHandMadeBytes) {
  const vtest::Bytes fixture = vtest::Fixture("rules/content/tests/data/event_quest_core.hex");
  QdEventQuestInfo quest;
  // Item 99 is not in the fixture: if the read merged into the old map, the size checked below
  // would be 3 instead of 2.
  quest.kRewardItems[99] = 1;
  Kt::Stream in = StreamOf(fixture);
  ASSERT_TRUE(quest.ReadFromPacket(in, QdEventQuestInfo::FORM_CORE));
  EXPECT_EQ(quest.kTexts[0], L"T");
  EXPECT_EQ(quest.kTexts[3], L"Hi");
  EXPECT_EQ(quest.kRequiredItems.at(100001), 5);
  EXPECT_EQ(quest.kRewardItems.size(), 2u) << "the maps are emptied first";
  EXPECT_EQ(quest.i64RewardMoney, 1000);
  Kt::Stream out;
  quest.WriteToPacket(out, QdEventQuestInfo::FORM_CORE);
  // Writing back what was read must give the same bytes, so the fixture pins the reader and the
  // writer at once.
  EXPECT_EQ(WrittenBytes(out), fixture);

  quest.kStart = PackedOf(2024, 5, 1, 10, 0, 0);
  quest.i64Duration = 60;
  quest.kTexts[7] = L"end";
  Kt::Stream full;
  quest.WriteToPacket(full, QdEventQuestInfo::FORM_FULL);
  // The sum is 4 bytes of start, 8 of duration, the core form, then the two texts the core leaves
  // out: an empty one with its 4-byte length, and "end" with a length and three 2-byte characters.
  EXPECT_EQ(full.WrPos(), 4 + 8 + fixture.size() + 4 + 4 + 6);
  QdEventQuestInfo copy;
  ASSERT_TRUE(copy.ReadFromPacket(full, QdEventQuestInfo::FORM_FULL));
  EXPECT_EQ(copy.kTexts[7], L"end");
  EXPECT_EQ(copy.i64Duration, 60);
}

TEST(EventQuest, AListLongerThanTheBytesLeftStaysEmptyAndTheReadGoesOn) {
  // Six empty texts; five asked items announced with 20 bytes left; what
  // follows the count is read as the rewards (item 7 twice) and the money.
  const vtest::Bytes bytes = vtest::HexBytes(
      "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
      "05 00 00 00 "
      "01 00 00 00 07 00 00 00 02 00 00 00 "
      "09 00 00 00 00 00 00 00");
  QdEventQuestInfo quest;
  // This old entry shows that a refused list still empties its map.
  quest.kRequiredItems[1] = 1;
  Kt::Stream in = StreamOf(bytes);
  // An item entry takes 8 bytes, number and amount, so five would need 40 where 20 are left. No
  // entry is consumed, and the next four bytes become the reward count, here 1.
  ASSERT_TRUE(quest.ReadFromPacket(in, QdEventQuestInfo::FORM_CORE));
  EXPECT_TRUE(quest.kRequiredItems.empty());
  EXPECT_EQ(quest.kRewardItems, (QdEventQuestInfo::CONT_ITEM{{7, 2}}));
  EXPECT_EQ(quest.i64RewardMoney, 9);
  // Cut inside the money: refused.
  Kt::Stream cut = StreamOf(vtest::Bytes(bytes.begin(), bytes.end() - 1));
  EXPECT_FALSE(quest.ReadFromPacket(cut, QdEventQuestInfo::FORM_CORE));
}

// The three numbers given to LoadFromDB are row counts: nine rewards, two required items and two
// quest rows, read from one run of values in that order. The values added here must keep to it,
// column by column.
TEST(EventQuest, DatabaseRowsKeepSevenRewards) {
  FakeDBResult values(IDBResult::kRows);
  for (int32_t item = 1; item <= 9; ++item) values.Add(item).Add(int32_t{1});
  // Item 50 comes twice, with 3 and then 4. The map keeps the first amount, unlike the quest rows
  // below, where a later row overwrites an earlier one.
  values.Add(int32_t{50}).Add(int32_t{3}).Add(int32_t{50}).Add(int32_t{4});
  for (const int16_t hour : {8, 10}) {
    Kt::TimeStamp start;
    start.year = 2024;
    start.month = 5;
    start.day = 1;
    start.hour = hour;
    // The start time is handed over as the raw bytes of the structure, the way a timestamp column
    // arrives.
    values.AddBytes(std::vector<uint8_t>(reinterpret_cast<const uint8_t*>(&start),
                                         reinterpret_cast<const uint8_t*>(&start) + sizeof(start)));
    values.Add(int64_t{3600});
    for (int i = 0; i < 8; ++i) values.AddText(L"t" + std::to_wstring(hour));
    values.Add(int64_t{hour * 100});
  }
  QdEventQuestInfo quest;
  quest.LoadFromDB(9, 2, 2, values);
  EXPECT_EQ(quest.kRewardItems.size(), 7u);
  EXPECT_EQ(quest.kRewardItems.count(8), 0u);
  EXPECT_EQ(quest.kRequiredItems.at(50), 3) << "the first count";
  EXPECT_TRUE(quest.kStart == PackedOf(2024, 5, 1, 10, 0, 0)) << "the last row wins";
  EXPECT_EQ(quest.kTexts[7], L"t10");
  EXPECT_EQ(quest.i64RewardMoney, 1000);
  // Rewards 8 and 9 are dropped but still read. If they were skipped unread, the required items
  // after them would be taken from the wrong values.
  EXPECT_EQ(values.Remaining(), 0u);
}

// The defaults leave two users differing only in GUID, name and points, so a test can change one
// sort key at a time.
SPvPRankingUser UserOf(uint8_t guid, int32_t points, int16_t level = 10, int32_t wins = 0, int32_t losses = 0) {
  SPvPRankingUser user;
  user.kCharGuid = CountingUnitGuid(guid);
  user.kName = L"P" + std::to_wstring(guid);
  user.iPoints = points;
  user.sLevel = level;
  user.iWins = wins;
  user.iLosses = losses;
  return user;
}

// Runs the game clock on a manual clock, so a ranking's update time is set and moves only when a
// test advances it. The local time has to be set before Begin takes it as the start.
class PvPRanking : public ::testing::Test {
 protected:
  PvPRanking() {
    clock.SetLocalTime(2024, 1, 3, 12);
    const win32::SYSTEMTIME start = clock.LocalTime();
    Kt::TSingleton<QdGameClock>::Instance().Begin(&start, &start);
  }
  Kt::ManualClock clock;
};

// The keys in order are points, win rate, lower level, larger i64Tie1, smaller i64Tie2 and larger
// GUID. Each check makes the earlier keys equal so that the next one decides.
TEST_F(PvPRanking, TheOrder) {
  // Without any games the rate is 0.0, not a division by zero.
  EXPECT_EQ(UserOf(1, 0).GetWinRate(), 0.0);
  EXPECT_EQ(UserOf(1, 0, 10, 3, 0).GetWinRate(), 1.0);
  EXPECT_EQ(UserOf(1, 0, 10, 3, 1).GetWinRate(), 0.75);
  EXPECT_TRUE(UserOf(1, 5).RanksAbove(UserOf(2, 4)));
  EXPECT_TRUE(UserOf(1, 5, 10, 1, 0).RanksAbove(UserOf(2, 5, 10, 1, 1)));
  EXPECT_TRUE(UserOf(1, 5, 9).RanksAbove(UserOf(2, 5, 10))) << "the lower level first";
  SPvPRankingUser tie1 = UserOf(1, 5), tie2 = UserOf(2, 5);
  tie1.i64Tie1 = 2;
  // The GUID alone would put tie2 first, so this result can only come from i64Tie1.
  EXPECT_TRUE(tie1.RanksAbove(tie2));
  tie2.i64Tie1 = 2;
  tie2.i64Tie2 = 1;
  // With i64Tie1 equal at 2, the smaller i64Tie2 wins, 0 against 1. This is the opposite direction
  // to i64Tie1.
  EXPECT_TRUE(tie1.RanksAbove(tie2));
  EXPECT_TRUE(UserOf(2, 5).RanksAbove(UserOf(1, 5))) << "the larger GUID";
  // An empty slot is compared by its values like any other entry.
  EXPECT_FALSE(UserOf(1, 0, 99).RanksAbove(SPvPRankingUser())) << "level 0 is the lower level";
  EXPECT_TRUE(SPvPRankingUser().RanksAbove(UserOf(1, -5, 99)));
}

TEST_F(PvPRanking, InitKeepsTheBestHundredDistinctPlayers) {
  RuleLogCapture log;
  QdPvPRanking ranking;
  std::vector<SPvPRankingUser> many;
  // Points equal the index, so the best entry comes last in the input. Rank 1 gets 149 and rank
  // 100 gets 149 - 99 = 50; the fifty lowest find no slot.
  for (int i = 0; i < 150; ++i) many.push_back(UserOf(static_cast<uint8_t>(i), i));
  ranking.Init(many);
  SPvPRankingUser out;
  ASSERT_TRUE(ranking.GetByRank(1, out));
  EXPECT_EQ(out.iPoints, 149);
  ASSERT_TRUE(ranking.GetByRank(100, out));
  EXPECT_EQ(out.iPoints, 50);
  EXPECT_FALSE(ranking.GetByRank(0, out));
  EXPECT_FALSE(ranking.GetByRank(101, out));
  EXPECT_NE(ranking.GetUpdateTime(), 0u);

  // Player 1 comes twice. Only the entry with 9 points counts, which leaves two candidates for
  // ranks 1 and 2.
  std::vector<SPvPRankingUser> twice{UserOf(1, 5), UserOf(1, 9), UserOf(2, 1)};
  ranking.Init(twice);
  EXPECT_TRUE(log.Saw(L"Overapping CharacterGuid<"));
  EXPECT_EQ(ranking.Find(CountingUnitGuid(1), &out), 1u);
  EXPECT_EQ(out.iPoints, 9) << "the better entry stays";
  EXPECT_EQ(ranking.Find(CountingUnitGuid(2), nullptr), 2u);
  ASSERT_TRUE(ranking.GetByRank(3, out));
  EXPECT_EQ(out.iPoints, 147) << "slots past the candidates keep what they held";
  EXPECT_EQ(ranking.Find(Kt::GUID(), nullptr), 0u);
  // Player 140 still sits in slot 10 from the first Init, yet Find answers 0: the lookup knows
  // just the candidates of the latest Init, while GetByRank reads the slots directly.
  EXPECT_EQ(ranking.Find(CountingUnitGuid(140), nullptr), 0u);
}

TEST_F(PvPRanking, UpdatesOnlyMoveEntriesUp) {
  QdPvPRanking ranking;
  std::vector<SPvPRankingUser> players;
  // Player i has 1000 - i points and so starts at rank i; the last slot holds player 100 with 900
  // points.
  for (uint8_t i = 1; i <= 100; ++i) players.push_back(UserOf(i, 1000 - i));
  ranking.Init(players);
  const uint64_t stamped = ranking.GetUpdateTime();
  // Time must pass here, or a wrongly renewed stamp would equal the old one and go unnoticed.
  clock.Advance(5000);
  SPvPRankingUser same;
  ranking.GetByRank(5, same);
  EXPECT_FALSE(ranking.Update(same));
  EXPECT_EQ(ranking.GetUpdateTime(), stamped);

  EXPECT_FALSE(ranking.Update(UserOf(200, 1))) << "not above the last slot";
  // A newcomer at the top pushes the others down one slot, and whoever held slot 100 drops out of
  // the lookup too.
  EXPECT_TRUE(ranking.Update(UserOf(200, 5000)));
  EXPECT_EQ(ranking.Find(CountingUnitGuid(200), nullptr), 1u);
  EXPECT_EQ(ranking.Find(CountingUnitGuid(1), nullptr), 2u);
  EXPECT_EQ(ranking.Find(CountingUnitGuid(100), nullptr), 0u) << "the former last left";
  EXPECT_NE(ranking.GetUpdateTime(), stamped);

  // The values are replaced and the call reports a change, though the entry does not sink. After
  // this the slots are no longer strictly sorted, so code must not rely on points falling from
  // rank to rank.
  EXPECT_TRUE(ranking.Update(UserOf(200, 0)));
  SPvPRankingUser held;
  EXPECT_EQ(ranking.Find(CountingUnitGuid(200), &held), 1u) << "falling points stay at their slot";
  EXPECT_EQ(held.iPoints, 0);
  EXPECT_EQ(ranking.Find(CountingUnitGuid(1), nullptr), 2u);
  // Player 50 (rank 51) rises past 49 .. 5 (995, the smaller GUID) and stops below 4 (996).
  EXPECT_TRUE(ranking.Update(UserOf(50, 995)));
  EXPECT_EQ(ranking.Find(CountingUnitGuid(50), nullptr), 6u);
  EXPECT_EQ(ranking.Find(CountingUnitGuid(5), nullptr), 7u);
  EXPECT_FALSE(ranking.Update(SPvPRankingUser()));
}

TEST_F(PvPRanking, AnEntryIsItsHandMadeBytes) {
  const vtest::Bytes fixture = vtest::Fixture("rules/content/tests/data/pvp_ranking_entry.hex");
  SPvPRankingUser user;
  Kt::Stream in = StreamOf(fixture);
  ASSERT_TRUE(user.ReadFromPacket(in));
  EXPECT_EQ(user.kName, L"Ko");
  EXPECT_EQ(user.iClass, 3);
  EXPECT_EQ(user.sLevel, 45);
  EXPECT_EQ(user.iSpare, 7);
  EXPECT_EQ(user.i64Tie2, 2);
  Kt::Stream out;
  user.WriteToPacket(out);
  // The whole entry must survive the round trip, iSpare included, although it takes no part in the
  // order.
  EXPECT_EQ(WrittenBytes(out), fixture);
}

TEST_F(PvPRanking, TheHolderSendsOnlyANewerRanking) {
  QdPvPRankingMgr manager;
  EXPECT_FALSE(manager.Update(UserOf(1, 5))) << "not loaded";
  std::vector<SPvPRankingUser> players{UserOf(1, 5), UserOf(2, 7)};
  manager.Init(players);
  EXPECT_TRUE(manager.IsLoaded());
  Kt::Stream none;
  // The second argument is the update time the receiver already has. An equal time means nothing
  // new, so the call returns false and leaves the stream untouched; 0 asks for the ranking in any
  // case.
  EXPECT_FALSE(manager.WriteToPacket(none, manager.GetUpdateTime()));
  EXPECT_EQ(none.WrPos(), 0u);
  Kt::Stream form;
  ASSERT_TRUE(manager.WriteToPacket(form, 0));
  // 8 bytes of update time and 100 entries of 58 bytes, plus 4 for each two-letter name: 8 + 124 +
  // 5684 = 5816. The size depends on the names, not on how many slots are filled.
  EXPECT_EQ(form.WrPos(), 8u + 2 * (58 + 4) + 98 * 58) << "empty slots too";

  QdPvPRankingMgr client;
  ASSERT_TRUE(client.ReadFromPacket(form));
  EXPECT_EQ(client.Find(CountingUnitGuid(2), nullptr), 1u);
  // Ranks 1 and 2 are taken, so the first empty slot is 3. The empty GUID is found here, unlike
  // after Init, because reading a packet indexes the slots as they come.
  EXPECT_EQ(client.Find(Kt::GUID(), nullptr), 3u) << "of the empty slots only the first is indexed";
  EXPECT_EQ(client.GetUpdateTime(), manager.GetUpdateTime());
  SPvPRankingUser out;
  EXPECT_TRUE(client.GetByRank(2, out));
  EXPECT_EQ(out.kName, L"P1");
  // 100 bytes end inside the second entry. The client was loaded before, and the failed read must
  // leave it unloaded rather than half filled.
  Kt::Stream cut = StreamOf(vtest::Bytes(form.Data().begin(), form.Data().begin() + 100));
  EXPECT_FALSE(client.ReadFromPacket(cut));
  EXPECT_FALSE(client.IsLoaded());
}

}  // namespace
