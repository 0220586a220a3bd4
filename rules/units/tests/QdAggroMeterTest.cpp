/*
 * Feeds amounts into aggro meters and checks the records, totals and target choices that result. A
 * feed names a target and perhaps a second GUID and a group; the meter keeps a record for each
 * GUID it credits, taken from a pool that all meters share. Because of that sharing, the pool
 * tests compare use counts with a value read beforehand instead of with fixed numbers. Tests that
 * depend on idle time drive a manual clock, and an owner value of 0 switches off the first-feed
 * bonus where it would blur the sums.
 */
#include "rules/units/QdAggroMeter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "base/util/ClockService.h"
#include "rules/units/tests/RuleLogCapture.h"
#include "rules/units/tests/UnitTestSupport.h"

namespace {

// Just Data1 is set, which is what TargetNumbers reads back, so a test can name its GUIDs by small
// numbers.
Kt::GUID AggroGuidOf(uint32_t value) {
  Kt::GUID guid;
  guid.Data1 = value;
  return guid;
}

// A second value of 0 means no second GUID, so the number 0 cannot be used for a real one.
tagAggro::Key AggroKeyOf(uint32_t target, uint32_t second = 0) {
  return {AggroGuidOf(target), second == 0 ? Kt::GUID() : AggroGuidOf(second)};
}

const tagAggro& RecordOf(const QdAggroMeter& meter, uint32_t target) { return *meter.GetRecords().at(AggroGuidOf(target)); }

std::vector<uint32_t> TargetNumbers(const QdAggroMeter::CONT_GUID& targets) {
  std::vector<uint32_t> numbers;
  for (const Kt::GUID& guid : targets) numbers.push_back(guid.Data1);
  return numbers;
}

TEST(QdAggroMeter, ConstructionsAndClearing) {
  const int32_t before = QdAggroMeter::EntryPool().GetUseCount();
  QdAggroMeter meter(AggroGuidOf(9), 250);
  EXPECT_EQ(meter.GetOwner(), AggroGuidOf(9));
  EXPECT_EQ(meter.GetOwnerValue(), 250);
  ASSERT_TRUE(meter.AddVal(1, AggroKeyOf(1, 2), 10));
  ASSERT_TRUE(meter.AddVal(2, AggroKeyOf(3), 10));
  // Two feeds make three records: target 1, its second GUID 2, and target 3.
  EXPECT_EQ(QdAggroMeter::EntryPool().GetUseCount(), before + 3);
  EXPECT_EQ(meter.GetRecordList().size(), 3u);
  // Amounts 10 and 10 plus one feed counted for each kind: 22. The credit to GUID 2 enters no
  // total.
  EXPECT_EQ(meter.GetTotal1() + meter.GetTotal2() + meter.GetCount1() + meter.GetCount2(), 22);

  // True keeps the owner and its value; false, further down, resets them as well.
  meter.Clear(true);
  EXPECT_EQ(QdAggroMeter::EntryPool().GetUseCount(), before);
  EXPECT_TRUE(meter.GetRecords().empty() && meter.GetRecordList().empty());
  EXPECT_EQ(meter.GetTotal1() + meter.GetTotal2() + meter.GetCount1() + meter.GetCount2(), 0);
  EXPECT_EQ(meter.GetOwner(), AggroGuidOf(9));
  meter.Clear(false);
  EXPECT_TRUE(meter.GetOwner().IsNull());
  EXPECT_EQ(meter.GetOwnerValue(), 0);
  {
    QdAggroMeter dying;
    // The meter leaves its scope with a record still in it, so the destructor has to give the
    // record back to the pool.
    dying.AddVal(1, AggroKeyOf(1), 5);
  }
  EXPECT_EQ(QdAggroMeter::EntryPool().GetUseCount(), before);
}

TEST(QdAggroMeter, TheFirstFeedOfAKindGetsFifteenPercentOfTheBase) {
  QdAggroMeter meter(AggroGuidOf(9), 1000);
  ASSERT_TRUE(meter.AddVal(1, AggroKeyOf(1), 100));
  // 100 + 15% of 1000 = 250. The bonus goes into the aggro alone; the sum of kind 1 stays at the
  // 100 that was fed.
  EXPECT_EQ(RecordOf(meter, 1).dwAggro, 250u);
  EXPECT_EQ(RecordOf(meter, 1).dwSum1, 100u);
  EXPECT_EQ(RecordOf(meter, 1).dwCount1, 1u);
  ASSERT_TRUE(meter.AddVal(1, AggroKeyOf(1), 100));
  EXPECT_EQ(RecordOf(meter, 1).dwAggro, 350u);
  // Kind 2 has its own first feed.
  ASSERT_TRUE(meter.AddVal(2, AggroKeyOf(1), 10));
  // 350 + 10 + 150, since kind 2 has not yet been fed for this target.
  EXPECT_EQ(RecordOf(meter, 1).dwAggro, 510u);
  EXPECT_EQ(RecordOf(meter, 1).dwSum2, 10u);

  // A negative base is kept as given and gives no bonus.
  QdAggroMeter negative(AggroGuidOf(9), -1000);
  EXPECT_EQ(negative.GetOwnerValue(), -1000);
  ASSERT_TRUE(negative.AddVal(1, AggroKeyOf(1), 100));
  EXPECT_EQ(RecordOf(negative, 1).dwAggro, 100u);
}

TEST(QdAggroMeter, SecondGuidsAndGroupsAreCreditedAtLowerRates) {
  QdAggroMeter meter(AggroGuidOf(9), 0);
  const QdAggroMeter::CONT_GUID group{AggroGuidOf(11), AggroGuidOf(12)};
  ASSERT_TRUE(meter.AddVal(1, AggroKeyOf(1, 2), 10, &group));
  // The target gets the full 10, the second GUID half of it, and each group member 0.3 of it. Just
  // the target's own record adds the amount to its sum.
  EXPECT_EQ(RecordOf(meter, 1).dwAggro, 10u);
  EXPECT_EQ(RecordOf(meter, 2).dwAggro, 5u);
  EXPECT_EQ(RecordOf(meter, 11).dwAggro, 3u);
  EXPECT_EQ(RecordOf(meter, 12).dwAggro, 3u);
  EXPECT_EQ(RecordOf(meter, 1).dwSum1, 10u);
  EXPECT_EQ(RecordOf(meter, 2).dwSum1 + RecordOf(meter, 11).dwSum1, 0u);

  // Amount 1 at 0.3 still credits 1; kind 2 ignores the group.
  ASSERT_TRUE(meter.AddVal(1, AggroKeyOf(1), 1, &group));
  EXPECT_EQ(RecordOf(meter, 11).dwAggro, 4u);
  ASSERT_TRUE(meter.AddVal(2, AggroKeyOf(1), 10, &group));
  EXPECT_EQ(RecordOf(meter, 11).dwAggro, 4u);

  // A target made through the group keeps its null second GUID when fed
  // directly; the feed still credits the named second GUID at half rate.
  ASSERT_TRUE(meter.AddVal(1, AggroKeyOf(11, 3), 10));
  EXPECT_TRUE(RecordOf(meter, 11).kSecond.IsNull());
  EXPECT_EQ(RecordOf(meter, 3).dwAggro, 5u);
}

TEST(QdAggroMeter, BadFeedsChangeNothing) {
  QdAggroMeter meter(AggroGuidOf(9), 1000);
  RuleLogCapture log;
  EXPECT_FALSE(meter.AddVal(3, AggroKeyOf(1), 10));
  EXPECT_TRUE(log.Saw(L"Invalid AddVal Type: 3"));
  EXPECT_FALSE(meter.AddVal(1, tagAggro::Key{}, 10));
  // An amount of 0 counts as handled and returns true, yet makes no record. The return value
  // therefore does not prove that the target is in the list.
  EXPECT_TRUE(meter.AddVal(1, AggroKeyOf(1), 0));  // a key, but nothing to credit
  EXPECT_TRUE(meter.GetRecords().empty());
  // The null GUID is reported as listed even while the meter is empty.
  EXPECT_TRUE(meter.IsInList(Kt::GUID()));
  EXPECT_FALSE(meter.IsInList(AggroGuidOf(1)));
}

TEST(QdAggroMeter, SumsWrapRoundAsThirtyTwoBitSums) {
  QdAggroMeter meter(AggroGuidOf(9), 1000);
  // First feed: bonus 150; 0xFFFFFFF0 + 150 wraps to 134.
  ASSERT_TRUE(meter.AddVal(1, AggroKeyOf(1), 0xFFFFFFF0u));
  EXPECT_EQ(RecordOf(meter, 1).dwAggro, 134u);
  // The total takes the amount without the bonus: 0xFFFFFFF0 read as a signed 32-bit value is -16.
  EXPECT_EQ(meter.GetTotal1(), -16);
  // Second feed: the amount as a float is 2^32, held at 0xFFFFFFFF; the sums wrap.
  ASSERT_TRUE(meter.AddVal(1, AggroKeyOf(1), 0xFFFFFFF0u));
  // Adding 0xFFFFFFFF is the same as taking away 1, so 134 becomes 133. The sum below uses the
  // exact integer amount instead, and 2 x 0xFFFFFFF0 wraps to 0xFFFFFFE0.
  EXPECT_EQ(RecordOf(meter, 1).dwAggro, 133u);
  EXPECT_EQ(RecordOf(meter, 1).dwSum1, 0xFFFFFFE0u);
  EXPECT_EQ(RecordOf(meter, 1).dwCount1, 2u);
  EXPECT_EQ(meter.GetTotal1(), -32);
}

TEST(QdAggroMeter, SelectionsFollowTheirOrderAndKeepTies) {
  QdAggroMeter meter(AggroGuidOf(9), 0);
  // A (aggro 50, kind-1 20), B (aggro 50, kind-1 30), C (aggro 70), D and
  // E equal in every sum, D made first.
  meter.AddVal(1, AggroKeyOf(1), 20);
  meter.AddVal(2, AggroKeyOf(1), 30);
  meter.AddVal(1, AggroKeyOf(2), 30);
  meter.AddVal(2, AggroKeyOf(2), 20);
  meter.AddVal(2, AggroKeyOf(3), 70);
  meter.AddVal(2, AggroKeyOf(4), 5);
  meter.AddVal(2, AggroKeyOf(5), 5);

  // Starts with an entry so that the test shows targets being appended. The returned 4 is the size
  // of the whole list, not the three that were added.
  QdAggroMeter::CONT_GUID targets{AggroGuidOf(99)};
  EXPECT_EQ(meter.GetFirstByAggro(targets, 3), 4u);
  // Targets 1 and 2 tie at aggro 50, and 2 goes first through its higher kind-1 sum, 30 against
  // 20.
  EXPECT_EQ(TargetNumbers(targets), (std::vector<uint32_t>{99, 3, 2, 1}));
  targets.clear();
  meter.GetLastByAggro(targets, 3);
  // The full order is 3, 2, 1, 4, 5, and this reads it from the back. Targets 4 and 5 tie in every
  // sum, so the one made later comes out first.
  EXPECT_EQ(TargetNumbers(targets), (std::vector<uint32_t>{5, 4, 1}));
  targets.clear();
  // Sum order: kind-1 30, kind-1 20, then the kind-1 zeros by lower kind-2.
  meter.GetFirstBySum(targets, 10);
  EXPECT_EQ(TargetNumbers(targets), (std::vector<uint32_t>{2, 1, 4, 5, 3}));
  targets.clear();
  EXPECT_EQ(meter.GetLastBySum(targets, 0), 0u);

  BaseUnit unit;
  Kt::GUID target;
  // Without a meter there is no target to give.
  EXPECT_FALSE(unit.GetAggroTarget(target));
  unit.SetAggroMeter(&meter);
  ASSERT_TRUE(unit.GetAggroTarget(target));
  EXPECT_EQ(target, AggroGuidOf(3));
  unit.SetAggroMeter(nullptr);
}

TEST(QdAggroMeter, RecordsAreRemovedWhole) {
  Kt::ManualClock clock;
  // 4096 ms before the 32-bit tick wraps. At tick 10000 the first record has been idle for 14096
  // ms, the second for 6000 and the third for 500.
  clock.SetTick(0xFFFFF000u);
  QdAggroMeter meter(AggroGuidOf(9), 0);
  meter.AddVal(1, AggroKeyOf(1), 10);
  clock.SetTick(4000);  // past the wrap
  meter.AddVal(1, AggroKeyOf(2), 10);
  clock.SetTick(9500);
  meter.AddVal(1, AggroKeyOf(3), 10);

  // Read after the three feeds, so it already includes this meter's own records.
  const int32_t before = QdAggroMeter::EntryPool().GetUseCount();
  clock.SetTick(10000);
  // Idle for longer than 5000 ms: 1 (since before the wrap) and 2.
  EXPECT_TRUE(meter.RemoveByTime(5000));
  EXPECT_EQ(QdAggroMeter::EntryPool().GetUseCount(), before - 2);
  ASSERT_EQ(meter.GetRecordList().size(), 1u);
  EXPECT_EQ(meter.GetRecordList().front()->kTarget, AggroGuidOf(3));

  EXPECT_TRUE(meter.RemoveAggro(AggroKeyOf(3, 7)));  // found by the target alone
  EXPECT_FALSE(meter.RemoveAggro(AggroKeyOf(3)));
  EXPECT_FALSE(meter.IsInList(AggroGuidOf(3)));
  EXPECT_TRUE(meter.GetRecords().empty() && meter.GetRecordList().empty());
  EXPECT_EQ(QdAggroMeter::EntryPool().GetUseCount(), before - 3);

  tagAggro* record = nullptr;
  ASSERT_TRUE(meter.NewAggro(AggroKeyOf(4), record));
  EXPECT_FALSE(meter.NewAggro(AggroKeyOf(4, 5), record));
  // One record more than after the last removal: the refused second NewAggro for target 4 took
  // nothing from the pool.
  EXPECT_EQ(QdAggroMeter::EntryPool().GetUseCount(), before - 2);
}

}  // namespace
