/*
 * Checks the wire form and the in-memory rules of a single action result and of the vector that
 * keeps one result per target GUID. Written bytes are compared with hex literals, and the readers
 * are fed such literals, some of them cut short. A body begins with two flag bytes and two ability
 * counts; with flag 0x08 (invalid) it ends after the ability lists, which several tests use to
 * keep their input to ten bytes. Element rolls draw from ScriptedRandom, which has to be alive
 * while the rule runs.
 */
#include "rules/skills/QdActionResult.h"

#include <gtest/gtest.h>

#include "rules/skills/QdActionResultVector.h"
#include "rules/units/tests/FakeUnit.h"
#include "rules/units/tests/RuleLogCapture.h"
#include "rules/units/tests/ScriptedRandom.h"
#include "rules/units/tests/StreamOf.h"
#include "testing/Fixture.h"

namespace {

// The body is the span between the read and the write position, whatever else the stream's buffer
// holds.
vtest::Bytes ResultBytesOf(const QdActionResult& result) {
  Kt::Stream stream;
  result.WriteToPacket(stream);
  return vtest::Bytes(stream.Data().begin() + stream.RdPos(), stream.Data().begin() + stream.WrPos());
}

vtest::Bytes ResultVectorBytesOf(const QdActionResultVector& results) {
  Kt::Stream stream;
  results.WriteToPacket(stream);
  return vtest::Bytes(stream.Data().begin() + stream.RdPos(), stream.Data().begin() + stream.WrPos());
}

// The GUIDs differ in their last byte alone, so target 1 appears on the wire as fifteen zero bytes
// and 01.
Kt::GUID ResultTargetOf(uint8_t last) {
  Kt::GUID guid;
  guid.Data4[7] = last;
  return guid;
}

// Little-endian: flags C0 00, no 32-bit and no 64-bit abilities, value 0x4D2 = 1234, remaining hit
// points 0x1F4 = 500, one effect 0x5F5E935 = 100002101, five zero bytes, and the blocked value 2.
const char kCriticalResult[] = "C0 00 00000000 00000000 D2040000 F4010000 01000000 35E9F505 00 00000000 02";

TEST(QdActionResult, BodyMatchesItsWireForm) {
  QdActionResult result;
  result.SetCritical(true);
  result.SetValue(1234);
  result.SetRemainHP(500);
  result.AddEffect(100002101);
  result.SetBlocked(2);
  EXPECT_EQ(ResultBytesOf(result), vtest::HexBytes(kCriticalResult));

  QdActionResult read;
  // Dead is set beforehand so that the read has to clear it: flag byte C0 lacks the dead bit 0x04.
  read.SetDead(true);
  Kt::Stream stream = StreamOf(vtest::HexBytes(kCriticalResult));
  ASSERT_TRUE(read.ReadFromPacket(stream));
  EXPECT_EQ(stream.RemainSize(), 0u);
  EXPECT_FALSE(read.GetDead());
  EXPECT_TRUE(read.GetCritical());
  EXPECT_TRUE(read.HasRemainHP());
  EXPECT_EQ(read.GetRemainHP(), 500);
  EXPECT_EQ(read.GetValue(), 1234);
  EXPECT_EQ(read.GetEffect(0), 100002101);
  EXPECT_EQ(read.GetBlocked(), 2);

  // Abilities and the second flag byte.
  QdActionResult abils;
  abils.SetAbil(526, 7);
  abils.SetAbil64(512, -2);
  abils.SetRollFlag(true);
  abils.SetInvalid(true);
  // The first 08 is invalid, the second the roll flag. Ability 526 is 0x020E with a 32-bit value,
  // 512 is 0x0200 with a 64-bit one, and the invalid body ends there.
  const vtest::Bytes bytes = vtest::HexBytes("08 08 01000000 0e02 07000000 01000000 0002 feffffffffffffff");
  EXPECT_EQ(ResultBytesOf(abils), bytes);
  Kt::Stream abilStream = StreamOf(bytes);
  QdActionResult abilsRead;
  ASSERT_TRUE(abilsRead.ReadFromPacket(abilStream));
  EXPECT_EQ(abilsRead.GetAbil(526), 7);
  EXPECT_EQ(abilsRead.GetAbil64(512), -2);
  EXPECT_TRUE(abilsRead.GetRollFlag());
}

TEST(QdActionResult, MissedIsReadFromItsSecondBit) {
  struct Case {
    const char* hex;
    bool missed;
  };
  const Case cases[] = {{"20 00 00000000 00000000", true}, {"01 00 00000000 00000000", false}};
  for (const Case& c : cases) {
    QdActionResult result;
    result.SetInvalid(true);
    vtest::Bytes bytes = vtest::HexBytes(c.hex);
    // Marking the body invalid makes these ten bytes a complete record; without the bit the reader
    // would go on to the value and fail.
    bytes[0] |= 0x08;
    Kt::Stream stream = StreamOf(bytes);
    ASSERT_TRUE(result.ReadFromPacket(stream));
    EXPECT_EQ(result.GetMissed(), c.missed) << c.hex;
  }
  QdActionResult truncated;
  // This body is not invalid, so the fields after the value 1234 are required and the read fails.
  Kt::Stream stream = StreamOf(vtest::HexBytes("00 00 00000000 00000000 D2040000"));
  EXPECT_FALSE(truncated.ReadFromPacket(stream));
  // Two effects are claimed, but the four bytes left hold one. The read fails and no effect is
  // kept.
  Kt::Stream tooManyEffects = StreamOf(vtest::HexBytes("00 00 00000000 00000000 00000000 00000000 02000000 01000000"));
  EXPECT_FALSE(truncated.ReadFromPacket(tooManyEffects));
  EXPECT_EQ(truncated.GetEffectNum(), 0);
}

TEST(QdActionResult, AccessorsAndInit) {
  QdActionResult result;
  result.SetBlocked(1);
  EXPECT_TRUE(result.IsMissed());
  // Blocked value 1 counts as a miss and 2 does not; a dodge is a miss even with blocked value 2.
  result.SetBlocked(2);
  EXPECT_FALSE(result.IsMissed());
  result.SetDodged(true);
  EXPECT_TRUE(result.IsMissed());

  result.AddEffect(5);
  EXPECT_EQ(result.GetEffect(0), 5);
  EXPECT_EQ(result.GetEffect(1), 0);
  EXPECT_EQ(result.GetEffect(-1), 0);
  result.AddAttachedEffect(7, 70);
  ASSERT_NE(result.GetAttachedEffect(0), nullptr);
  EXPECT_EQ(result.GetAttachedEffect(0)->second, 70);
  EXPECT_EQ(result.GetAttachedEffect(1), nullptr);
  result.SetElementMark(2, true);
  result.SetAbil(5, 5);
  result.SetRemainHP(3);

  result.Init();
  EXPECT_FALSE(result.IsMissed());
  EXPECT_FALSE(result.HasRemainHP());
  EXPECT_EQ(result.GetEffectNum(), 0);
  EXPECT_EQ(result.GetAttachedEffectCount(), 0);
  EXPECT_FALSE(result.GetElementMark(2));
  EXPECT_TRUE(result.IsEmptyAbil());
  EXPECT_EQ(result.GetBlocked(), 0);
}

TEST(QdActionResult, ElementMarksFollowTheHighestRate) {
  FakeUnit owner;
  QdActionResult result;
  // Elements 1 and 2 share the highest rate, and the first of them is the one that is rolled for.
  // Marks are numbered from 1, so rate index 0 belongs to mark 1.
  const int32_t tie[5] = {250, 250, 0, 0, 0};
  struct Case {
    uint32_t drawn;
    bool marked;
  };
  // The roll is the draw below 100000, modulo 10000; the threshold is 1000.
  const Case cases[] = {{0, true}, {1000, true}, {1001, false}, {11000, true}, {19999, false}};
  // The same result is used for every draw, so a failed roll must also remove the earlier mark:
  // 1000 sets it and 1001 takes it away.
  for (const Case& c : cases) {
    ScriptedRandom random{c.drawn};
    result.RollElementMark(&owner, tie);
    EXPECT_EQ(result.GetElementMark(1), c.marked) << c.drawn;
    EXPECT_FALSE(result.GetElementMark(2));
  }
  // For rate 99 the roll has to be 0: a draw of 1 already fails.
  const int32_t low[5] = {0, 0, 0, 99, 0};
  {
    ScriptedRandom random{1};
    result.RollElementMark(&owner, low);
    EXPECT_FALSE(result.GetElementMark(4));
  }
  {
    ScriptedRandom random{0};
    result.RollElementMark(&owner, low);
    EXPECT_TRUE(result.GetElementMark(4));
  }
  const int32_t none[5] = {};
  ScriptedRandom random{5000};
  // Without a positive rate or without an owner the call returns before it draws and leaves the
  // marks alone, so mark 4 from the roll above stays.
  result.RollElementMark(&owner, none);
  result.RollElementMark(nullptr, tie);
  EXPECT_TRUE(result.GetElementMark(4));
  EXPECT_EQ(random.Draws(), 0);
}

TEST(QdActionResultVector, InvalidResultsStayOffTheWire) {
  QdActionResultVector results;
  // An invalid result still takes a place in the vector: GetSize counts two, while GetValidCount
  // and the count byte on the wire say one.
  results.GetResult(ResultTargetOf(2), true)->SetInvalid(true);
  QdActionResult* valid = results.GetResult(ResultTargetOf(1), true);
  valid->SetValue(9);
  EXPECT_EQ(results.GetSize(), 2);
  EXPECT_EQ(results.GetValidCount(), 1);
  EXPECT_EQ(results.GetResult(ResultTargetOf(3), false), nullptr);
  EXPECT_EQ(ResultVectorBytesOf(results),
            vtest::HexBytes("01 00000000 0000 0000 0000000000000001 00 00 00000000 00000000 09000000 00000000 00000000 "
                            "00 00000000 00"));
  Kt::GUID target;
  // A negative index yields the first entry. That is target 1, although target 2 was added before
  // it; the GUID comes back through the second argument.
  EXPECT_EQ(results.GetResultAt(-4, target), valid);
  EXPECT_EQ(target, ResultTargetOf(1));
  EXPECT_NE(results.GetResultAt(1, target), nullptr);
  EXPECT_EQ(results.GetResultAt(2, target), nullptr);
  EXPECT_TRUE(results.Remove(ResultTargetOf(1)));
  EXPECT_FALSE(results.Remove(ResultTargetOf(1)));
  EXPECT_EQ(results.GetSize(), 1);
  QdActionResultVector empty;
  // The negative index must not reach for a first entry when there is none.
  for (int index : {-1, 0}) EXPECT_EQ(empty.GetResultAt(index, target), nullptr) << index;
}

TEST(QdActionResultVector, ARepeatedTargetKeepsTheLaterBody) {
  // Two bodies for target 7: value 1, then value 2 with the dead flag 0x04. The second replaces
  // the first, so the vector ends up smaller than the count byte.
  const vtest::Bytes bytes = vtest::HexBytes(
      "02"
      "00000000 0000 0000 0000000000000007 00 00 00000000 00000000 01000000 00000000 00000000 00 00000000 00"
      "00000000 0000 0000 0000000000000007 04 00 00000000 00000000 02000000 00000000 00000000 00 00000000 00");
  Kt::Stream stream = StreamOf(bytes);
  QdActionResultVector results;
  ASSERT_TRUE(results.ReadFromPacket(stream));
  ASSERT_EQ(results.GetSize(), 1);
  const QdActionResult* result = results.GetResult(ResultTargetOf(7), false);
  EXPECT_EQ(result->GetValue(), 2);
  EXPECT_TRUE(result->GetDead());

  // The count says two but one complete body follows. The read reports failure and yet leaves the
  // result it had already stored.
  Kt::Stream shortStream = StreamOf(vtest::HexBytes("02 00000000 0000 0000 0000000000000007 08 00 00000000 00000000"));
  QdActionResultVector shortResults;
  EXPECT_FALSE(shortResults.ReadFromPacket(shortStream));
  EXPECT_EQ(shortResults.GetSize(), 1);
}

TEST(QdActionResultVector, AtMost255ResultsAreSent) {
  QdActionResultVector results;
  // The count on the wire is one byte, so 300 results cannot be announced. The writer logs the
  // real number and sends 255 bodies, and the reader then finds no bytes left over.
  for (int i = 0; i < 300; ++i) {
    Kt::GUID target;
    target.Data1 = static_cast<uint32_t>(i);
    results.GetResult(target, true);
  }
  RuleLogCapture log;
  Kt::Stream stream;
  results.WriteToPacket(stream);
  EXPECT_TRUE(log.Saw(L"Too many ActionResults [300]"));
  QdActionResultVector read;
  ASSERT_TRUE(read.ReadFromPacket(stream));
  EXPECT_EQ(read.GetSize(), 255);
  EXPECT_EQ(stream.RemainSize(), 0u);
}

}  // namespace

TEST(QdActionResult, ClientFlagsReadTheSecondFlagByte) {
  // Second flag byte: bit 0 extension 0, bit 1 revive, bit 2 hit reaction.
  struct Case {
    const char* hex;
    bool extension0;
    bool revive;
    bool hitReaction;
  };
  const Case cases[] = {{"08 01 00000000 00000000", true, false, false},
                        {"08 02 00000000 00000000", false, true, false},
                        {"08 04 00000000 00000000", false, false, true}};
  for (const Case& c : cases) {
    QdActionResult result;
    Kt::Stream stream = StreamOf(vtest::HexBytes(c.hex));
    ASSERT_TRUE(result.ReadFromPacket(stream)) << c.hex;
    EXPECT_EQ(result.GetExtension0(), c.extension0) << c.hex;
    EXPECT_EQ(result.GetRevive(), c.revive) << c.hex;
    EXPECT_EQ(result.GetHitReaction(), c.hitReaction) << c.hex;
  }
}

TEST(QdActionResult, ClientOnlyFieldsStayOffTheWire) {
  QdActionResult result;
  // Invalid ends the body after the two empty ability counts, so these ten bytes are the whole
  // record.
  result.SetInvalid(true);
  result.SetABVIndex(3);
  result.SetSilent(1);
  result.SetConfirmed(true);
  EXPECT_EQ(ResultBytesOf(result), vtest::HexBytes("08 00 00000000 00000000"));
  QdActionResult copy = result;
  EXPECT_EQ(copy.GetABVIndex(), 3);
  result.Init();
  EXPECT_EQ(result.GetABVIndex(), 0);
  EXPECT_EQ(result.GetSilent(), 0);
  EXPECT_FALSE(result.GetConfirmed());
}
