/*
 * Drives the game time with a hand-set tick to check elapsed time, the local and game times built
 * on it, and the outcome of each synchronisation. Every test sets the tick before it starts or
 * syncs the clock, because elapsed time is measured from the tick at that moment. Sync data
 * arrives either as hex clock records through ReadFromPacket or as plain values through SyncTime,
 * and captured log lines confirm which path was taken.
 */
#include "rules/time/CGameTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/text/Stream.h"
#include "base/text/TimeStamp.h"
#include "base/util/ClockService.h"
#include "rules/units/tests/RuleLogCapture.h"
#include "testing/Fixture.h"

namespace {

// 1700000000 s and 250000 us, then the 12 bytes the reader ignores.
const char kBaseImage[] = "00 f1 53 65 00 00 00 00  90 d0 03 00  00 00 00 00 00 00 00 00 00 00 00 00";

// A full record is 60 bytes: the local base and the game base, 24 each and here the same image,
// then the tail with elapsed milliseconds, wrap count and speed, four bytes each, lowest byte
// first. A shorter tail makes a record that ends early.
Kt::Stream Record(const char* tail) {
  const vtest::Bytes bytes = vtest::HexBytes(std::string(kBaseImage) + kBaseImage + tail);
  Kt::Stream stream;
  stream.Push(bytes.data(), bytes.size());
  return stream;
}

// The clock is declared before the game time, so it exists first and is destroyed last.
class CGameTimeTest : public ::testing::Test {
 protected:
  Kt::ManualClock clock_;
  CGameTime time_;
};

TEST_F(CGameTimeTest, ElapsedAcrossTheTickWrap) {
  clock_.SetTick(0xFFFFFF00u);
  const win32::SYSTEMTIME now{2024, 1, 1, 1, 0, 0, 0, 0};
  ASSERT_TRUE(time_.Begin(&now, &now));
  clock_.SetTick(0x10);
  // From the start tick to 0xFFFFFFFF is 0xFF, and 0x10 more gives 0x10F.
  EXPECT_EQ(time_.GetElapsedMilliseconds(), 0x10Fu);  // one short of the modular difference
  clock_.SetTick(0x100);
  EXPECT_EQ(time_.GetTotalElapsedMilliseconds(), 0x1FFu);
  // The tick has passed zero but is still below the start tick, so no full round is counted yet.
  EXPECT_EQ(time_.GetWrapCount(), 0u);
  // Past the start tick again: one wrap, worth 0xFFFFFFFF, and logged.
  RuleLogCapture log;
  clock_.SetTick(0xFFFFFF80u);
  // 0xFFFFFF80 less the start tick 0xFFFFFF00 is 0x80, added to the one counted round.
  EXPECT_EQ(time_.GetTotalElapsedMilliseconds(), 0xFFFFFFFFull + 0x80);
  EXPECT_EQ(time_.GetWrapCount(), 1u);
  EXPECT_TRUE(log.Saw(L"] Update High ElapsedTime"));
  EXPECT_TRUE(log.Saw(L"[CGameTime]["));
}

// Without a Begin the base is the 1970 epoch: 61000 ms is one minute and one second past it.
TEST_F(CGameTimeTest, UnstartedClockCountsFromTickZero) {
  clock_.SetTick(61000);
  win32::SYSTEMTIME t{};
  ASSERT_TRUE(time_.GetLocalTime(&t));
  EXPECT_EQ(t.wYear, 1970);
  EXPECT_EQ(t.wMinute, 1);
  EXPECT_EQ(t.wSecond, 1);
  EXPECT_FALSE(time_.GetLocalTime(static_cast<win32::SYSTEMTIME*>(nullptr)));
}

TEST_F(CGameTimeTest, GameTimeRunsAtItsSpeed) {
  clock_.SetTick(1000);
  // The third field is the weekday and the fourth the day, so this is the 28th.
  const win32::SYSTEMTIME local{2024, 2, 3, 28, 12, 0, 0, 0};
  ASSERT_TRUE(time_.Begin(&local, &local));
  time_.SetTimeSpeed(2.0f);
  clock_.Advance(30000);
  Kt::TimeStamp stamp;
  time_.GetLocalTime(stamp);
  // 30000 ms pass: the local time gains 30 s whatever the speed, the game time 60 s at speed 2.0.
  EXPECT_EQ(stamp.str(), L"2024-2-28 12:0:30");
  time_.GetGameTime(stamp);
  EXPECT_EQ(stamp.str(), L"2024-2-28 12:1:0");
}

TEST_F(CGameTimeTest, BeginWithOneTimeKeepsTheOtherRunning) {
  clock_.SetTick(0);
  const win32::SYSTEMTIME local{2024, 2, 3, 28, 12, 0, 0, 0};
  ASSERT_TRUE(time_.Begin(&local, &local));
  clock_.Advance(5000);
  const win32::SYSTEMTIME game{2030, 1, 0, 2, 3, 4, 5, 0};
  RuleLogCapture log;
  // Only the game time gets a new base here. The local time runs on from the first Begin, 5 s + 1
  // s = 6 s, while the game time counts just the last second.
  ASSERT_TRUE(time_.Begin(nullptr, &game));
  clock_.Advance(1000);
  Kt::TimeStamp stamp;
  time_.GetLocalTime(stamp);
  EXPECT_EQ(stamp.str(), L"2024-2-28 12:0:6");
  time_.GetGameTime(stamp);
  EXPECT_EQ(stamp.str(), L"2030-1-2 3:4:6");
  EXPECT_FALSE(time_.Begin(nullptr, nullptr));
  EXPECT_TRUE(log.Saw(L"Cannot Begin GameTime because parameter time is NULL"));
  // Logged in order: the Begin without a local time said so once.
  EXPECT_EQ(log.Count(L"[CGameTime::SystemTime2AceTime]-["), 1);
  EXPECT_EQ(log.Count(L"Parameter is NULL"), 1);
}

TEST_F(CGameTimeTest, ClockRecordFromTheDescription) {
  clock_.SetTick(20000);
  Kt::Stream in = Record("88 13 00 00  00 00 00 00  00 00 80 3f");  // 5000 ms, no wrap, speed 1.0
  EXPECT_EQ(time_.ReadFromPacket(in), CGameTime::kFirstSynced);
  EXPECT_EQ(time_.GetElapsedMilliseconds(), 5000u);
  ACE_Time_Value local;
  time_.GetLocalTime(local);
  // The base of 1700000000.25 s plus the 5000 ms already elapsed in the record.
  EXPECT_EQ(local.sec(), 1700000005);
  EXPECT_EQ(local.usec(), 250000);

  Kt::Stream out;
  time_.WriteToPacket(out);
  // The tick has not moved since the read, so elapsed is still 5000. The times written are the
  // bases, not the running times, which is why the bytes match.
  EXPECT_EQ(out.Data(), Record("88 13 00 00  00 00 00 00  00 00 80 3f").Data());
}

TEST_F(CGameTimeTest, AShortRecordReadsOnAndOnlySpeedsThatAreNoNumberAreRefused) {
  clock_.SetTick(20000);
  // The speed lacks a byte: its pop fails and the clock keeps its speed; the sync still runs.
  Kt::Stream shortRecord = Record("88 13 00 00  00 00 00 00  00 00 80");
  EXPECT_EQ(time_.ReadFromPacket(shortRecord), CGameTime::kFirstSynced);
  EXPECT_EQ(time_.GetTimeSpeed(), 1.0f);
  EXPECT_EQ(time_.GetElapsedMilliseconds(), 5000u);

  for (float speed : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    Kt::Stream in = Record("88 13 00 00  00 00 00 00");
    in.Push(speed);
    EXPECT_EQ(time_.ReadFromPacket(in), Kt::E_FAIL) << speed;
    EXPECT_EQ(time_.GetTimeSpeed(), 1.0f);
  }
  // A stopped or backward game clock is a clock the server may send.
  for (float speed : {0.0f, -1.0f}) {
    Kt::Stream in = Record("88 13 00 00  00 00 00 00");
    in.Push(speed);
    // Only the refusal is ruled out; which sync result comes back depends on the clock's earlier
    // syncs and is not the point here.
    EXPECT_NE(time_.ReadFromPacket(in), Kt::E_FAIL) << speed;
    EXPECT_EQ(time_.GetTimeSpeed(), speed);
  }
}

// A time image of the given seconds (eight bytes, as hex), 0 us.
std::string ImageOf(const char* seconds) {
  return std::string(seconds) + " 00 00 00 00  00 00 00 00 00 00 00 00 00 00 00 00";
}

TEST_F(CGameTimeTest, RecordsOfTimesNoDateHoldsAreRefusedAndChangeNothing) {
  clock_.SetTick(20000);
  const char* kTail = " 88 13 00 00  00 00 00 00  00 00 00 40";  // 5000 ms, no wrap, speed 2.0
  // 2^48 s (year 8.9 million), 2^63 - 1 s and -2^63 s: the seconds times
  // 10^7 are past 64 bits for the last two.
  const char* kSeconds[] = {"00 00 00 00 00 00 01 00", "FF FF FF FF FF FF FF 7F", "00 00 00 00 00 00 00 80"};
  const char* kDate = "00 f1 53 65 00 00 00 00";  // 1700000000 s
  RuleLogCapture log;
  for (const char* seconds : kSeconds) {
    // Each bad time stands once as the local and once as the game base beside a good date, so both
    // are shown to be checked: three times two gives the six refusals logged.
    for (int i = 0; i < 2; ++i) {
      const std::string local = ImageOf(i == 0 ? seconds : kDate);
      const std::string game = ImageOf(i == 1 ? seconds : kDate);
      const vtest::Bytes bytes = vtest::HexBytes(local + game + kTail);
      Kt::Stream in;
      in.Push(bytes.data(), bytes.size());
      EXPECT_EQ(time_.ReadFromPacket(in), Kt::E_FAIL) << seconds << (i == 0 ? " local" : " game");
    }
  }
  EXPECT_TRUE(log.SawTimes(L"a clock record's time is no date: refused", 6));
  EXPECT_EQ(time_.GetTimeSpeed(), 1.0f) << "the speed of a refused record is not taken";
  EXPECT_EQ(time_.GetSyncState(), CGameTime::kInStep);
  ACE_Time_Value local;
  time_.GetLocalTime(local);
  // Tick 20000 counted from zero is 20 s, so no refused base was taken over.
  EXPECT_EQ(local.sec(), 20) << "still the unsynchronised clock";
  // The last second a file time holds (30827-12-31 23:59:59) is a date.
  const vtest::Bytes last = vtest::HexBytes(ImageOf("ff 4b 31 08 d4 00 00 00") + ImageOf(kDate) + kTail);
  Kt::Stream in;
  in.Push(last.data(), last.size());
  // Still the first sync, which also shows that the six refusals left the clock unsynchronised.
  EXPECT_EQ(time_.ReadFromPacket(in), CGameTime::kFirstSynced);
}

TEST_F(CGameTimeTest, AGameTimeRunPastEveryDateDoesNotConvert) {
  clock_.SetTick(0);
  const ACE_Time_Value base(1700000000, 0);
  ASSERT_EQ(time_.SyncTime(base, base, 0, 0), CGameTime::kFirstSynced);
  // One second at this speed is far beyond the last date, so the game time fails to convert while
  // the local time, which ignores the speed, still does.
  time_.SetTimeSpeed(std::numeric_limits<float>::max());
  clock_.Advance(1000);
  win32::SYSTEMTIME t{};
  EXPECT_FALSE(time_.GetGameTime(&t));
  EXPECT_TRUE(time_.GetLocalTime(&t));
  EXPECT_EQ(t.wYear, 2023);
}

TEST_F(CGameTimeTest, DriftDecidesResynchronisation) {
  clock_.SetTick(100000);
  const ACE_Time_Value base(1700000000, 0);
  RuleLogCapture log;
  ASSERT_EQ(time_.SyncTime(base, base, 10000, 0), CGameTime::kFirstSynced);
  EXPECT_TRUE(log.Saw(L"[CGameTime::SyncTime]-["));
  EXPECT_TRUE(log.Saw(L"] GameTime First Synced"));
  EXPECT_TRUE(log.Saw(L"\t\tGameTime:2023-11-14 22:13:20 00\""));
  clock_.Advance(2000);  // own elapsed 12000
  // A difference of exactly 1000 ms is tolerated and leaves the clock's own 12000 in place; 1001
  // ms makes it take over the sent value.
  EXPECT_EQ(time_.SyncTime(base, base, 13000, 0), CGameTime::kInStep);
  EXPECT_EQ(time_.GetElapsedMilliseconds(), 12000u);
  EXPECT_EQ(time_.SyncTime(base, base, 13001, 0), CGameTime::kResynced);
  EXPECT_EQ(time_.GetElapsedMilliseconds(), 13001u);

  // Re-sync, re-sync, in step, in step.
  EXPECT_EQ(time_.SyncTime(base, base, 20000, 0), CGameTime::kResynced);
  EXPECT_TRUE(log.Saw(L"GameTime Synced Again Time Different[6999]"));
  EXPECT_TRUE(log.Saw(L"\t\tLocalTime:2023-11-14 22:13:20 00\""));
  EXPECT_TRUE(log.Saw(L"Critical Error!! GameTime Sync Error!!! loop...."));
  // The first sync in step after a resync has its own result; the one after it is plain kInStep.
  EXPECT_EQ(time_.SyncTime(base, base, 20000, 0), CGameTime::kInStepAgain);
  EXPECT_EQ(time_.SyncTime(base, base, 20000, 0), CGameTime::kInStep);
}

// A stored local base of zero reads as not yet synced. The second call is therefore a first sync,
// whatever the difference, and takes over the wrap count.
TEST_F(CGameTimeTest, AZeroLocalBaseSyncsAsTheFirstAgain) {
  clock_.SetTick(0);
  ASSERT_EQ(time_.SyncTime(ACE_Time_Value::zero, ACE_Time_Value::zero, 0, 0), CGameTime::kFirstSynced);
  EXPECT_EQ(time_.SyncTime(ACE_Time_Value(5), ACE_Time_Value(5), 99999, 2), CGameTime::kFirstSynced);
  EXPECT_EQ(time_.GetWrapCount(), 2u);
}

TEST_F(CGameTimeTest, CopiesCarryTheState) {
  clock_.SetTick(500);
  time_.SyncTime(ACE_Time_Value(100), ACE_Time_Value(200), 100, 3);
  time_.SetTimeSpeed(1.5f);
  CGameTime copy(time_);
  EXPECT_EQ(copy.GetWrapCount(), 3u);
  EXPECT_EQ(copy.GetTimeSpeed(), 1.5f);
  // The sync at tick 500 with 100 ms elapsed must carry over to the copy; counting from tick zero,
  // it would answer 500.
  EXPECT_EQ(copy.GetElapsedMilliseconds(), 100u);
}

}  // namespace
