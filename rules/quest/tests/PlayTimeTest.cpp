/*
 * Checks the play time rules: a shared definition with rates, a limit, notices and a reset
 * schedule, and the player object that applies it. The fixture sets a manual clock and the tests
 * load a definition into a process-wide object, so a player's Start depends on both being in place
 * first. Definitions are given in minutes and answered in seconds. The remaining tests follow both
 * objects through their packet forms, with attention to values that would overflow.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "base/util/ClockService.h"
#include "rules/quest/QdDefPlayerPlayTime.h"
#include "rules/quest/QdPlayerPlayTime.h"
#include "rules/time/QdGameClock.h"
#include "rules/units/tests/StreamOf.h"
#include "testing/Fixture.h"
#include "testing/ServiceRegionScope.h"

namespace {

// The clock starts at 10:00 on 15 June 2024, and the reset times and ages expected below depend on
// that. The definition is shared by the whole process, so it is cleared after each test.
class PlayTimeTest : public ::testing::Test {
 protected:
  PlayTimeTest() { SetClock(2024, 6, 15, 10, 0); }
  ~PlayTimeTest() override { GetDefPlayerPlayTime().Clear(); }

  void SetClock(uint16_t year, uint16_t month, uint16_t day, uint16_t hour, uint16_t minute) {
    clock_.SetLocalTime(year, month, day, hour, minute);
    // The game clock is a separate singleton, so it is told to read the time only after clock_ has
    // been moved.
    Kt::TSingleton<QdGameClock>::Instance().ReadTestTime(nullptr);
  }

  // Loads a new definition from scratch. In each row the first number tells rate rows (1) from
  // notices (2), and the second selects the rate table or the notice type.
  static void Define(uint8_t resetType, int32_t resetMinutes, int32_t limitMinutes, std::vector<SPlayTimeRow> rows,
                     uint16_t option = 0) {
    SPlayTimeHeader header;
    header.byResetType = resetType;
    header.iResetTime = resetMinutes;
    header.iLimitTime = limitMinutes;
    header.wOption = option;
    header.byUse = 1;
    GetDefPlayerPlayTime().Clear();
    GetDefPlayerPlayTime().SetDef(header, rows);
    ASSERT_TRUE(GetDefPlayerPlayTime().Build());
  }

  Kt::ManualClock clock_;
};

TEST_F(PlayTimeTest, RateTablesAndLimit) {
  // In table 1 the rate is 50 from 60 to 120 minutes, and 0 from 180 on, where an end of 0 leaves
  // the range open. Minute 150 falls into the gap between them and gets the default of 100.
  Define(0, 0, 180, {{1, 1, 60, 120, 50}, {1, 1, 180, 0, 0}, {1, 6, 0, 10, 7}, {1, 3, 30, 20, 0}});
  QdDefPlayerPlayTime& def = GetDefPlayerPlayTime();
  EXPECT_EQ(def.GetRate1(90 * 60), 50);
  EXPECT_EQ(def.GetRate1(150 * 60), 100);
  EXPECT_EQ(def.GetRate1(200 * 60), 0);
  // The inverted entry of table 3 was refused.
  EXPECT_TRUE(def.IsAllow1(25 * 60));
  // The limit itself still counts as within: 180 minutes are 10800 seconds, and only 10801 is
  // over.
  EXPECT_FALSE(def.IsOverLimit(10800));
  EXPECT_TRUE(def.IsOverLimit(10801));
  // Turning these minutes into seconds would overflow 32 bits, so the result stays at the end of
  // the range.
  for (const auto& [minutes, seconds] : {std::pair{INT32_MAX, INT32_MAX}, std::pair{INT32_MIN, INT32_MIN}}) {
    Define(0, 0, minutes, {});
    EXPECT_EQ(GetDefPlayerPlayTime().GetLimitTimeSec(), seconds) << minutes;
  }
}

// In China a birth date of 2000-01-01 stands for one never given.
TEST_F(PlayTimeTest, APlaceholderBirthDateIsNotAdultInChinaOnly) {
  Kt::TimeStamp placeholder;
  placeholder.year = 2000;
  placeholder.month = 1;
  placeholder.day = 1;
  Kt::TimeStamp later = placeholder;
  // One second is enough to make the date count as real, so the comparison covers the time of day
  // as well as the date.
  later.second = 1;
  EXPECT_FALSE(QdPlayerPlayTime::IsAdult(Kt::TimeStamp())) << "no birth date";
  {
    vtest::ServiceRegionScope region("KOREA");
    EXPECT_TRUE(QdPlayerPlayTime::IsAdult(placeholder));
  }
  vtest::ServiceRegionScope region("CHINA");
  EXPECT_FALSE(QdPlayerPlayTime::IsAdult(placeholder));
  EXPECT_TRUE(QdPlayerPlayTime::IsAdult(later));
}

TEST_F(PlayTimeTest, BuildRunsOnce) {
  Define(1, 30, 180, {});
  EXPECT_TRUE(GetDefPlayerPlayTime().Build());
  // Building twice must not convert twice: 30 minutes are 1800 seconds, and a second pass would
  // give 108000.
  EXPECT_EQ(GetDefPlayerPlayTime().GetResetTime(), 1800);
}

TEST_F(PlayTimeTest, ResetSchedules) {
  // Type 2 resets on a grid that starts at midnight. With 240 minutes the grid is 0, 4, 8, 12 and
  // so on, so at 10:00 the next reset is 12:00, and advancing adds another four hours.
  Define(2, 240, 180, {});
  Kt::PackedTime next = GetDefPlayerPlayTime().GetNextResetTime();
  EXPECT_EQ(next.Day(), 15u);
  EXPECT_EQ(next.Hour(), 12u);
  GetDefPlayerPlayTime().AdvanceReset();
  EXPECT_EQ(GetDefPlayerPlayTime().GetNextResetTime().Hour(), 16u);

  SetClock(2024, 6, 15, 6, 0);
  SPlayTimeHeader header;
  // Type 3 resets once a day at the base time. At 6:00 the 5:00 reset has passed, so the next one
  // is on the 16th, 23 hours away.
  header.byResetType = 3;
  header.byUse = 1;
  header.kResetBaseTime.SetHour(5);
  GetDefPlayerPlayTime().SetDef(header, {});
  ASSERT_TRUE(GetDefPlayerPlayTime().Build());
  next = GetDefPlayerPlayTime().GetNextResetTime();
  EXPECT_EQ(next.Day(), 16u);
  EXPECT_EQ(next.Hour(), 5u);
  EXPECT_EQ(GetDefPlayerPlayTime().GetRemainResetTime(0), 23 * 3600);

  // A zero interval does not divide by zero: the grid is midnight.
  Define(2, 0, 180, {});
  EXPECT_EQ(GetDefPlayerPlayTime().GetNextResetTime().Hour(), 0u);
}

TEST_F(PlayTimeTest, DefinitionOfItsByteForm) {
  const vtest::Bytes bytes = vtest::Fixture("rules/quest/tests/data/play_time_def.hex");
  Kt::Stream stream = StreamOf(bytes);
  GetDefPlayerPlayTime().ReadFromPacket(stream);
  EXPECT_EQ(GetDefPlayerPlayTime().GetLimitTimeSec(), 10800);
  SPlayTimeNotice notice;
  // The answer is the play time at which the notice falls due, 60 minutes, not the 15 minutes
  // still to wait.
  EXPECT_EQ(GetDefPlayerPlayTime().GetNextNotice(45 * 60, notice), 60 * 60);
  EXPECT_EQ(notice.iTextNo, 450100);
  EXPECT_EQ(notice.iDisplayKind, 2);
  Kt::Stream written;
  GetDefPlayerPlayTime().WriteToPacket(written);
  EXPECT_EQ(written.Data(), bytes);
}

TEST_F(PlayTimeTest, NextNoticeByType) {
  // Type 1 repeats every 30 minutes. Type 4 falls due at 60 minutes too, yet the text returned
  // there is that of type 1. The row of type 9 is never the one chosen in these calls.
  Define(0, 0, 180, {{2, 1, 30, 0, 1}, {2, 4, 60, 0, 4}, {2, 3, 20, 0, 3}, {2, 2, 5, 0, 2}, {2, 9, 1, 0, 9}});
  SPlayTimeNotice notice;
  EXPECT_EQ(GetDefPlayerPlayTime().GetNextNotice(45 * 60, notice), 60 * 60);
  EXPECT_EQ(notice.iTextNo, 1);
  // At exactly 60 minutes the type-4 notice is no candidate.
  EXPECT_EQ(GetDefPlayerPlayTime().GetNextNotice(60 * 60, notice), 90 * 60);
  // After the limit: every 20 minutes beyond it, and 5 past it once.
  EXPECT_EQ(GetDefPlayerPlayTime().GetNextNotice(181 * 60, notice), 185 * 60);
  EXPECT_EQ(notice.iTextNo, 2);
}

TEST_F(PlayTimeTest, StartAndUpdate) {
  Define(0, 0, 180, {{1, 1, 60, 120, 50}}, 0x02);
  Kt::TimeStamp adult;
  adult.year = 1990;
  adult.month = 1;
  adult.day = 1;
  Kt::TimeStamp minor;
  minor.year = 2006;
  minor.month = 6;
  // On the fixture's date this player is 17 and turns 18 the next day, so the age has to be worked
  // out to the day.
  minor.day = 16;
  QdPlayerPlayTime player;
  int32_t play = 90 * 60;
  int32_t rest = 0;
  player.Start(minor, false, play, rest, Kt::PackedTime());
  EXPECT_TRUE(player.IsMinor());
  EXPECT_TRUE(player.IsUse());
  EXPECT_EQ(player.GetRate1(), 50);

  player.Start(adult, false, play, rest, Kt::PackedTime());
  EXPECT_FALSE(player.IsUse());
  // The rate still follows the definition, 50 at 90 minutes, for an adult to whom the rule does
  // not apply. IsUse has to be asked as well before the rate is applied.
  EXPECT_EQ(player.GetRate1(), 50);

  GetDefPlayerPlayTime().Clear();
  QdPlayerPlayTime unused;
  unused.Start(minor, false, play, rest, Kt::PackedTime());
  EXPECT_FALSE(unused.IsUse());
  // With no definition loaded a minor is not held to the rule either, and the rate is the full
  // 100.
  EXPECT_EQ(unused.GetRate1(), 100);
}

// Update sets the bit and never clears it; the next Start starts it afresh.
TEST_F(PlayTimeTest, OverLimitBitIsSetByUpdateAndClearedOnlyByStart) {
  Define(0, 0, 180, {});
  Kt::TimeStamp minor;
  minor.year = 2010;
  minor.month = 1;
  minor.day = 1;
  QdPlayerPlayTime player;
  int32_t play = 10801;
  int32_t rest = 0;
  player.Start(minor, false, play, rest, Kt::PackedTime());
  EXPECT_NE(player.GetPlayFlag() & QdPlayerPlayTime::kOverLimit, 0);
  player.SetPlayTime(10800);
  player.Update();
  EXPECT_NE(player.GetPlayFlag() & QdPlayerPlayTime::kOverLimit, 0) << "kept under the limit";
  // Exactly at the limit is not over it, so this Start leaves the bit clear.
  play = 10800;
  player.Start(minor, false, play, rest, Kt::PackedTime());
  EXPECT_EQ(player.GetPlayFlag() & QdPlayerPlayTime::kOverLimit, 0);
}

TEST_F(PlayTimeTest, TimesFromThePacketSaturate) {
  const int64_t now = Kt::TSingleton<QdGameClock>::Instance().GetLocalTimeIn(10000000);
  struct Case {
    int32_t play;
    int64_t start;
    int64_t total;
    int64_t connect;
    int32_t playTime;
    int64_t totalTime;
  };
  const Case cases[] = {
      {5, 0, 7, 0, 5, 7},
      {5, now - 10, 7, 10, 15, 17},
      {INT32_MAX, now - 10, 0, 10, INT32_MAX, 10},
      {0, INT64_MIN, 0, INT64_MAX, INT32_MAX, INT64_MAX},
      {0, INT64_MAX, INT64_MIN, now - INT64_MAX, INT32_MIN, INT64_MIN},
      {0, now - 10, INT64_MAX, 10, 10, INT64_MAX},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    // Play and rest time (i32); play start, rest start, total (i64); the rates.
    vtest::Bytes bytes;
    vtest::PutU32(bytes, static_cast<uint32_t>(c.play));
    vtest::PutU32(bytes, 0);
    vtest::PutU64(bytes, static_cast<uint64_t>(c.start));
    vtest::PutU64(bytes, 0);
    vtest::PutU64(bytes, static_cast<uint64_t>(c.total));
    bytes.resize(bytes.size() + QdPlayerPlayTime::kRateWireSize, 0);
    Kt::Stream stream = StreamOf(bytes);
    QdPlayerPlayTime player;
    ASSERT_TRUE(player.ReadFromPacket(stream));
    EXPECT_EQ(player.GetConnectTime(), c.connect);
    EXPECT_EQ(player.GetPlayTime(), c.playTime);
    EXPECT_EQ(player.GetTotalPlayTime(), c.totalTime);
  }
}

TEST_F(PlayTimeTest, PlayerBlocksOfTheirByteForm) {
  const vtest::Bytes bytes = vtest::Fixture("rules/quest/tests/data/player_play_time.hex");
  ASSERT_EQ(bytes.size(), QdPlayerPlayTime::kWireSize);
  QdPlayerPlayTime player;
  player.SetExtra(9);
  Kt::Stream stream = StreamOf(bytes);
  ASSERT_TRUE(player.ReadFromPacket(stream));
  EXPECT_EQ(player.GetPlayTime(), 3600);
  EXPECT_EQ(player.GetTotalPlayTime(), 7200);
  EXPECT_TRUE(player.IsMinor());
  EXPECT_EQ(player.GetRate1(), 50);
  EXPECT_EQ(player.GetDenyFlag(), 2);
  Kt::Stream written;
  player.WriteToPacket(written);
  // The extra value of 9 set before the read has no place in the bytes, so the output still
  // matches the input.
  EXPECT_EQ(written.Data(), bytes);
  Kt::Stream rates;
  player.WriteRateToPacket(rates);
  // The rates are the last part of the full form, and can also be sent alone.
  EXPECT_EQ(rates.Data(), vtest::Bytes(bytes.end() - QdPlayerPlayTime::kRateWireSize, bytes.end()));

  QdPlayerPlayTime copy;
  copy.SetExtra(3);
  copy = player;
  // Assignment copies the rates but leaves the target's own extra value alone.
  EXPECT_EQ(copy.GetExtra(), 3);
  EXPECT_EQ(copy.GetRate1(), 50);
}

// 1 % of 50 is half a coin, raised to 1; of 250, 2.5 cut to 2. The share is
// worked out in single precision (2^24 + 1 at 100 % gives 2^24). A rate past
// any sensible value keeps the amount at the 32-bit end.
TEST_F(PlayTimeTest, TheMoneyRateCutsAmountsWhileTheRuleIsInUse) {
  struct Case {
    uint8_t flag;
    int32_t rate;
    int32_t amount;
    int32_t expected;
  };
  // A rate of 0 really gives 0; the raise to 1 is for shares that are above zero. With only
  // kDefFlag set the amount is left as it is.
  for (const Case& c : {Case{QdPlayerPlayTime::kUse, 1, 50, 1}, Case{QdPlayerPlayTime::kUse, 1, 250, 2},
                        Case{QdPlayerPlayTime::kUse, 0, 250, 0}, Case{QdPlayerPlayTime::kDefFlag, 1, 250, 250},
                        Case{QdPlayerPlayTime::kUse, 100, 16777217, 16777216},
                        Case{QdPlayerPlayTime::kUse, 2000000000, 100000, INT32_MAX},
                        Case{QdPlayerPlayTime::kUse, 2000000000, -100000, INT32_MIN}}) {
    QdPlayerPlayTime player;
    player.SetPlayFlag(c.flag);
    player.SetRate1(c.rate);
    int32_t amount = c.amount;
    player.ApplyMoneyRate(amount);
    EXPECT_EQ(amount, c.expected) << c.rate << " " << c.amount;
  }
}

}  // namespace
