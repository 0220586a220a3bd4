/*
 * Feeds handwritten packet bytes to the guild records' readers and checks the fields, the bytes
 * left over and the failure on a cut packet. `Units` builds a counted text of a given length, and
 * `ReadRecord` gives different record types one function signature, so that a single table can
 * drive them. Two tests also write a record back and compare the bytes with the hex it was read
 * from. No window or guild manager is involved, so the tests need no fixture.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "client/features/community/SGuildApplicant.h"
#include "client/features/community/SGuildBrief.h"
#include "client/features/community/SGuildEmporiaInfo.h"
#include "client/features/community/SGuildEntranceSetting.h"
#include "client/features/community/SGuildMember.h"
#include "client/features/community/tests/FriendTestSupport.h"
#include "rules/content/SMercenaryLimit.h"
#include "testing/Fixture.h"

namespace {

using friendtest::Guid;
using friendtest::GuidOf;
using friendtest::Packet;
using friendtest::Zeros;

// A text of n units "A" as it travels: its count, then the units.
std::string Units(size_t n) {
  // The count is 4 bytes, low byte first, so 1025 units start with 01 04 00 00. Two bytes are
  // filled in, which limits n to 65535; the 12 characters and the terminator then fit the buffer.
  char count[16];
  std::snprintf(count, sizeof(count), "%02X %02X 00 00 ", static_cast<unsigned>(n & 0xFF), static_cast<unsigned>(n >> 8));
  std::string hex = count;
  for (size_t i = 0; i < n; ++i) hex += "41 00 ";
  return hex;
}

// Drops the record after reading. The table looks at the result and at the bytes left in the
// stream.
template <typename Record>
bool ReadRecord(Kt::Stream& stream) {
  Record record;
  return record.ReadFromPacket(stream);
}

vtest::Bytes Written(const Kt::Stream& stream) {
  return vtest::Bytes(stream.Data().begin(), stream.Data().end());
}

// Open, level 20, classes 1 and 3, a fee of 500 copper, "Hi".
const char* const kEntrance = "01 14 00 0A 00 00 00 00 00 00 00 F4 01 00 00 00 00 00 00 02 00 00 00 48 00 69 00";

// The guild's records read their texts whatever the length; a text past
// the bytes left still fails the read.
TEST(GuildRecordTextsTest, ATextIsReadWhateverItsLength) {
  // `bytes` sets the text among the record's other fields, all valid, so that the text's length is
  // the one thing that varies.
  const struct {
    const char* what;
    std::function<std::string(const std::string& text)> bytes;
    bool (*read)(Kt::Stream&);
  } cases[] = {
      {"guild name", [](const std::string& text) { return Guid("99") + text + "05 00"; }, &ReadRecord<SGuildBrief>},
      {"advertising text",
       [](const std::string& text) { return "01 14 00 0A 00 00 00 00 00 00 00 F4 01 00 00 00 00 00 00 " + text; },
       &ReadRecord<SGuildEntranceSetting>},
      // Two GUIDs, name, level, class, message, time, state, value.
      {"applicant name",
       [](const std::string& text) { return Guid("22") + Guid("33") + text + "07 00 03 " + Units(0) + Zeros(16 + 1 + 8); },
       &ReadRecord<SGuildApplicant>},
      {"application message",
       [](const std::string& text) { return Guid("22") + Guid("33") + Units(1) + "07 00 03 " + text + Zeros(16 + 1 + 8); },
       &ReadRecord<SGuildApplicant>},
  };
  for (const auto& c : cases) {
    for (const size_t units : {size_t{10}, size_t{11}, size_t{21}, size_t{1025}}) {
      Kt::Stream fits = Packet(c.bytes(Units(units)));
      EXPECT_TRUE(c.read(fits)) << c.what << " of " << units;
      EXPECT_EQ(fits.RemainSize(), 0u) << c.what << " of " << units;
    }
    // A count of 2 units with only one there.
    const std::string cut = c.bytes("02 00 00 00 41 00 ");
    // Where fields follow the text, a reader takes the missing unit from their bytes and runs
    // short at the end of the record instead. The read fails either way, since two bytes are
    // missing in total.
    Kt::Stream shortText = Packet(cut);
    EXPECT_FALSE(c.read(shortText)) << c.what;
  }
}

// A member's name has no field of fixed size: a long one reads whole, and
// one past the bytes left still fails.
TEST(GuildRecordTextsTest, AMembersNameIsReadWhateverItsLength) {
  // Character, name, grade, level, class, location, channel, house.
  const auto member = [](const std::string& text) { return Guid("11") + text + "01 07 00 03 " + Zeros(20 + 2 + 6); };
  for (const size_t units : {size_t{20}, size_t{21}, size_t{300}}) {
    Kt::Stream packet = Packet(member(Units(units)));
    SGuildMember read;
    ASSERT_TRUE(read.ReadFromPacket(packet)) << units;
    EXPECT_EQ(read.name, std::wstring(units, L'A'));
    // Level 7 comes after the name on the wire, so a right value shows that the name took exactly
    // its own bytes.
    EXPECT_EQ(read.level, 7);
    EXPECT_EQ(packet.RemainSize(), 0u);
  }
  // The count claims 127 units, more than the bytes left hold.
  Kt::Stream cut = Packet(member("7F 00 00 00 41 00 "));
  SGuildMember kept;
  EXPECT_FALSE(kept.ReadFromPacket(cut));
  EXPECT_TRUE(kept.name.empty());
}

TEST(GuildEntranceSettingTest, ReadsAndWritesItsWireForm) {
  Kt::Stream packet = Packet(kEntrance);
  SGuildEntranceSetting setting;
  ASSERT_TRUE(setting.ReadFromPacket(packet));
  EXPECT_EQ(setting.open, 1);
  EXPECT_EQ(setting.level, 20);
  EXPECT_EQ(setting.classMask, 0x0Au);
  EXPECT_EQ(setting.fee, 500);
  EXPECT_EQ(setting.prText, L"Hi");
  Kt::Stream out;
  setting.WriteToPacket(out);
  EXPECT_EQ(Written(out), vtest::HexBytes(kEntrance));

  // Every field counts for equality, the text as a whole.
  SGuildEntranceSetting other = setting;
  EXPECT_EQ(other, setting);
  other.prText = L"Ho";
  EXPECT_NE(other, setting);
  other = setting;
  other.fee = 501;
  EXPECT_NE(other, setting);
  EXPECT_NE(SGuildEntranceSetting(), setting);

  const std::string cut(kEntrance);
  // Three characters of hex are one byte, so the last unit of "Hi" is cut in half. The failed read
  // must leave the record at its defaults, not half filled.
  Kt::Stream shortPacket = Packet(cut.substr(0, cut.size() - 3));
  SGuildEntranceSetting kept;
  EXPECT_FALSE(kept.ReadFromPacket(shortPacket));
  EXPECT_EQ(kept, SGuildEntranceSetting());
}

TEST(GuildMercenarySettingTest, IsTheLimitsSixteenByteImage) {
  // The class mask takes 8 bytes, low byte first, with bits 1, 2 and 63 set. 1E 00 is level 30,
  // and the last 6 bytes are written back as zeros.
  const char* const kImage = "06 00 00 00 00 00 00 80 1E 00 00 00 00 00 00 00";
  Kt::Stream packet = Packet(kImage);
  SMercenaryLimit setting;
  ASSERT_TRUE(setting.ReadFromPacket(packet));
  EXPECT_EQ(setting.i64ClassMask, 0x8000000000000006u);
  EXPECT_EQ(setting.sLevel, 30);
  Kt::Stream out;
  setting.WriteToPacket(out);
  EXPECT_EQ(Written(out), vtest::HexBytes(kImage));

  Kt::Stream shortPacket = Packet("06 00 00 00 00 00 00 80 1E 00 00 00 00 00 00");
  SMercenaryLimit kept;
  EXPECT_FALSE(kept.ReadFromPacket(shortPacket));
  // The mask's own 8 bytes were all there, yet it stays 0: one missing byte at the end refuses the
  // whole record.
  EXPECT_EQ(kept.i64ClassMask, 0u);

  // In use means a mask that is not 0 together with a level above 0; either one alone is not
  // enough.
  const struct {
    uint64_t mask;
    int16_t level;
    bool inUse;
  } kCases[] = {{0, 10, false}, {2, 0, false}, {2, -1, false}, {2, 1, true}};
  for (const auto& c : kCases) {
    SMercenaryLimit s;
    s.i64ClassMask = c.mask;
    s.sLevel = c.level;
    EXPECT_EQ(s.IsValid(), c.inUse) << c.mask << " " << c.level;
  }
}

TEST(GuildEmporiaInfoTest, ReadsTwentySevenBytesAndResetKeepsTheBattleTime) {
  // The GUID's 16 bytes are followed by three single bytes and an 8-byte time. 00 E4 0B 54 02 is
  // 0x02540BE400, or 10000000000.
  const std::string hex = friendtest::Guid("33") + "07 04 09 00 E4 0B 54 02 00 00 00";
  Kt::Stream packet = Packet(hex);
  SGuildEmporiaInfo info;
  ASSERT_TRUE(info.ReadFromPacket(packet));
  EXPECT_EQ(packet.RemainSize(), 0u);
  EXPECT_EQ(info.emporia, GuidOf(L'3'));
  EXPECT_EQ(info.joinValue, 7);
  EXPECT_EQ(info.state, 4);
  EXPECT_EQ(info.value, 9);
  EXPECT_EQ(info.battleTime, 10000000000);
  info.Reset();
  EXPECT_EQ(info.emporia, Kt::GUID::NullData());
  EXPECT_EQ(info.joinValue, 0);
  EXPECT_EQ(info.state, 0);
  EXPECT_EQ(info.battleTime, 10000000000);

  Kt::Stream shortPacket = Packet(hex.substr(0, hex.size() - 3));
  EXPECT_FALSE(info.ReadFromPacket(shortPacket));
  // The cut packet holds state 4, but the 0 from `Reset` stays.
  EXPECT_EQ(info.state, 0);
}

}  // namespace
