/*
 * Tests the achievement record: two flag bits per number, points by category with their total
 * under 0, and time limits by number. A packet holds 250 bytes of flags, then the counted limits,
 * then the counted points. The tests also fix how the ways of filling a record differ: a packet
 * read keeps limits already held, a database read replaces them, and assignment leaves the points
 * alone.
 */
#include <gtest/gtest.h>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "base/util/ClockService.h"
#include "rules/premium/QdAchievements.h"
#include "rules/realm/tests/FakeDBResult.h"
#include "rules/time/QdGameClock.h"
#include "testing/Fixture.h"

namespace {

Kt::PackedTime AchievementTimeOf(uint16_t year, uint16_t month, uint16_t day, uint16_t hour, uint16_t minute) {
  return Kt::PackedTime(win32::SYSTEMTIME{year, month, 0, day, hour, minute, 0, 0});
}

TEST(QdAchievements, FlagPositionsAndUpdates) {
  // Number n owns bits 2n and 2n + 1, the second when flag is true. So 5 with true is bit 11, byte
  // 1 with mask 0x08, and 999 with true is bit 1999, the last bit of byte 249.
  const struct {
    int32_t number;
    bool flag;
    bool valid;
    size_t byte;
    uint8_t mask;
  } cases[] = {{0, false, true, 0, 0x01},    {0, true, true, 0, 0x02},   {5, true, true, 1, 0x08},
               {999, true, true, 249, 0x80}, {1000, false, false, 0, 0}, {-1, true, false, 0, 0}};
  for (const auto& c : cases) {
    size_t byte = 0;
    uint8_t mask = 0;
    ASSERT_EQ(QdAchievements::GetFlagPos(c.number, c.flag, byte, mask), c.valid) << c.number;
    if (!c.valid) continue;
    EXPECT_EQ(byte, c.byte) << c.number;
    EXPECT_EQ(mask, c.mask) << c.number;
  }

  QdAchievements record;
  ASSERT_TRUE(record.SetComplete(999));
  // Completing sets both bits of a number; for 999 these are the top two of the last byte.
  EXPECT_EQ(record.GetFlags()[249], 0xC0);
  EXPECT_FALSE(record.SetComplete(1000));
  EXPECT_FALSE(record.IsComplete(1000));
  ASSERT_TRUE(record.SetComplete(5));
  EXPECT_TRUE(record.IsRewardPending(5));
  // A pending reward needs both bits. Taking it clears the second and leaves the achievement
  // complete; SetFlag1 with false below makes the reward pending again.
  ASSERT_TRUE(record.SetRewardTaken(5, true));
  EXPECT_TRUE(record.IsComplete(5));
  EXPECT_FALSE(record.IsFlag1(5));
  ASSERT_TRUE(record.SetFlag1(5, false));
  EXPECT_TRUE(record.IsRewardPending(5));
  ASSERT_TRUE(record.ResetComplete(5));
  EXPECT_FALSE(record.IsComplete(5) || record.IsRewardPending(5));
}

TEST(QdAchievements, PointsKeepTheirTotal) {
  QdAchievements record;
  record.AddPoint(3, 50);
  EXPECT_EQ(record.GetPoint(3), 50);
  // Adding to a category raises the total under 0 by the same amount.
  EXPECT_EQ(record.GetPoint(0), 50);
  record.AddPoint(0, 50);
  record.SetPoint(7, 1);
  record.AddPoint(7, 1);
  // Neither adding to 0 directly nor category 7 changes the total, and 7 is not even stored.
  EXPECT_EQ(record.GetPoint(0), 50);
  EXPECT_EQ(record.GetPoints().count(7), 0u);
  record.SetPoint(6, 25);  // setting a category stores it alone
  EXPECT_EQ(record.GetPoint(6), 25);
  EXPECT_EQ(record.GetPoint(0), 50);
  record.SetPoint(0, 999);  // the total itself may be set
  EXPECT_EQ(record.GetPoint(0), 999);
  record.RecalcTotalPoint();
  // The total is summed anew from the categories, 50 + 25, and the 999 set by hand is lost.
  EXPECT_EQ(record.GetPoint(0), 75);
  EXPECT_EQ(record.GetPoint(4), 0);
  // Sums are plain 32-bit sums: past the maximum they wrap round.
  record.AddPoint(2, INT32_MAX);
  EXPECT_EQ(record.GetPoint(2), INT32_MAX);
  // 75 + INT32_MAX is one past the maximum plus 74, which wraps to INT32_MIN + 74.
  EXPECT_EQ(record.GetPoint(0), INT32_MIN + 74);
  record.AddPoint(2, 2);
  EXPECT_EQ(record.GetPoint(2), INT32_MIN + 1);
}

TEST(QdAchievements, TheRecordTravelsWholeAndAReadAddsToWhatIsHeld) {
  // Achievement 0 complete with its reward, 999 complete; limit of 7 at
  // 2024-02-29 00:00 (packed 0x00007498); points {0: 50, 3: 50}.
  vtest::Bytes bytes(250, 0);
  // Both bits of achievement 0, then both of 999 in the last byte.
  bytes[0] = 0x03;
  bytes[249] = 0xC0;
  const vtest::Bytes tail = vtest::HexBytes(
      "01 00 00 00  07 00 00 00 98 74 00 00"
      "02 00 00 00  00 00 00 00 32 00 00 00  03 00 00 00 32 00 00 00");
  bytes.insert(bytes.end(), tail.begin(), tail.end());

  QdAchievements record;
  record.SetComplete(0);
  record.SetComplete(999);
  record.SetTimeLimit(7, AchievementTimeOf(2024, 2, 29, 0, 0));
  record.AddPoint(3, 50);
  Kt::Stream out;
  record.WriteToPacket(out);
  EXPECT_EQ(vtest::Bytes(out.Data().begin(), out.Data().end()), bytes);

  QdAchievements read;
  // 8 is not in the packet and 7 is, with another date, so the read shows what happens to each.
  read.SetTimeLimit(8, AchievementTimeOf(2024, 1, 1, 0, 0));
  read.SetTimeLimit(7, AchievementTimeOf(2024, 1, 2, 0, 0));
  read.SetPoint(5, 9);
  Kt::Stream in;
  in.Push(bytes.data(), bytes.size());
  ASSERT_TRUE(read.ReadFromPacket(in));
  EXPECT_TRUE(read.IsComplete(999));
  int32_t limit = 0;
  int32_t heldSeven = 0;
  {
    // A separate record yields the packed number of 2024-01-02, to compare with the limit kept
    // after the read.
    QdAchievements held;
    held.SetTimeLimit(7, AchievementTimeOf(2024, 1, 2, 0, 0));
    ASSERT_TRUE(held.GetTimeLimit(7, heldSeven));
  }
  ASSERT_TRUE(read.GetTimeLimit(7, limit));
  EXPECT_EQ(limit, heldSeven) << "a key already held keeps its value";
  EXPECT_TRUE(read.GetTimeLimit(8, limit)) << "nothing is emptied";
  EXPECT_EQ(read.GetPoint(5), 9);
  EXPECT_EQ(read.GetPoint(0), 50);

  // Assignment takes the flags and the limits; the points stay the target's.
  QdAchievements copy;
  // Category 4 exists only in the target, so it shows that assignment does not touch the points.
  copy.SetPoint(4, 11);
  copy = read;
  EXPECT_TRUE(copy.IsComplete(999) && copy.GetTimeLimit(7, limit));
  EXPECT_EQ(copy.GetPoint(3), 0);
  EXPECT_EQ(copy.GetPoint(4), 11);
  // Reset clears the flags and the limits and keeps the points.
  read.Reset();
  EXPECT_FALSE(read.IsComplete(999) || read.GetTimeLimit(7, limit));
  EXPECT_EQ(read.GetPoint(3), 50);
  EXPECT_TRUE(copy.GetTimeLimit(8, limit)) << "the limit held before the read went along";

  Kt::Stream cut;
  // One byte short, so the last point value cannot be read and the read fails.
  cut.Push(bytes.data(), bytes.size() - 1);
  EXPECT_FALSE(read.ReadFromPacket(cut));
  EXPECT_FALSE(read.EraseTimeLimit(8));
  EXPECT_TRUE(copy.EraseTimeLimit(7));
  EXPECT_FALSE(copy.GetTimeLimit(7, limit));
}

TEST(QdAchievements, ExpiredLimitsBecomeOrders) {
  Kt::ManualClock clock;
  const win32::SYSTEMTIME now{2024, 3, 0, 5, 12, 0, 0, 0};
  Kt::TSingleton<QdGameClock>::Instance().Begin(&now, &now);
  QdAchievements record;
  record.SetTimeLimit(1, AchievementTimeOf(2024, 3, 5, 11, 59));
  record.SetTimeLimit(2, AchievementTimeOf(2024, 3, 5, 12, 0));  // equal to now: not yet
  record.SetTimeLimit(3, AchievementTimeOf(2024, 3, 6, 0, 0));
  CONT_ITEM_MODIFY_ORDER orders;
  std::list<int32_t> expired;
  Kt::GUID owner;
  owner.Data1 = 42;
  // Only the limit at 11:59 has passed. The call reports it in both lists but leaves it in the
  // record.
  record.CheckTimeLimit(owner, orders, expired);
  EXPECT_EQ(expired, (std::list<int32_t>{1}));
  ASSERT_EQ(orders.size(), 1u);
  EXPECT_EQ(orders.front().type, 0);
  EXPECT_EQ(orders.front().subValue, 0x460000);
  EXPECT_EQ(orders.front().ownerGuid, owner);
  const Kt::Stream& payload = orders.front().payload;
  // The payload is the achievement number in 32 bits and one zero byte.
  EXPECT_EQ(vtest::Bytes(payload.Data().begin(), payload.Data().end()), vtest::HexBytes("01 00 00 00 00"));
  EXPECT_TRUE(record.GetTimeLimits().count(1));  // removed by the change that follows
}

TEST(QdAchievements, DatabaseRows) {
  QdAchievements record;
  vtest::Bytes flags(250, 0);
  flags[2] = 0x10;
  FakeDBResult row(IDBResult::kRows);
  row.AddBytes(flags);
  // The fake row gives its columns in the order added, so the reads below must keep this order:
  // flags, two limits, four points.
  row.Add<int32_t>(7).Add<uint32_t>(0x7498).Add<int32_t>(7).Add<uint32_t>(0x7499);
  row.Add<int32_t>(0).Add<int32_t>(500).Add<int32_t>(2).Add<int32_t>(20).Add<int32_t>(9).Add<int32_t>(1);
  row.Add<int32_t>(6).Add<int32_t>(5);
  ASSERT_TRUE(record.ReadFlagsFromDB(row));
  EXPECT_TRUE(record.IsComplete(10));  // bit 20
  record.ReadExpiryFromDB(row, 2);
  int32_t limit = 0;
  ASSERT_TRUE(record.GetTimeLimit(7, limit));
  // Unlike a packet read, which keeps the value held for a key.
  EXPECT_EQ(limit, 0x7499);  // the later row replaces
  record.ReadPointsFromDB(row, 4);
  // 20 + 5 from categories 2 and 6; the 500 read for category 0 is not used, and category 9 is not
  // stored.
  EXPECT_EQ(record.GetPoint(0), 25);  // the sum, whatever category 0 read as
  EXPECT_EQ(record.GetPoints().count(9), 0u);
}

}  // namespace
