/*
 * Checks how a BaseUnit stores, derives, limits and announces its numbered abilities. Plain values
 * sit in a map reached through CAbilObject, while some types live in fields, in the inventory or
 * in the effect manager, and calculated totals are cached in that same map on first read. Calling
 * CAbilObject's own version of SetAbil or GetAbil goes past the unit's rules, which lets a test
 * see or alter the stored value. An attached UnitMessageLog collects what the unit sends, and a
 * RuleLogCapture what it logs.
 */
#include <gtest/gtest.h>

#include "rules/units/CUnit.h"
#include "rules/units/tests/RuleLogCapture.h"
#include "rules/units/tests/UnitTestSupport.h"

namespace {

TEST(CUnitAbil, CalculatedTotalIsComputedOnceThenServedFromTheMap) {
  BaseUnit unit;
  unit.SetAbil(7001, 1000, false, false);
  unit.SetAbil(7002, 500, false, false);
  // Rates count in ten-thousandths: 1000 + 1000 x 500 / 10000 = 1050.
  EXPECT_EQ(unit.GetAbil(7003), 1050);
  unit.CAbilObject::SetAbil(7002, 0);  // no clearing of the cache
  EXPECT_EQ(unit.GetAbil(7003), 1050);
  unit.SetAbil(12, 40, false, false);
  unit.SetAbil(13, 5, false, false);
  EXPECT_EQ(unit.GetAbil(7053), 45);
  unit.SetAbil(12, 50, false, false);  // clears 7053, not 7003
  // The raw read gives 0 for an entry that is gone and computes nothing. It has to come before the
  // unit's own read, which fills the entry again.
  EXPECT_EQ(unit.CAbilObject::GetAbil(7053), 0);
  EXPECT_EQ(unit.GetAbil(7053), 55);
  EXPECT_EQ(unit.CAbilObject::GetAbil(7003), 1050);
}

TEST(CUnitAbil, CalculatedTotalAddsInventoryEffectsAndExtraRate) {
  BaseUnit unit;
  unit.SetAbil(7001, 1000, false, false);
  unit.GetInven()->SetAbil(7001, 200);
  unit.GetEffectMgr().SetAbil(7001, 100);
  unit.GetEffectMgr().SetAbil(7002, 1000);  // 10% of the unit's own base
  unit.SetAbil(9043, 5000, false, false);
  // (1000 + 200 + 100 + 100) raised by half
  EXPECT_EQ(unit.GetAbil(7003), 2100);
}

TEST(CUnitAbil, NegativeMaximumHitPointsBecomeTheLargestValue) {
  RuleLogCapture log;
  BaseUnit unit;
  unit.SetAbil(7001, -100, false, false);
  EXPECT_EQ(unit.GetAbil(7003), 2147483647);
  // The log keeps the negative sum, while the caller gets the largest 32-bit value in its place.
  EXPECT_TRUE(log.Saw(L"AT_C_MAX_HP [-100]"));
}

TEST(CUnitAbil, CapsAndLowerMaximumPullTheCurrentValueDown) {
  BaseUnit unit;
  unit.SetAbil(7351, 12000, false, false);
  EXPECT_EQ(unit.GetAbil(7353), 10000);
  unit.SetAbil(101, 800, false, false);
  unit.SetAbil(7001, 500, false, false);
  // 101 was written as 800 before any 7001 existed. Once the total is 500, the current value may
  // not stay above it.
  EXPECT_EQ(unit.GetAbil(7003), 500);
  EXPECT_EQ(unit.GetAbil(101), 500);
}

TEST(CUnitAbil, OwnerAndUnitTypeReadTheKind) {
  BaseUnit boss(UT_BOSSMONSTER);
  EXPECT_EQ(boss.GetAbil(503), 0x22);
  EXPECT_EQ(boss.GetAbil(813), 0x22);
  boss.CAbilObject::SetAbil(813, 1);  // a stored value does not count
  EXPECT_EQ(boss.GetAbil(813), 0x22);
}

TEST(CUnitAbil, FieldAbilitiesKeepTheirWidth) {
  BaseUnit unit;
  unit.SetAbil(1, 70000, false, false);  // signed 16-bit
  // 70000 - 65536 = 4464 is what remains in 16 bits.
  EXPECT_EQ(unit.GetAbil(1), static_cast<int16_t>(70000));
  unit.SetAbil(3, 300, false, false);  // unsigned 8-bit
  EXPECT_EQ(unit.GetAbil(3), 44);
  unit.SetAbil(9, -1, false, false);  // unsigned 16-bit
  EXPECT_EQ(unit.GetAbil(9), 65535);
  // The value went to a field of the unit, so the map has no entry for it.
  EXPECT_EQ(unit.CAbilObject::GetAbil(9), 0);
  unit.SetAbil(10, 5, false, false);
  // 65535 + 5: the sum is made in more than 16 bits, so it does not wrap although ability 9 is at
  // its limit.
  EXPECT_EQ(unit.GetAbil(7041), 65540);
}

TEST(CUnitAbil, StatsCannotBeWrittenDirectly) {
  RuleLogCapture log;
  BaseUnit unit;
  unit.SetAbil(9, 20, false, false);
  unit.SetAbil(10, 3, false, false);
  EXPECT_FALSE(unit.SetAbil(7041, 99, false, false));
  EXPECT_TRUE(log.Saw(L"Donot call SetAbil Abil=7041"));
  // 20 + 3, so the refused 99 left no trace in the total.
  EXPECT_EQ(unit.GetAbil(7041), 23);
}

TEST(CUnitAbil, WideTypesAreRefusedByTheOtherWidth) {
  RuleLogCapture log;
  BaseUnit unit;
  // Type 567 is turned down by both setters, each with its own log text. A 32-bit read of a 64-bit
  // type logs as well and yields 0.
  EXPECT_FALSE(unit.SetAbil64(567, 5, false, false));
  EXPECT_TRUE(log.Saw(L" Invalid Abil...AbilType[567]"));
  EXPECT_FALSE(unit.SetAbil(567, 5, false, false));
  EXPECT_TRUE(log.Saw(L"[[CUnit::SetAbil]-[783] ]  __int64"));
  EXPECT_EQ(unit.GetAbil(512), 0);
  EXPECT_TRUE(log.Saw(L"[[CUnit::GetAbil]-[496] ] __int64"));
}

TEST(CUnitAbil, MoneyIsHeldByTheInventoryAndCapped) {
  BaseUnit unit;
  // A value over the cap is cut to 9999999999999 and still counts as a successful write.
  EXPECT_TRUE(unit.SetAbil64(513, 10000000000000LL, false, false));
  EXPECT_EQ(unit.GetAbil64(513), 9999999999999LL);
  EXPECT_EQ(unit.GetInven()->GetMoney(), 9999999999999LL);
  EXPECT_TRUE(unit.SetAbil64(600, 7, false, false));
  EXPECT_FALSE(unit.SetAbil64(600, 7, false, false));  // unchanged
}

struct HitPointCase {
  int32_t minimum;  // ability 70
  int32_t value;
  // What ability 101 reads after the write, once both limits have been applied.
  int32_t stored;
  bool dies;
};

class CUnitHitPoints : public ::testing::TestWithParam<HitPointCase> {};

TEST_P(CUnitHitPoints, AreClampedAndKillAtZero) {
  const HitPointCase c = GetParam();
  BaseUnit unit;
  UnitMessageLog log;
  unit.Attach(&log);
  // The maximum and the minimum are set before 101, so the write under test meets both limits.
  unit.SetAbil(7001, 500, false, false);
  unit.SetAbil(70, c.minimum, false, false);
  unit.SetAbil(101, 50, false, false);
  EXPECT_TRUE(unit.SetAbil(101, c.value, false, false));
  EXPECT_EQ(unit.GetAbil(101), c.stored);
  EXPECT_EQ(unit.GetState() == kUnitStateDead, c.dies);
  // A killing write sends exactly one death message, and a surviving one sends none.
  EXPECT_EQ(log.OfType(UM_DIED).size(), c.dies ? 1u : 0u);
  unit.Detach(&log);
}

// With a minimum of 10 the write of -5 ends at 10 and the unit lives; 900 is cut to the total of
// 500. The value -998 passes the minimum of 0 unclamped and still kills.
INSTANTIATE_TEST_SUITE_P(Values, CUnitHitPoints,
                         ::testing::Values(HitPointCase{0, -5, 0, true}, HitPointCase{10, -5, 10, false},
                                           HitPointCase{10, 900, 500, false}, HitPointCase{0, -998, -998, true},
                                           HitPointCase{0, 40, 40, false}));

TEST(CUnitAbil, ProtectedHitPointsRefuseZeroWithAMessage) {
  BaseUnit unit;
  UnitMessageLog log;
  unit.Attach(&log);
  unit.SetAbil(101, 30, false, false);
  unit.SetAbil(4720, 1, false, false);
  // The write reports true although 101 stays at 30; the refusal shows in message 60029, which
  // carries nothing but its number.
  EXPECT_TRUE(unit.SetAbil(101, 0, true, true));
  EXPECT_EQ(unit.GetAbil(101), 30);
  EXPECT_TRUE(unit.IsAlive());
  ASSERT_EQ(log.messages.size(), 1u);
  EXPECT_EQ(log.messages[0], UnitU16Bytes(60029));
  unit.Detach(&log);
}

TEST(CUnitAbil, DeadUnitGivenHitPointsStandsUp) {
  BaseUnit unit;
  unit.OnDie();
  EXPECT_TRUE(unit.SetAbil(101, 10, false, false));
  EXPECT_EQ(unit.GetState(), 4u);
  EXPECT_TRUE(unit.IsAlive());
}

TEST(CUnitAbil, UnchangedPlainValueSendsNothingWhileFieldsAlwaysSend) {
  BaseUnit unit;
  UnitMessageLog log;
  unit.Attach(&log);
  unit.SetAbil(601, 5, false, false);
  // The earlier write passed false for the last argument, so the empty log also shows that storing
  // 5 sent nothing.
  EXPECT_FALSE(unit.SetAbil(601, 5, true, true));
  EXPECT_TRUE(log.messages.empty());
  unit.SetAbil(1, 12, false, false);
  EXPECT_TRUE(unit.SetAbil(1, 12, false, true));
  // 60002, flags 0x8, caller, then message 12419: GUID, own values, one entry.
  const vtest::Bytes expected =
      JoinUnitBytes({UnitU16Bytes(60002), UnitU32Bytes(0x8), UnitGuidBytes(unit.GetID()), UnitU16Bytes(12419),
                     UnitGuidBytes(unit.GetID()), {1, 1}, UnitU16Bytes(1), UnitU32Bytes(12)});
  ASSERT_EQ(log.messages.size(), 1u);
  EXPECT_EQ(log.messages[0], expected);
  unit.Detach(&log);
}

TEST(CUnitAbil, HitPointsGoToTheUnitAloneWhileAbility100IsSet) {
  BaseUnit unit;
  UnitMessageLog log;
  unit.Attach(&log);
  unit.SetAbil(100, 1, false, false);
  unit.SetAbil(101, 20, true, true);
  ASSERT_EQ(log.messages.size(), 1u);
  const vtest::Bytes& m = log.messages[0];
  // The first six bytes are compared: the 16-bit message number and the 32-bit flags, 0x28 here
  // against 0x8 in the ordinary message 60002.
  EXPECT_EQ(vtest::Bytes(m.begin(), m.begin() + 6), JoinUnitBytes({UnitU16Bytes(60015), UnitU32Bytes(0x28)}));
  unit.Detach(&log);
}

TEST(CUnitAbil, CountedAbilitiesReadTheirGroup) {
  BaseUnit unit;
  unit.SetAbil(4204, 0x12345, false, false);
  // Flag 256 picks the hexadecimal digit at 0xF00, in place: 0x12345 gives 0x300. Adding one count
  // then raises it by 0x100.
  EXPECT_EQ(unit.GetCountAbil(4204, 256), 0x300);
  EXPECT_EQ(unit.GetCountAbil(4204, 1), 0);  // the effect list's
  EXPECT_EQ(unit.GetCountAbil(4204, 3), 0);
  unit.AddCountAbil(4204, 256, true, 0);
  EXPECT_EQ(unit.GetCountAbil(4204, 256), 0x400);
}

TEST(CUnitAbil, FailedCountChangeIsLogged) {
  RuleLogCapture log;
  BaseUnit unit;
  unit.SetName(L"Kobold");
  unit.AddCountAbil(4205, 256, true, 0);
  EXPECT_TRUE(log.Saw(L"Error Type<4205> Flag<256> Name<Kobold> CharGuid<"));
}

TEST(CUnitAbil, FloatAbilitiesAreKeptInThousandths) {
  BaseUnit unit;
  EXPECT_TRUE(unit.SetAbilFloat(7081, 1.25f, false, false));
  EXPECT_EQ(unit.GetAbil(7081), 1250);
  EXPECT_FLOAT_EQ(unit.GetAbilFloat(7081), 1.25f);
  unit.SetAbil(4203, 1, false, false);
  // A nonzero 4203 makes the unit refuse 7083.
  EXPECT_FALSE(unit.SetAbilFloat(7083, 2.0f, false, false));
}

TEST(CUnitAbil, InventoryAddsToItsAbilities) {
  BaseUnit unit;
  unit.SetAbil(3150, 4, false, false);
  unit.GetInven()->SetAbil(3150, 6);
  EXPECT_EQ(unit.GetAbil(3150), 10);
  unit.GetInven()->SetAbil(651, 0);
  unit.SetAbil(651, 8, false, false);
  // For 651 the inventory's value replaces the unit's own instead of adding to it, unless it is 0:
  // first 8 against 0, then 3 against 8.
  EXPECT_EQ(unit.GetAbil(651), 8);
  unit.GetInven()->SetAbil(651, 3);
  EXPECT_EQ(unit.GetAbil(651), 3);
  unit.SetAbil(1004, 5, false, false);
  unit.SetAbil(1012, 7, false, false);
  EXPECT_EQ(unit.GetAbil(1013), 112);
}

}  // namespace
