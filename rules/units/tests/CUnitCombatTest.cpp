/*
 * Exercises the parts of a unit that change over time or through other objects: recalculated
 * totals, worn items, shot records, the groggy gauge, summons and a few small rules. RecalcAbil
 * either drops a cached total, stores a new one or rebuilds the inventory's sums, depending on the
 * type it is given. Fixtures put the unit into a known state first, and those that need item
 * definitions load them into the shared QdControlDefMgr and clear them afterwards. Time comes from
 * a ManualClock or from arguments, so no test waits.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/util/ClockService.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/items/QdBase_Item.h"
#include "rules/units/CUnit.h"
#include "rules/units/tests/UnitTestSupport.h"

namespace {

TEST(CUnitRecalc, BaseChangeDropsTheCachedTotalWithoutAMessage) {
  BaseUnit unit;
  UnitMessageLog log;
  unit.Attach(&log);
  unit.SetAbil(7001, 100, false, false);
  // This read puts 100 into the cache, so there is a total for the recalculation to drop.
  EXPECT_EQ(unit.GetAbil(7003), 100);
  unit.SetAbil(7001, 300, false, false);
  unit.RecalcAbil(7001, 0);
  // Read past the unit's own GetAbil, which would compute the total again and hide that the entry
  // was dropped.
  EXPECT_EQ(unit.CAbilObject::GetAbil(7003), 0);
  EXPECT_EQ(unit.GetAbil(7003), 300);
  EXPECT_TRUE(log.messages.empty());
  unit.Detach(&log);
}

TEST(CUnitRecalc, StatTotalsAreComputedAndSent) {
  BaseUnit unit;
  UnitMessageLog log;
  unit.Attach(&log);
  unit.SetAbil(9, 20, false, false);
  unit.SetAbil(10, 4, false, false);
  unit.RecalcAbil(7043, 2);
  // Unlike 7003, which is dropped and computed on the next read, 7043 is stored by the
  // recalculation itself: 20 + 4.
  EXPECT_EQ(unit.CAbilObject::GetAbil(7043), 24);
  ASSERT_EQ(log.messages.size(), 1u);
  const vtest::Bytes& m = log.messages[0];
  // The entry at the end: type 7043, value 24.
  EXPECT_EQ(vtest::Bytes(m.end() - 6, m.end()), JoinUnitBytes({UnitU16Bytes(7043), UnitU32Bytes(24)}));
  unit.Detach(&log);
}

TEST(CUnitRecalc, OtherTypesAreTakenFromTheEffects) {
  BaseUnit unit;
  unit.SetAbil(4204, 0x201, false, false);
  unit.GetEffectMgr().SetAbil(4204, 0x100);
  // From the unit's 0x201 the low part 0x01 is lost and 0x200 stays; the effects add 0x100, which
  // makes 0x300.
  unit.RecalcAbil(4204, 0);
  // The effects' value and the unit's own counters above the low group.
  EXPECT_EQ(unit.GetAbil(4204), 0x300);
  unit.GetEffectMgr().SetAbil(2014, 5000);
  unit.RecalcAbil(2014, 0);
  EXPECT_EQ(unit.GetAbil(2014), 5000);
}

TEST(CUnitRecalc, ExtraMaximumRateDropsBothTotals) {
  BaseUnit unit;
  unit.SetAbil(7001, 100, false, false);
  unit.SetAbil(9042, 10000, false, false);
  EXPECT_EQ(unit.GetAbil(7003), 100);
  unit.SetAbil(9043, 10000, false, false);
  unit.RecalcAbil(9042, 0);
  // Both raw reads give 0: recalculating 9042 removes 9043, although it was written directly,
  // together with the 7003 total that depends on it.
  EXPECT_EQ(unit.CAbilObject::GetAbil(9043), 0);
  EXPECT_EQ(unit.CAbilObject::GetAbil(7003), 0);
}

// Worn items: 601 gives 7001 = 50; 602 gives 7001 = 30 and 7091 = 40
// raised by its own rate 7092 = 5000 (40 + 20); it needs level 20 and sits
// at equip position 3, so unit ability 4408 lowers what it needs.
class CUnitWornItems : public ::testing::Test {
 protected:
  CUnitWornItems() {
    AddItem(601, {{7001, 50}});
    AddItem(602, {{5002, 0x8}, {7001, 30}, {7091, 40}, {7092, 5000}});
    // AddItem has to run first, since it creates the row, and Build has to follow, since it hands
    // the rows to the definition manager.
    items_[tagTBL_KEY<int>(602)].m43 = 20;
    Hub().GetItemDefMgr().Build(items_, abils_);
    // Level 15 is five short of what item 602 needs, so a value of 5 in ability 4408 is just
    // enough.
    unit.SetAbil(1, 15, false, false);
    unit.SetAbil(7001, 100, false, false);
    unit.SetAbil(7002, 2000, false, false);
    Wear(601, 1);
    Wear(602, 2);
    // Attached last, so messages caused by the setup do not enter the counts the test checks.
    unit.Attach(&log);
  }
  // The log is declared after the unit and is destroyed before it, so it must be detached here.
  // The definitions sit in a singleton and would otherwise reach the next test.
  ~CUnitWornItems() override {
    unit.Detach(&log);
    Hub().GetItemDefMgr().Clear();
  }

  static QdControlDefMgr& Hub() { return Kt::TSingleton<QdControlDefMgr>::Instance(); }
  void AddItem(int32_t itemNo, std::initializer_list<std::pair<int32_t, int32_t>> abils) {
    tagTblDefItem row;
    row.m0[0] = itemNo;
    // SpreadAbilRows fills both the item row and abils_, so it must run before the row is copied
    // into items_.
    SpreadAbilRows(itemNo, abils, row, abils_);
    items_[tagTBL_KEY<int>(itemNo)] = row;
  }
  void Wear(int32_t itemNo, uint8_t slot) {
    QdBase_Item item;
    item.SetItemNo(itemNo);
    item.SetCount(1);
    // A fatal assertion leaves this helper but not the test that called it.
    ASSERT_EQ(unit.GetInven()->AddItemDirect(item, SItemPos(7, slot)), 0);
  }

  CItemDefMgr::CONT_ROW items_;
  CItemDefMgr::CONT_ABIL_ROW abils_;
  BaseUnit unit;
  UnitMessageLog log;
};

TEST_F(CUnitWornItems, InventoryChangeRebuildsTheWornSumsAndAnnounces) {
  unit.GetInven()->SetAbil(7001, 999);  // a stale sum the refresh drops
  unit.RecalcAbil(106, 0);
  // 602 needs level 20: only 601 counts. 100 + 50, and 100 x 20 % = 20.
  EXPECT_EQ(unit.GetInven()->GetAbil(7001), 50);
  // The rate of 2000 works on the unit's own 100, not on the item's 50; on 150 it would add 30
  // instead of 20.
  EXPECT_EQ(unit.GetAbil(7003), 170);
  EXPECT_EQ(log.OfType(UM_INVEN_RECALCULATED).size(), 1u);

  // Lowering the level its position needs refreshes the sums at once.
  unit.SetAbil(4408, 5, false, false);
  // Both items count now: 50 + 30. Item 602 also brings its 40, raised by its own rate to 60.
  EXPECT_EQ(unit.GetInven()->GetAbil(7001), 80);
  EXPECT_EQ(unit.GetInven()->GetAbil(7091), 60);
  unit.RecalcAbil(106, 0);
  EXPECT_EQ(unit.GetAbil(7003), 200);  // 100 + 80 + 20

  // Writing an empty item takes 602 out of slot 2.
  ASSERT_EQ(unit.GetInven()->SetItemDirect(QdBase_Item(), SItemPos(7, 2)), 0);
  unit.RecalcAbil(106, 0);
  EXPECT_EQ(unit.GetInven()->GetAbil(7001), 50);
  EXPECT_EQ(unit.GetInven()->GetAbil(7091), 0);
  EXPECT_EQ(unit.GetAbil(7003), 170);
  // One for each RecalcAbil(106) above, so the refresh caused by ability 4408 announces nothing.
  EXPECT_EQ(log.OfType(UM_INVEN_RECALCULATED).size(), 3u);
}

class CUnitShots : public ::testing::Test {
 protected:
  void SetUp() override {
    CUnit::SShotRecord shot;
    shot.kOrigin = POINT3(0.0f, 0.0f, 0.0f);
    // Compared with the squared distance: a point 10 away gives 100 and just passes, one 11 away
    // gives 121 and fails.
    shot.fRange = 100.0f;
    shot.iActionNo = 7;
    shot.iTime = 500;
    shot.byTargetSlots = 2;
    shot.byHitsPerSlot = 1;
    ASSERT_TRUE(unit.AddShotRecord(10, shot));
  }
  BaseUnit unit;
};

TEST_F(CUnitShots, HitsAreCheckedInOrder) {
  const POINT3 near(10.0f, 0.0f, 0.0f);  // 100 within the range
  // In the four failing calls one condition at a time is broken, so each error code has a single
  // cause.
  EXPECT_EQ(unit.CheckShotHit(7, 11, 0, near, 0, true), E_SHOT_NOT_FOUND);
  EXPECT_EQ(unit.CheckShotHit(8, 10, 0, near, 0, true), E_SHOT_OTHER_ACTION);
  EXPECT_EQ(unit.CheckShotHit(7, 10, 2, near, 0, true), E_SHOT_BAD_SLOT);
  EXPECT_EQ(unit.CheckShotHit(7, 10, 0, POINT3(11.0f, 0.0f, 0.0f), 0, false), E_SHOT_OUT_OF_RANGE);
  EXPECT_EQ(unit.CheckShotHit(7, 10, 0, POINT3(11.0f, 0.0f, 0.0f), 3, false), 0);  // 121 - 27
  // With false as the last argument the hit is checked but not counted, so the next call can still
  // use the slot's single hit.
  EXPECT_EQ(unit.CheckShotHit(7, 10, 0, near, 0, false), 0);
  EXPECT_EQ(unit.CheckShotHit(7, 10, 0, near, 0, true), 0);
  EXPECT_EQ(unit.CheckShotHit(7, 10, 0, near, 0, true), E_SHOT_SLOT_FULL);
  // Slots count their hits separately, so slot 1 is still free when slot 0 is full.
  EXPECT_EQ(unit.CheckShotHit(7, 10, 1, near, 0, true), 0);
}

TEST_F(CUnitShots, KeysAreTakenOnceAndExpireInKeyOrder) {
  CUnit::SShotRecord later;
  later.iTime = 900;
  // Key 10 was taken in SetUp; the refused record does not replace the one stored there.
  EXPECT_FALSE(unit.AddShotRecord(10, later));
  EXPECT_TRUE(unit.AddShotRecord(20, later));
  CUnit::SShotRecord early;
  early.iTime = 100;
  EXPECT_TRUE(unit.AddShotRecord(30, early));
  unit.ExpireShotRecords(99);
  EXPECT_EQ(unit.GetShotRecordCount(), 3u);
  // Key 10 with time 500 goes. Key 30 with time 100 is due as well, but stays until key 20 with
  // time 900 no longer stands before it.
  unit.ExpireShotRecords(600);  // stops at key 20, keeps key 30
  EXPECT_EQ(unit.GetShotRecordCount(), 2u);
  unit.ExpireShotRecords(1000);
  EXPECT_EQ(unit.GetShotRecordCount(), 0u);
}

class CUnitGroggy : public ::testing::Test {
 protected:
  // The gauge in 6331 starts at 50 and loses 10 (3383) for every 100 milliseconds (7713). It
  // drains while 3381 is above 0 and the phase in 6330 is 2.
  void SetUp() override {
    unit.SetAbil(101, 10, false, false);
    unit.SetAbil(3381, 100, false, false);
    unit.SetAbil(6331, 50, false, false);
    unit.SetAbil(6330, 2, false, false);
    unit.SetAbil(3383, 10, false, false);
    unit.SetAbil(7713, 100, false, false);
  }
  BaseUnit unit;
};

TEST_F(CUnitGroggy, GaugeDrainsByStepsOfTheInterval) {
  EXPECT_EQ(unit.GetGroggyRecoveryValue(1.0f), -10);
  // Two full steps take 20, and the 50 milliseconds left over are kept for the next call.
  unit.UpdateGroggyGauge(250, 1.0f);
  EXPECT_EQ(unit.GetAbil(6331), 30);
  unit.UpdateGroggyGauge(60, 1.0f);  // 50 + 60
  EXPECT_EQ(unit.GetAbil(6331), 20);
  unit.SetAbil(7703, 50000, false, false);  // five times faster
  unit.UpdateGroggyGauge(200, 1.0f);
  // At five times the speed 200 milliseconds hold at least ten steps, worth 100. The gauge held 20
  // and stops at 0.
  EXPECT_EQ(unit.GetAbil(6331), 0);
}

TEST_F(CUnitGroggy, NoGaugeNoChange) {
  unit.SetAbil(3381, 0, false, false);
  unit.UpdateGroggyGauge(1000, 1.0f);
  EXPECT_EQ(unit.GetAbil(6331), 50);
  // The gauge's size is restored first, so the phase alone explains why nothing drains.
  unit.SetAbil(3381, 100, false, false);
  unit.SetAbil(6330, 1, false, false);  // a phase that does not drain
  unit.UpdateGroggyGauge(1000, 1.0f);
  EXPECT_EQ(unit.GetAbil(6331), 50);
}

TEST(CUnitClock, DeathTimeIsNeverZero) {
  Kt::ManualClock clock;
  clock.SetTick(0);
  BaseUnit unit;
  unit.OnDie();
  // Tick 0 is recorded as 1, while 77 is kept as it is.
  EXPECT_EQ(unit.GetDeadTime(), 1u);
  clock.SetTick(77);
  unit.OnDie();
  EXPECT_EQ(unit.GetDeadTime(), 77u);
}

TEST(CUnitClock, ReleasedSummonsAreRememberedFor10000Milliseconds) {
  Kt::ManualClock clock;
  // 4096 ticks before the 32-bit wrap: 10000 later the clock shows 5904, so elapsed time has to be
  // taken as an unsigned difference.
  clock.SetTick(0xFFFFF000);  // across the wrap
  BaseUnit unit;
  const Kt::GUID summon = Kt::GUID::Create();
  ASSERT_TRUE(unit.AddSummonUnit(summon, 5, 0, 1));
  // With a maximum of 1 and one summon held, the second is refused; flag 0x2 lifts that limit.
  EXPECT_FALSE(unit.AddSummonUnit(Kt::GUID::Create(), 6, 0, 1));
  EXPECT_TRUE(unit.AddSummonUnit(Kt::GUID::Create(), 6, 0x2, 1));  // past the maximum
  ASSERT_TRUE(unit.DeleteSummonUnit(summon));
  clock.Advance(10000);
  EXPECT_TRUE(unit.IsSummonUnit(summon, true));
  // A summon still remembered cannot be added again, even with flag 0x2 and room for nine. Exactly
  // 10000 milliseconds still counts as remembered, 10001 does not.
  EXPECT_FALSE(unit.AddSummonUnit(summon, 5, 0x2, 9));
  clock.Advance(1);
  EXPECT_FALSE(unit.IsSummonUnit(summon, true));
  EXPECT_TRUE(unit.AddSummonUnit(summon, 5, 0x2, 9));
}

TEST(CUnitSmallRules, RemainingAmountEndsAbility7701) {
  BaseUnit unit;
  EXPECT_FALSE(unit.ConsumeAbil6334(5));
  unit.SetAbil(6334, 10, false, false);
  unit.SetAbil(7701, 3, false, false);
  EXPECT_TRUE(unit.ConsumeAbil6334(4));
  EXPECT_EQ(unit.GetAbil(7701), 3);
  // 6 are left after the first call. Asking for 40 succeeds all the same, leaves 0 and clears
  // 7701.
  EXPECT_TRUE(unit.ConsumeAbil6334(40));
  EXPECT_EQ(unit.GetAbil(6334), 0);
  EXPECT_EQ(unit.GetAbil(7701), 0);
}

TEST(CUnitSmallRules, ScaledLevelDiffBitsAndFlags) {
  BaseUnit unit;
  BaseUnit other;
  unit.SetAbil(3003, 200, false, false);
  unit.SetAbil(3187, 5000, false, false);
  // 200 raised by 5000 ten-thousandths, which is half.
  EXPECT_EQ(unit.GetAbil3003Scaled(), 300);
  unit.SetAbil(124, 40, false, false);
  other.SetAbil(125, 15, false, false);
  // The difference stays 0 until the other unit has ability 4012; then it is 40 - 15.
  EXPECT_EQ(unit.GetLevelDiff(other), 0);
  other.SetAbil(4012, 1, false, false);
  EXPECT_EQ(unit.GetLevelDiff(other), 25);
  unit.SetAbil(507, 0x6, false, false);
  EXPECT_TRUE(unit.HasAbil507Bits(0x4));
  EXPECT_FALSE(unit.HasAbil507Bits(0x9));
  unit.GetStateRecord().byFlag = 5;
  EXPECT_EQ(unit.TakeAttackFlag(), 5);
  // Taking the flag also resets it, so a second take finds 0.
  EXPECT_EQ(unit.TakeAttackFlag(), 0);
  EXPECT_EQ(unit.SetAttackValue(9).GetStateRecord().iMode, 9);
  unit.AddEffectSetEntry({1, 0});
  unit.AddEffectSetEntry({1, 2});
  // Entries are told apart by their first number alone, so {1, 2} makes no second entry and also
  // removes what {1, 0} began.
  EXPECT_EQ(unit.GetEffectSet().size(), 1u);
  unit.RemoveEffectSetEntry({1, 2});
  EXPECT_TRUE(unit.GetEffectSet().empty());
  EXPECT_TRUE(unit.SetGoalPos(POINT3(1.0f, 2.0f, 3.0f)));
  EXPECT_EQ(unit.GetGoalPos().y, 2.0f);
}

}  // namespace
