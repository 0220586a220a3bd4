/*
 * Checks the small quest records and the error list they report to, with records built by hand.
 * Problems found in quest data go through SQuestInfoError into one shared list, which
 * DisplayResult prints and empties. A live QuestErrorHook receives them instead, so a test that
 * expects reports creates its hook before the record. RuleLogCapture serves the texts that go to
 * the rule log.
 */
#include <gtest/gtest.h>

#include "base/util/ClockService.h"
#include "rules/quest/QdQuestInfoVerifyUtil.h"
#include "rules/quest/tagQuestLimit.h"
#include "rules/quest/tagQuestNpc.h"
#include "rules/quest/tagQuestReward.h"
#include "rules/quest/tests/QuestErrorHook.h"
#include "rules/units/tests/RuleLogCapture.h"

namespace {

using QdQuestInfoVerifyUtil::SQuestInfoError;

TEST(QuestRecordsTest, ErrorListDisplayAndHook) {
  RuleLogCapture log;
  // The list is shared by the whole program, so true here also shows that nothing was left in it.
  EXPECT_TRUE(QdQuestInfoVerifyUtil::DisplayResult());
  QdQuestInfoVerifyUtil::AddError(
      SQuestInfoError(QdQuestInfoVerifyUtil::ET_DataError, "q1.xml", 12, L"f", 1, Kt::vstring(L"x")));
  // 7 stands for a kind without a name, which must print as [Unknown].
  QdQuestInfoVerifyUtil::AddError(SQuestInfoError(static_cast<QdQuestInfoVerifyUtil::EErrorType>(7), "q2.xml", 3,
                                                  nullptr, 0, Kt::vstring(L"y")));
  EXPECT_FALSE(QdQuestInfoVerifyUtil::DisplayResult());
  EXPECT_TRUE(log.Saw(L"[ET_DataError]-F[q1.xml]-[Q12] x"));
  EXPECT_TRUE(log.Saw(L"[Unknown]-F[q2.xml]-[Q3] y"));
  EXPECT_TRUE(log.Saw(L"------------------  Quest Error Display End  ------------------"));
  // Displaying also emptied the list, so the same call gives true again.
  EXPECT_TRUE(QdQuestInfoVerifyUtil::DisplayResult());

  QuestErrorHook hook;
  QdQuestInfoVerifyUtil::AddError(SQuestInfoError("q.xml", 1));
  EXPECT_EQ(hook.messages().size(), 1u);
  // The hook took the error, so the list stayed empty and there is nothing to display.
  EXPECT_TRUE(QdQuestInfoVerifyUtil::DisplayResult());
}

win32::SYSTEMTIME QuestClock(uint16_t hour, uint16_t minute, uint16_t second) {
  win32::SYSTEMTIME time{};
  time.wYear = 2024;
  time.wMonth = 6;
  time.wDay = 15;
  time.wHour = hour;
  time.wMinute = minute;
  time.wSecond = second;
  return time;
}

TEST(QuestRecordsTest, PeriodsWithWildcards) {
  QuestErrorHook hook;
  SQuestInfoError error("q.xml", 1);
  // A zero field matches anything, in the time as well as in the date. The start 10:00:00
  // therefore means the whole hour 10, and it is exclusive: 10:30 is out and 11:00 is in. The end
  // is inclusive, so 12:59:59 still counts.
  const tagQuestLimitTime daily("0-0-0 10:00:00", "0-0-0 12:00:00", error);
  EXPECT_FALSE(daily.IsIn(QuestClock(10, 30, 0)));
  EXPECT_TRUE(daily.IsIn(QuestClock(11, 0, 0)));
  EXPECT_TRUE(daily.IsIn(QuestClock(12, 59, 59)));
  EXPECT_FALSE(daily.IsIn(QuestClock(13, 0, 0)));
  // With minute 30 given, only the seconds are open: all of 10:30 is excluded and 10:31:00 is the
  // first moment inside.
  const tagQuestLimitTime halfPast("0-0-0 10:30:00", "0-0-0 12:00:00", error);
  EXPECT_FALSE(halfPast.IsIn(QuestClock(10, 30, 59)));
  EXPECT_TRUE(halfPast.IsIn(QuestClock(10, 31, 0)));
  EXPECT_TRUE(hook.messages().empty());

  // One second the wrong way round is enough, and the constructor itself makes the report.
  const tagQuestLimitTime inverted("2024-06-15 10:00:02", "2024-06-15 10:00:01", error);
  EXPECT_TRUE(hook.Saw(L"Wrong Quest Limit Time Start[2024-06-15 10:00:02] -> End[2024-06-15 10:00:01]"));
}

TEST(QuestRecordsTest, LimitChecks) {
  Kt::ManualClock clock;
  clock.SetLocalTime(2024, 6, 16, 9);  // a Sunday
  tagQuestLimit limit;
  limit.kDayOfWeek = {0};
  EXPECT_TRUE(limit.CheckTime());
  limit.kDayOfWeek = {1};
  EXPECT_FALSE(limit.CheckTime());
  limit.iMinLevel = 10;
  EXPECT_FALSE(limit.CheckLevel(9));
  // No upper level was set, so the default lets 99 through.
  EXPECT_TRUE(limit.CheckLevel(99));
  limit.SetClass(63);
  EXPECT_TRUE(limit.CheckClass(63));
  EXPECT_FALSE(limit.CheckClass(64));
  EXPECT_FALSE(limit.CheckClass(-1));
  EXPECT_TRUE(limit.CheckPetLevel(5));
  limit.iPetCashType = 2;
  EXPECT_FALSE(limit.CheckPetCashType(false));
  EXPECT_TRUE(limit.CheckPetCashType(true));
}

TEST(QuestRecordsTest, RewardSets) {
  RuleLogCapture log;
  tagQuestRewardSet any;
  tagQuestRewardSet knight;
  knight.AddClass(3);
  // A class can be listed once; the repeat is refused.
  EXPECT_FALSE(knight.AddClass(3));
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(knight.AddItem(tagQuestRewardItem(100 + i, 1)));
  // A set holds five items; the sixth is refused and the list stays as it was.
  EXPECT_FALSE(knight.AddItem(tagQuestRewardItem(200, 1)));
  EXPECT_EQ(knight.kItemList.size(), 5u);

  QuestErrorHook hook;
  SQuestInfoError error("q.xml", 1);
  tagQuestReward reward;
  EXPECT_TRUE(reward.AddRewardSet(1, knight, error));
  // The result points into the reward's own list and is no copy.
  EXPECT_EQ(reward.GetRewardSet1(1, 3), &reward.kRewardSet1.front());
  EXPECT_EQ(reward.GetRewardSet1(1, 4), nullptr);
  EXPECT_TRUE(reward.AddRewardSet(2, any, error));
  // Two sets that name no class both fit class 4. Adding them succeeds; the clash shows only at
  // lookup, which then gives null and logs the count.
  EXPECT_TRUE(reward.AddRewardSet(2, any, error));
  EXPECT_EQ(reward.GetRewardSet2(1, 4), nullptr);
  EXPECT_TRUE(log.Saw(L"RewardSet 1[ClassNo:4] Count[2] > 1"));
  EXPECT_FALSE(reward.AddRewardSet(3, any, error));
  EXPECT_TRUE(hook.Saw(L"Wrong Reward Set No: 3"));
}

TEST(QuestRecordsTest, NpcMarks) {
  QuestErrorHook hook;
  SQuestInfoError error("q.xml", 1);
  EXPECT_EQ(tagQuestNpc(Kt::GUID(), 5, "END", error).iMark, 240);
  // Mark texts are matched exactly; an unknown one is reported and leaves mark 0.
  EXPECT_EQ(tagQuestNpc(Kt::GUID(), 5, "begin", error).iMark, 0);
  EXPECT_TRUE(hook.Saw(L"wrong Quest Mark[begin], Npc[00000000-0000-0000-0000-000000000000] EventNo[5]"));
  EXPECT_EQ(tagQuestNpc(Kt::GUID(), 6, nullptr, error).iMark, 0);
  EXPECT_TRUE(hook.Saw(L"Quest Mark is NULL"));
}

}  // namespace
