#include "client/features/community/GuildColor.h"

#include <gtest/gtest.h>

namespace {

TEST(GuildColorTest, ChannelsAreLiftedAndNearGreyColoursPushedApart) {
  const struct {
    int32_t value;
    float r, g, b;
  } kCases[] = {
      // 200, 192, 192: the spread 0.020915 goes to blue (v mod 3 = 2).
      {0xC8C0C0, 0.784314f, 0.752941f, 0.773856f},
      // Full red is cut; the spread is wide enough.
      {0xFF0000, 0.867f, 0.75171f, 0.75171f},
      // All black: no spread to add.
      {0, 0.75171f, 0.75171f, 0.75171f},
      // 0x40 is lifted to the floor.
      {0x404040, 0.75171f, 0.75171f, 0.75171f},
  };
  for (const auto& c : kCases) {
    NiColorA color;
    GuildColorFromNumber(c.value, color);
    EXPECT_NEAR(color.r, c.r, 1e-5) << std::hex << c.value;
    EXPECT_NEAR(color.g, c.g, 1e-5) << std::hex << c.value;
    EXPECT_NEAR(color.b, c.b, 1e-5) << std::hex << c.value;
    EXPECT_EQ(color.a, 1.0f);
  }
}

TEST(GuildColorTest, TagsShowTwoHexDigitsPerChannelAndStayWithinFull) {
  const struct {
    int32_t value;
    const wchar_t* tag;
  } kCases[] = {{0, L"{C=0xFFBFBFBF/}"},
                {0xFF0000, L"{C=0xFFDDBFBF/}"},
                {0xC8C0C0, L"{C=0xFFC8C0C5/}"},
                // Blue lifted to 0.9439 and pushed past full: kept at 1.0.
                {0x122231, L"{C=0xFFD1E1FF/}"}};
  for (const auto& c : kCases) {
    std::wstring tag;
    GuildColorTag(c.value, tag);
    EXPECT_EQ(tag, c.tag) << std::hex << c.value;
  }
  std::wstring hex;
  ColorToHexText(NiColorA(0.0f, 0.5f, 1.0f, 0.25f), hex);
  EXPECT_EQ(hex, L"0x3F007FFF");
}

TEST(GuildColorTest, AGuildsColourComesFromItsFoldedGuid) {
  // Data1 0xC8C0C0, the rest zero: the fold is 0xC8C0C0.
  Kt::GUID guild;
  guild.Data1 = 0xC8C0C0;
  NiColorA fromGuid;
  GuildColorFromGuid(guild, fromGuid);
  EXPECT_NEAR(fromGuid.b, 0.773856f, 1e-5);
  // The halves of the last eight bytes fold in little-endian order.
  Kt::GUID halves;
  halves.Data4[0] = 0xC0;
  halves.Data4[1] = 0xC0;
  halves.Data4[6] = 0xC8;
  NiColorA fromHalves;
  GuildColorFromGuid(halves, fromHalves);
  EXPECT_NEAR(fromHalves.b, 0.773856f, 1e-5);
  EXPECT_NEAR(fromHalves.r, 0.784314f, 1e-5);
}

}  // namespace
