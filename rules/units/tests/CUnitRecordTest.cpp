/*
 * Pins down the bytes a unit writes for its record and its ability messages, and what a unit holds
 * after reading a record. Record tests fill a unit with fixed values, write it to a stream and
 * compare the result with a hex fixture; the flagged fixture is then read back into a fresh unit.
 * Message tests attach a log as an observer and compare bytes, counts or sizes of what it
 * received. The last test drives timed healing with hand-picked elapsed times, where the order of
 * the calls matters because waiting time adds up between them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "rules/units/CUnit.h"
#include "rules/units/tests/StreamOf.h"
#include "rules/units/tests/UnitTestSupport.h"
#include "testing/Fixture.h"

namespace {

vtest::Bytes WrittenRecord(CUnit& unit, uint16_t flags) {
  Kt::Stream stream;
  unit.WriteToPacket(stream, flags);
  return WrittenBytes(stream);
}

TEST(CUnitRecord, WritesTheBaseRecordWithoutEffects) {
  BaseUnit boss(UT_BOSSMONSTER);
  // The GUID and the seed are set by hand: with generated ones the bytes would differ from run to
  // run and no fixture could match.
  boss.SetID(CountingUnitGuid(1));
  boss.SetAbil(2, 42, false, false);
  boss.SetRandomSeed(12345);
  boss.SetRecordValue(7);
  EXPECT_EQ(WrittenRecord(boss, 0), vtest::Fixture("rules/units/tests/data/unit_record_flags0.hex"));
}

TEST(CUnitRecord, WritesTheEffectListAndTwoAbilitiesWhenFlagged) {
  BaseUnit monster(UT_MONSTER);
  monster.SetID(CountingUnitGuid(0xA0));
  monster.SetAbil(2, 5, false, false);
  monster.SetAbil(7083, 2000, false, false);
  monster.SetAbil(7213, 3, false, false);
  monster.SetRandomSeed(0x12345678);
  monster.SetRecordValue(9);
  EXPECT_EQ(WrittenRecord(monster, 1), vtest::Fixture("rules/units/tests/data/unit_record_flags1.hex"));
  // The summary form of the list adds the list's ability record.
  EXPECT_EQ(WrittenRecord(monster, 2).size(), 34u + 8 + 8 + 8);
}

TEST(CUnitRecord, ReadsTheRecordIntoAFreshUnit) {
  BaseUnit unit;
  // The input is the fixture the flagged write test must produce, so writer and reader are held to
  // one layout. The check for an empty remainder shows that the whole record was consumed.
  Kt::Stream stream = StreamOf(vtest::Fixture("rules/units/tests/data/unit_record_flags1.hex"));
  EXPECT_EQ(unit.ReadFromPacket(stream), 1);
  EXPECT_EQ(unit.GetID(), CountingUnitGuid(0xA0));
  EXPECT_EQ(unit.GetAbil(2), 5);
  EXPECT_EQ(unit.GetAbil(7083), 2000);
  EXPECT_EQ(unit.GetAbil(7213), 3);
  EXPECT_EQ(unit.GetRandomSeed(), 0x12345678u);
  EXPECT_EQ(unit.GetRecordValue(), 9u);
  EXPECT_EQ(stream.RemainSize(), 0u);
}

TEST(CUnitRecord, ShortRecordLeavesIdentityAndZeroesTheRest) {
  BaseUnit unit;
  const Kt::GUID guid = unit.GetID();
  unit.SetRandomSeed(99);
  vtest::Bytes bytes;
  // Four bytes are all the record has, so the read returns 0. The GUID survives, but the seed 99
  // is overwritten with 0: a failed read still changes the unit.
  vtest::PutU32(bytes, 2);
  Kt::Stream stream = StreamOf(bytes);
  EXPECT_EQ(unit.ReadFromPacket(stream), 0);
  EXPECT_EQ(unit.GetID(), guid);
  EXPECT_EQ(unit.GetRandomSeed(), 0u);
}

TEST(CUnitRecord, ReaderDrawsTheWritersSequence) {
  BaseUnit writer;
  writer.SetRandomSeed(4242);
  Kt::Stream stream;
  // Written before either unit draws, so both start at the first number of the sequence for seed
  // 4242.
  writer.WriteToPacket(stream, 0);
  BaseUnit reader;
  reader.ReadFromPacket(stream);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(reader.GetRandom(), writer.GetRandom());
}

class CUnitAbilMessages : public ::testing::Test {
 protected:
  void SetUp() override { unit.Attach(&log); }
  // Detached before the members are destroyed. The log is declared after the unit and so dies
  // first; without this the unit would still hold a pointer to it.
  void TearDown() override { unit.Detach(&log); }
  BaseUnit unit;
  UnitMessageLog log;
};

TEST_F(CUnitAbilMessages, EmptyListStillSendsAMessage) {
  // A null type pointer is accepted together with count 0. The message still carries its full
  // header, ending in count byte 0.
  unit.SendAbiles(nullptr, 0, 0x2);
  ASSERT_EQ(log.messages.size(), 1u);
  const vtest::Bytes expected = JoinUnitBytes({UnitU16Bytes(60002), UnitU32Bytes(0x8), UnitGuidBytes(unit.GetID()),
                                               UnitU16Bytes(12419), UnitGuidBytes(unit.GetID()), {1, 0}});
  EXPECT_EQ(log.messages[0], expected);
}

TEST_F(CUnitAbilMessages, EffectSourceSendsTheEffectListsValue) {
  unit.SetAbil(101, 40, false, false);
  // Type 101 now has two values, 40 in the unit and 77 in the effect manager. Bit 0x10 selects the
  // second, and the byte before the count changes from 1 to 2.
  unit.GetEffectMgr().SetAbil(101, 77);
  const uint16_t type = 101;
  unit.SendAbiles(&type, 1, 0x4 | 0x10);
  ASSERT_EQ(log.messages.size(), 1u);
  const vtest::Bytes expected =
      JoinUnitBytes({UnitU16Bytes(60015), UnitU32Bytes(0x8), UnitU16Bytes(12419), UnitGuidBytes(unit.GetID()), {2, 1},
                     UnitU16Bytes(101), UnitU32Bytes(77)});
  EXPECT_EQ(log.messages[0], expected);
}

TEST_F(CUnitAbilMessages, WideMessageWritesOnlyWideTypes) {
  unit.SetAbil64(513, 0x0102030405LL, false, false);
  // Type 101 is left out of the wide message, so two requested types give a count byte of 1 and
  // one 8-byte value.
  const uint16_t types[] = {513, 101};
  unit.SendAbiles64(types, 2, 0x2);
  ASSERT_EQ(log.messages.size(), 1u);
  vtest::Bytes value;
  vtest::PutU64(value, 0x0102030405ULL);
  // No 0x8 on the wide message.
  const vtest::Bytes expected = JoinUnitBytes({UnitU16Bytes(60002), UnitU32Bytes(0), UnitGuidBytes(unit.GetID()),
                                               UnitU16Bytes(12441), UnitGuidBytes(unit.GetID()), {1},
                                               UnitU16Bytes(513), value});
  EXPECT_EQ(log.messages[0], expected);
}

// The count byte holds up to 255 entries of 6 bytes (type, value), all in one
// message.
TEST_F(CUnitAbilMessages, A255TypeListGoesOutInOneMessage) {
  unit.SetAbil(2, 9, false, false);
  std::vector<uint16_t> types(255, 1);
  // Only the last type has a known value, so finding 2 and 9 in the final six bytes shows that the
  // list was not cut short.
  types.back() = 2;
  unit.SendAbiles(types.data(), 255, 0x2);
  ASSERT_EQ(log.messages.size(), 1u);
  const vtest::Bytes& message = log.messages[0];
  // Offset 41. The whole message is 41 + 1 + 255 x 6 = 1572 bytes.
  const size_t countAt = 2 + 4 + 16 + 2 + 16 + 1;
  ASSERT_EQ(message.size(), countAt + 1 + 255 * 6);
  EXPECT_EQ(message[countAt], 255);
  const vtest::Bytes last(message.end() - 6, message.end());
  EXPECT_EQ(last, JoinUnitBytes({UnitU16Bytes(2), UnitU32Bytes(9)}));
}

TEST_F(CUnitAbilMessages, BasicAbilitiesGoOutTogether) {
  unit.SendBasicAbil();
  ASSERT_EQ(log.messages.size(), 1u);
  EXPECT_EQ(log.messages[0][2 + 4 + 16 + 2 + 16 + 1], 6);
}

TEST_F(CUnitAbilMessages, HealingWaitsForItsIntervalAndStopsAtTheMaximum) {
  unit.SetAbil(7001, 1000, false, false);
  unit.SetAbil(101, 900, false, false);
  unit.SetAbil(4202, 1, false, false);
  unit.SetAbil(7193, 60, false, false);
  unit.SetAbil(65006, 1, false, false);
  log.messages.clear();
  EXPECT_EQ(unit.AutoHeal(100, 1.0f), 0);  // interval 0 never heals; the time still counts
  unit.SetAbil(7013, 300, false, false);
  EXPECT_EQ(unit.AutoHeal(200, 1.0f), 0);  // not above the interval yet
  // The waits add up to 100 + 200 + 1 = 301, which is above 300. The amount is 60 x 1.5 = 90, so
  // 900 becomes 990.
  EXPECT_EQ(unit.AutoHeal(1, 1.5f), 1);
  EXPECT_EQ(unit.GetAbil(101), 990);
  // The message carries the new hit points, 990, not the 90 that were added.
  EXPECT_EQ(log.OfType(UM_HEALED), std::vector<vtest::Bytes>{JoinUnitBytes({UnitU16Bytes(60027), UnitU32Bytes(990)})});
  // 990 + 60 would be 1050; the result is held at the maximum of 1000.
  EXPECT_EQ(unit.AutoHeal(301, 1.0f), 1);
  EXPECT_EQ(unit.GetAbil(101), 1000);
  EXPECT_EQ(unit.AutoHeal(301, 1.0f), 0);  // at the maximum
}

}  // namespace
