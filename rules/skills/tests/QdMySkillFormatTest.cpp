/*
 * Checks the byte formats of QdMySkill: packet records, saved skill lists and extend-level
 * buffers. The leading flag word of a packet selects which parts follow. A full record holds five
 * skill groups, the extend levels and the skill sets, each behind a 32-bit count; other flags
 * carry fewer parts, and reading them leaves the rest as it was. The definitions come from
 * MySkillFixture, whose lines and divide types the expected bytes depend on.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "rules/skills/QdMySkill.h"
#include "rules/skills/tests/MySkillFixture.h"
#include "rules/units/tests/RuleLogCapture.h"
#include "rules/units/tests/StreamOf.h"
#include "testing/Fixture.h"

namespace {

vtest::Bytes WrittenSkillBytes(const QdMySkill& skills, uint16_t flags) {
  Kt::Stream stream;
  skills.WriteToPacket(flags, stream);
  return vtest::Bytes(stream.Data().begin() + stream.RdPos(), stream.Data().begin() + stream.WrPos());
}

class QdMySkillFormatTest : public MySkillFixture {
 protected:
  QdMySkill skills_;
};

// Two flag bytes and seven zero counts (five groups, extend levels, sets) make 30 bytes. Flag word
// 7 selects none of these parts and writes just itself.
TEST_F(QdMySkillFormatTest, AnEmptyFullRecordIsThirtyBytes) {
  EXPECT_EQ(WrittenSkillBytes(skills_, 1),
            vtest::HexBytes("0100 00000000 00000000 00000000 00000000 00000000 00000000 00000000"));
  EXPECT_EQ(WrittenSkillBytes(skills_, 7), vtest::HexBytes("0700"));
}

// 100101 (0x18705) learned in group 1, 400101 (0x61AE5) in group 4, line
// 100101 raised by 2, an empty set 7 and a full set 9.
const char kFullSkillRecord[] =
    "2100"
    "01000000 05870100 01 03"
    "00000000 00000000"
    "01000000 e51a0600 07 00"
    "00000000"
    "01000000 05870100 02"
    "02000000"
    "01 07"
    "02 09 00000000000000000000 00000000000000000000"
    "05870100 00000000 00000000 00000000 00000000 00000000 00000000 00000000 00000000 00000000"
    "00000000 00000000 00000000 00000000 00000000 00000000 00000000 00000000 00000000 2a000000";

TEST_F(QdMySkillFormatTest, FullRecordsCarryEveryGroupTheCapsAndTheSets) {
  Kt::Stream stream = StreamOf(vtest::HexBytes(kFullSkillRecord));
  ASSERT_TRUE(skills_.ReadFromPacket(stream));
  EXPECT_EQ(stream.RemainSize(), 0u);
  EXPECT_EQ(skills_.GetSkillAt(1, 0), 100101);
  uint8_t source = 0;
  EXPECT_TRUE(skills_.GetSkillFlag(100101, source));
  EXPECT_EQ(source, 3);
  EXPECT_EQ(skills_.GetSkillAt(4, 0), 400101);
  // Extend levels are kept per line, so the record for 100101 also answers for 100105.
  EXPECT_EQ(skills_.GetExtendLevel(100105), 2);
  ASSERT_EQ(skills_.GetSkillSet().size(), 2u);
  EXPECT_TRUE(skills_.GetSkillSet().at(7).IsEmpty());
  const SSkillSet nine = skills_.GetSkillSet().at(9);
  EXPECT_EQ(+nine.iSkillNo[0], 100101);  // by value: the record is packed
  EXPECT_EQ(+nine.iCheckSkillNo[9], 42);
  EXPECT_EQ(WrittenSkillBytes(skills_, 0x21), vtest::HexBytes(kFullSkillRecord));
}

// Flag word 0x1001 carries group 5 and the sets, flag word 2 carries groups 3 and 5. A part that
// is carried replaces the old content even when its count is 0, which is how the sets and later
// group 5 become empty.
TEST_F(QdMySkillFormatTest, Group5AndPartialRecordsLeaveTheOtherGroups) {
  skills_.LearnSkill(100103);
  skills_.LearnSkill(500101);
  SSkillSet set;
  set.bySetNo = 3;
  skills_.GetSkillSet()[3] = set;
  EXPECT_EQ(WrittenSkillBytes(skills_, 0x1001), vtest::HexBytes("0110 01000000 85a10700 01 00 01000000 01 03"));
  EXPECT_EQ(WrittenSkillBytes(skills_, 2), vtest::HexBytes("0200 00000000 01000000 85a10700 01 00"));

  Kt::Stream group5 = StreamOf(vtest::HexBytes("0110 01000000 86a10700 01 00 00000000"));
  ASSERT_TRUE(skills_.ReadFromPacket(group5));
  EXPECT_EQ(skills_.GetSkillAt(1, 0), 100103);
  EXPECT_EQ(skills_.GetSkillAt(5, 0), 500102);
  EXPECT_TRUE(skills_.GetSkillSet().empty());

  Kt::Stream partial = StreamOf(vtest::HexBytes("0200 01000000 e51a0600 07 00 00000000"));
  ASSERT_TRUE(skills_.ReadFromPacket(partial));
  // The place in the stream decides the group: 400101 is defined with type 4 but is stored in
  // group 3 here.
  EXPECT_EQ(skills_.GetSkillAt(3, 0), 400101);
  EXPECT_EQ(skills_.GetSkillAt(5, 0), 0);
  EXPECT_EQ(skills_.GetSkillAt(1, 0), 100103);
}

TEST_F(QdMySkillFormatTest, AGroupCountTheStreamCannotHoldLeavesThatGroupEmpty) {
  // Group 1 claims six records (36 bytes) where 30 remain: it stays empty,
  // and group 2 is read from the bytes after its count.
  Kt::Stream stream = StreamOf(vtest::HexBytes(
      "0100 06000000 01000000 05870100 01 00 00000000 00000000 00000000 00000000 00000000"));
  EXPECT_TRUE(skills_.ReadFromPacket(stream));
  EXPECT_EQ(skills_.GetGroup(1)->size(), 0u);
  ASSERT_EQ(skills_.GetGroup(2)->size(), 1u);
  EXPECT_EQ(skills_.GetSkillAt(2, 0), 100101);
  // An extend-level list beyond the bytes stays empty too.
  skills_.SetExtendLevel(100101, 1);
  // Three extend records of five bytes need 15 bytes and five remain. The level set just before is
  // dropped as well.
  Kt::Stream extend = StreamOf(vtest::HexBytes(
      "0100 00000000 00000000 00000000 00000000 00000000 03000000 05870100 02"));
  EXPECT_TRUE(skills_.ReadFromPacket(extend));
  EXPECT_EQ(skills_.GetExtendLevel(100101), 0);
  // Set 7 is empty and complete in two bytes. Set 9 is announced as a full one but its 100 bytes
  // are absent, so set 7 alone is kept and the read still succeeds.
  Kt::Stream shortSet = StreamOf(vtest::HexBytes(
      "0100 00000000 00000000 00000000 00000000 00000000 00000000 02000000 01 07 02 09"));
  EXPECT_TRUE(skills_.ReadFromPacket(shortSet));
  EXPECT_EQ(skills_.GetSkillSet().size(), 1u);
}

TEST_F(QdMySkillFormatTest, SavedListsTakeTheChosenDivideTypes) {
  skills_.LearnSkill(100101);  // 1
  skills_.LearnSkill(200101);  // 2
  skills_.LearnSkill(100201);  // 6
  skills_.LearnSkill(400101);  // 7
  uint8_t buffer[24];
  // The 0xcc fill shows that Save zeroes the part of the buffer it does not use.
  std::memset(buffer, 0xcc, sizeof(buffer));
  // An empty type list saves divide types 1, 6 and 7 here, three numbers of four bytes; 200101 has
  // type 2 and has to be asked for.
  ASSERT_EQ(skills_.Save(sizeof(buffer), buffer, {}), 12);
  EXPECT_EQ(vtest::Bytes(buffer, buffer + 24),
            vtest::HexBytes("05870100 69870100 e51a0600 00000000 00000000 00000000"));
  EXPECT_EQ(skills_.Save(sizeof(buffer), buffer, {2}), 4);
  EXPECT_EQ(vtest::Bytes(buffer, buffer + 8), vtest::HexBytes("a50d0300 00000000"));
  EXPECT_EQ(skills_.Save(sizeof(buffer), nullptr, {}), 0);

  RuleLogCapture log;
  // Ten bytes hold two whole numbers, so 8 are used and the third skill is logged as an overflow.
  EXPECT_EQ(skills_.Save(10, buffer, {}), 8);
  EXPECT_TRUE(log.Saw(L"Overflow Save Buff"));

  QdMySkill loaded;
  // The zero entry is skipped, and the last two of the 14 bytes are too few for a number.
  loaded.AddSkillList(14, vtest::HexBytes("05870100 00000000 e51a0600 ffff").data());
  EXPECT_EQ(loaded.GetSkillAt(1, 0), 100101);
  EXPECT_EQ(loaded.GetSkillAt(4, 0), 400101);
}

TEST_F(QdMySkillFormatTest, ExtendLevelBuffersHoldWholeRecords) {
  skills_.SetExtendLevel(100101, 2);
  skills_.SetExtendLevel(200101, 1);
  uint8_t buffer[12];
  // A record is a four-byte skill number and a one-byte level. Two take 10 bytes and the other two
  // are zeroed; with 9 bytes just one record fits.
  ASSERT_EQ(skills_.SaveExtendLevel(sizeof(buffer), buffer), 10);
  EXPECT_EQ(vtest::Bytes(buffer, buffer + 12), vtest::HexBytes("05870100 02 a50d0300 01 0000"));
  EXPECT_EQ(skills_.SaveExtendLevel(9, buffer), 5);

  QdMySkill loaded;
  loaded.LoadExtendLevel(7, vtest::HexBytes("05870100 03 6500").data());
  EXPECT_EQ(loaded.GetExtendLevel(100101), 3);
  // Loading replaces level 3 by 1, whereas SetExtendLevel refuses to lower a level.
  loaded.LoadExtendLevel(10, vtest::HexBytes("05870100 01 00000000 04").data());
  EXPECT_EQ(loaded.GetExtendLevel(100101), 1);  // overwritten
}

}  // namespace
