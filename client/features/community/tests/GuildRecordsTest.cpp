#include <gtest/gtest.h>

#include "client/features/community/SGuildEmporiaInfo.h"
#include "client/features/community/SGuildEntranceSetting.h"
#include "client/features/community/SGuildMercenarySetting.h"
#include "client/features/community/tests/FriendTestSupport.h"
#include "testing/Fixture.h"

namespace {

using friendtest::GuidOf;
using friendtest::Packet;

vtest::Bytes Written(const Kt::Stream& stream) {
  return vtest::Bytes(stream.Data().begin(), stream.Data().end());
}

// Open, level 20, classes 1 and 3, a fee of 500 copper, "Hi".
const char* const kEntrance = "01 14 00 0A 00 00 00 00 00 00 00 F4 01 00 00 00 00 00 00 02 00 00 00 48 00 69 00";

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
  Kt::Stream shortPacket = Packet(cut.substr(0, cut.size() - 3));
  SGuildEntranceSetting kept;
  EXPECT_FALSE(kept.ReadFromPacket(shortPacket));
  EXPECT_EQ(kept, SGuildEntranceSetting());
}

TEST(GuildMercenarySettingTest, IsItsSixteenByteImage) {
  const char* const kImage = "06 00 00 00 00 00 00 80 1E 00 00 00 00 00 00 00";
  Kt::Stream packet = Packet(kImage);
  SGuildMercenarySetting setting;
  ASSERT_TRUE(setting.ReadFromPacket(packet));
  EXPECT_EQ(setting.classMask, 0x8000000000000006u);
  EXPECT_EQ(setting.level, 30);
  Kt::Stream out;
  setting.WriteToPacket(out);
  EXPECT_EQ(Written(out), vtest::HexBytes(kImage));

  Kt::Stream shortPacket = Packet("06 00 00 00 00 00 00 80 1E 00 00 00 00 00 00");
  SGuildMercenarySetting kept;
  EXPECT_FALSE(kept.ReadFromPacket(shortPacket));
  EXPECT_EQ(kept.classMask, 0u);

  const struct {
    uint64_t mask;
    int16_t level;
    bool inUse;
  } kCases[] = {{0, 10, false}, {2, 0, false}, {2, -1, false}, {2, 1, true}};
  for (const auto& c : kCases) {
    SGuildMercenarySetting s;
    s.classMask = c.mask;
    s.level = c.level;
    EXPECT_EQ(s.IsInUse(), c.inUse) << c.mask << " " << c.level;
  }
}

TEST(GuildEmporiaInfoTest, ReadsTwentySevenBytesAndResetKeepsTheBattleTime) {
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
  EXPECT_EQ(info.state, 0);
}

}  // namespace
