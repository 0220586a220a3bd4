/*
 * Checks how quest events change a player's QdMyQuest. An event is a kind plus a stream of values,
 * and UpdateQuestResult reads the stream as that kind prescribes, looking quests up in a reward
 * table where needed. Most tests send 32-bit values through Apply; the daily block mixes field
 * sizes and is therefore given as bytes.
 */
#include "rules/quest/UpdateQuestResult.h"

#include <gtest/gtest.h>

#include <cstring>

#include "base/text/Stream.h"
#include "rules/quest/QdMyQuest.h"
#include "rules/units/tests/RuleLogCapture.h"
#include "rules/units/tests/StreamOf.h"
#include "testing/Fixture.h"

namespace {

CONT_DEF_QUEST_REWARD QuestResultTable() {
  CONT_DEF_QUEST_REWARD table;
  // 7999 is the largest quest number the verifier accepts, so it tries the end of the completed
  // quests' range.
  for (int32_t quest : {100, 101, 7999}) {
    tagTblDefQuestReward row;
    row.f2 = quest;
    row.f4[1] = 1;
    table.emplace(tagTBL_KEY<int>(quest), row);
  }
  return table;
}

Kt::Stream QuestEventData(std::initializer_list<int32_t> values) {
  Kt::Stream stream;
  // Each value takes four bytes, in the order given.
  for (int32_t value : values) stream.Push(value);
  return stream;
}

class UpdateQuestResultTest : public ::testing::Test {
 protected:
  void Apply(int32_t kind, std::initializer_list<int32_t> values) {
    // The stream is built anew for every call, so no event sees what an earlier one left unread.
    UpdateQuestResult(quests_, &table_, kind, QuestEventData(values));
  }

  CONT_DEF_QUEST_REWARD table_ = QuestResultTable();
  QdMyQuest quests_;
};

TEST_F(UpdateQuestResultTest, StateChanges) {
  RuleLogCapture log;
  // Value 1 starts the quest, and the state stored for it is 3, not 1.
  Apply(questevent::kState, {100, 1});
  // Stops the test here when the quest is missing; the following lines would use a null pointer.
  ASSERT_NE(quests_.GetIngQuest(100), nullptr);
  EXPECT_EQ(quests_.GetIngQuest(100)->byQuestState, 3);
  Apply(questevent::kState, {100, 240});
  EXPECT_EQ(quests_.GetIngQuest(100)->byQuestState, 240);
  // An unhandled state is logged and the stored 240 survives.
  Apply(questevent::kState, {100, 2});
  EXPECT_EQ(quests_.GetIngQuest(100)->byQuestState, 240);
  EXPECT_TRUE(log.Saw(L" Can't handling Quest State: 2"));
  // Not in progress, or not in the table: nothing.
  Apply(questevent::kState, {101, 4});
  EXPECT_FALSE(quests_.IsIngQuest(101));
  // Even the starting value does nothing for a quest the table does not know.
  Apply(questevent::kState, {555, 1});
  EXPECT_FALSE(quests_.IsIngQuest(555));
  // 255 takes the quest out of the progress list.
  Apply(questevent::kState, {100, 255});
  EXPECT_FALSE(quests_.IsIngQuest(100));
}

TEST_F(UpdateQuestResultTest, CountersOnlyWithinTheFive) {
  Apply(questevent::kState, {100, 1});
  Apply(questevent::kCounter, {100, 4, 300});
  // Counters are single bytes: 300 is stored as 300 - 256 = 44. Index 4 is the last of the five.
  EXPECT_EQ(quests_.GetIngQuest(100)->byParam[4], 300 & 0xFF);
  // The whole record is compared, because a write at index 5 or -1 would land in a neighbouring
  // field and not in a counter.
  const tagUserQuestState before = *quests_.GetIngQuest(100);
  Apply(questevent::kCounter, {100, 5, 9});
  Apply(questevent::kCounter, {100, -1, 9});
  EXPECT_EQ(std::memcmp(quests_.GetIngQuest(100), &before, sizeof(before)), 0);
}

TEST_F(UpdateQuestResultTest, CompletedBitsAndClearCounts) {
  Apply(questevent::kEnd, {7999, 1});
  EXPECT_TRUE(quests_.IsEndQuest(7999));
  Apply(questevent::kEnd, {7999, 0});
  EXPECT_FALSE(quests_.IsEndQuest(7999));
  // Quest 44 is not in the table; clear counts are kept regardless, and each event adds one.
  Apply(questevent::kClearCount, {44});
  Apply(questevent::kClearCount, {44});
  EXPECT_EQ(quests_.GetClearCount(44), 2);
}

TEST_F(UpdateQuestResultTest, DailyBlockOfItsByteForm) {
  // A list is a four-byte count followed by four-byte entries, low byte first. Flags take one byte
  // and values four, so the position of each field depends on the lengths of the lists before it.
  Kt::Stream data = StreamOf(vtest::HexBytes(
      "d8 14 e7 3d"                          // daily time
      "02 00 00 00 0b 00 00 00 0c 00 00 00"  // random list 11, 12
      "01 05 00 00 00"                       // built, value 5
      "00 00 00 00 00 01 00 00 00"           // tactics: empty, not built, 1
      "01 00 00 00 0d 00 00 00 01 02 00 00 00"  // wanted 13, built, 2
      "01 00 00 00 07 00 00 00 03 00 00 00"  // clear count 7 -> 3
      "01"));                                // wanted open
  UpdateQuestResult(quests_, &table_, questevent::kDaily, data);
  EXPECT_EQ(quests_.GetRandomQuest(), (QdMyQuest::VEC_QUEST{11, 12}));
  EXPECT_EQ(quests_.GetRandomQuestValue(), 5);
  EXPECT_TRUE(quests_.IsRandomQuestBuilt());
  EXPECT_EQ(quests_.GetWantedQuest(), (QdMyQuest::VEC_QUEST{13}));
  EXPECT_EQ(quests_.GetWantedQuestValue(), 2);
  EXPECT_EQ(quests_.GetClearCount(7), 3);
  EXPECT_TRUE(quests_.IsWantedQuestOpen());
  EXPECT_EQ(quests_.GetDailyTime().Day(), 5u);
}

// Gives every daily field a value other than its default, so that one left untouched by the update
// would show.
void FillDailyFields(QdMyQuest& quests) {
  Kt::PackedTime time;
  time.SetMonth(2);
  time.SetDay(9);
  quests.SetDailyTime(time);
  quests.SetRandomQuest({1, 2});
  quests.SetRandomQuestBuilt(true);
  quests.SetRandomQuestValue(4);
  quests.SetTacticsRandomQuest({3});
  quests.SetTacticsRandomQuestBuilt(true);
  quests.SetTacticsRandomQuestValue(5);
  quests.SetWantedQuest({6});
  quests.SetWantedQuestBuilt(true);
  quests.SetWantedQuestValue(7);
  quests.AddClearCount(9);
  quests.SetWantedQuestOpen(true);
}

TEST_F(UpdateQuestResultTest, AnEmptyDailyBlockEmptiesEveryField) {
  FillDailyFields(quests_);
  // With nothing to read, each field falls back to its default and none keeps its former value.
  UpdateQuestResult(quests_, &table_, questevent::kDaily, Kt::Stream());
  EXPECT_EQ(quests_.GetDailyTime(), Kt::PackedTime());
  EXPECT_TRUE(quests_.GetRandomQuest().empty());
  EXPECT_FALSE(quests_.IsRandomQuestBuilt());
  EXPECT_EQ(quests_.GetRandomQuestValue(), 0);
  EXPECT_TRUE(quests_.GetTacticsRandomQuest().empty());
  EXPECT_FALSE(quests_.IsTacticsRandomQuestBuilt());
  EXPECT_EQ(quests_.GetTacticsRandomQuestValue(), 0);
  EXPECT_TRUE(quests_.GetWantedQuest().empty());
  EXPECT_FALSE(quests_.IsWantedQuestBuilt());
  EXPECT_EQ(quests_.GetWantedQuestValue(), 0);
  EXPECT_EQ(quests_.GetClearCount(9), 0);
  EXPECT_FALSE(quests_.IsWantedQuestOpen());
}

TEST_F(UpdateQuestResultTest, ARefusedDailyListIsLeftEmptyAndTheRestWritten) {
  FillDailyFields(quests_);
  // A time, then a random list of 5 entries with 8 bytes left.
  Kt::Stream data = StreamOf(vtest::HexBytes("d8 14 e7 3d 05 00 00 00 0b 00 00 00"));
  // Five entries need 20 bytes after the count and only 4 follow, so the list is refused. The time
  // read before it stays, and the later fields are written as empty instead of keeping the values
  // set above.
  UpdateQuestResult(quests_, &table_, questevent::kDaily, data);
  EXPECT_EQ(quests_.GetDailyTime().Day(), 5u);
  EXPECT_TRUE(quests_.GetRandomQuest().empty());
  EXPECT_TRUE(quests_.GetWantedQuest().empty());
  EXPECT_EQ(quests_.GetClearCount(9), 0);
}

TEST_F(UpdateQuestResultTest, UnknownKindIsLogged) {
  RuleLogCapture log;
  Apply(99, {1});
  EXPECT_TRUE(log.Saw(L" Can't handling Type: 99"));
}

}  // namespace
