/*
 * Checks the base window: its defaults, how attribute strings are parsed and limited, its custom
 * data block and cloning. MakeWnd applies attributes in the order listed, which matters because a
 * later one can override or reset an earlier one. Text and images come from test back ends, which
 * lets the tests follow handles as they are loaded and released.
 */
#include <string>
#include <vector>

#include "XuiFixture.h"
#include "base/text/Stream.h"

namespace {

using xuitest::XuiTest;

TEST_F(XuiTest, NewWindowDefaults) {
  xuitest::TestWnd w;
  EXPECT_TRUE(w.VIsVisible());
  EXPECT_TRUE(w.IsEnable());
  EXPECT_FALSE(w.IsClosed());
  // A new window starts nearly transparent, below its maximum of 1.0; switching alpha animation
  // off sets the full value at once.
  EXPECT_FLOAT_EQ(w.Alpha(), 0.2f);
  EXPECT_FLOAT_EQ(w.MaxAlpha(), 1.0f);
  EXPECT_EQ(w.UVInfo(), XUI::SUVInfo(1, 1, 1));
  EXPECT_EQ(w.InputInterval(), 400);
  EXPECT_EQ(w.TwinkleTime(), 10000u);
  EXPECT_EQ(w.TwinkleInterval(), 1000u);
  EXPECT_EQ(w.FontColor(), 0xFF000000u);
  EXPECT_EQ(w.AlignX(), -1);
  EXPECT_EQ(w.DrawIndex(), -1);
}

TEST_F(XuiTest, AttributeValuesAndTheirLimits) {
  struct Case {
    std::vector<std::pair<std::wstring, std::wstring>> attributes;
    int32_t priority;
    float maxAlpha;
    float scaleCenterX;
    float rotationCenterY;
  };
  // Priority is capped at 100, but -5 passes. Parsing skips leading blanks, accepts a sign and
  // stops at the first other character, so " +7x" is 7. Alpha is divided by 255 without a cap, so
  // 510 gives 2.0. Centres are clamped to the range 0 to 1, and unknown names are ignored.
  const Case cases[] = {
      {{{L"PRIORITY", L"250"}}, 100, 1.0f, 0.0f, 0.0f},
      {{{L"PRIORITY", L"-5"}}, -5, 1.0f, 0.0f, 0.0f},
      {{{L"PRIORITY", L" +7x"}}, 7, 1.0f, 0.0f, 0.0f},
      {{{L"ALPHA", L"128"}}, 0, 128 / 255.0f, 0.0f, 0.0f},
      {{{L"ALPHA", L"510"}}, 0, 2.0f, 0.0f, 0.0f},
      {{{L"SCALE_CENTER_X", L"1.5"}, {L"ROTATION_CENTER_Y", L"-0.25"}}, 0, 1.0f, 1.0f, 0.0f},
      {{{L"SCALE_CENTER_X", L"0.25"}, {L"ROTATION_CENTER_Y", L"1.5"}}, 0, 1.0f, 0.25f, 1.0f},
      {{{L"UNKNOWN", L"9"}}, 0, 1.0f, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    auto w = MakeWnd(c.attributes);
    EXPECT_EQ(w->Priority(), c.priority);
    EXPECT_FLOAT_EQ(w->MaxAlpha(), c.maxAlpha);
    EXPECT_FLOAT_EQ(w->ScaleCenterX(), c.scaleCenterX);
    EXPECT_FLOAT_EQ(w->RotationCenterY(), c.rotationCenterY);
  }
}

TEST_F(XuiTest, LaterAttributesOverrideAndXResetsZ) {
  // X resets Z to 0, so a Z meant to last must come after X.
  auto w = MakeWnd({{L"Z", L"7"}, {L"X", L"10"}});
  EXPECT_EQ(w->Location(), POINT3INT(10, 0, 0));
  w->VRegistAttr(L"Z", L"7");
  EXPECT_EQ(w->Location(), POINT3INT(10, 0, 7));
}

TEST_F(XuiTest, FlagAttributesOnlyEverSetTheirBit) {
  // A later 0 does not clear a flag that an earlier 1 has set.
  auto w = MakeWnd({{L"T_BOLD", L"1"}, {L"T_BOLD", L"0"}, {L"T_RIGHT", L"1"}, {L"INPUT_KEY_REAL", L"1"},
                    {L"INPUT_KEY_REAL", L"0"}});
  EXPECT_EQ(w->FontFlags(), XUI::FONT_BOLD | XUI::FONT_RIGHT);
  EXPECT_TRUE(w->TranslatesKeys());
}

TEST_F(XuiTest, HexAndDecimalFontColoursAgree) {
  auto hex = MakeWnd({{L"FONT_COLOR_HEX", L"ff00ff00"}});
  // -16711936 is 0xFF00FF00 read as a signed 32-bit number.
  auto decimal = MakeWnd({{L"FONT_COLOR", L"-16711936"}});
  EXPECT_EQ(hex->FontColor(), 0xFF00FF00u);
  EXPECT_EQ(decimal->FontColor(), 0xFF00FF00u);
}

TEST_F(XuiTest, AlphaAnimationOffSetsFullAlphaAtOnce) {
  auto w = MakeWnd({{L"USE_ALPHA_ANI", L"0"}});
  EXPECT_FLOAT_EQ(w->Alpha(), 1.0f);
  EXPECT_FALSE(w->AlphaAnimation());
}

TEST_F(XuiTest, TextAndImageComeFromTheBackEnds) {
  auto w = MakeWnd({{L"TEXT", L"12"}, {L"IMG", L"a.dds"}});
  EXPECT_EQ(w->Text(), L"text12");
  const XUI::ResourceHandle first = w->Image();
  EXPECT_NE(first, 0u);
  // A failed load still releases the old image and leaves handle 0, not the previous picture.
  w->VRegistAttr(L"IMG", L"missing.dds");
  EXPECT_EQ(w->Image(), 0u);
  EXPECT_EQ(resources.released, std::vector<XUI::ResourceHandle>{first});
}

TEST_F(XuiTest, CustomDataAsTextAndBytes) {
  xuitest::TestWnd w;
  std::wstring out = L"unchanged";
  // With no data stored, the output string is left as it was.
  w.GetCustomDataAsStr(out);
  EXPECT_EQ(out, L"unchanged");
  w.SetCustomDataAsStr(L"abc");
  // Text is stored as UTF-16 without a terminator: three characters take 6 bytes.
  EXPECT_EQ(w.GetCustomDataSize(), 6u);
  w.GetCustomDataAsStr(out);
  EXPECT_EQ(out, L"abc");
  w.SetCustomDataAsStr(L"a\U0001F600");
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(w.GetCustomDataVector(bytes));
  // Little-endian units: 0061 for the letter, then the surrogate pair D83D DE00. This holds
  // whatever the width of wchar_t.
  EXPECT_EQ(bytes, (std::vector<uint8_t>{0x61, 0x00, 0x3D, 0xD8, 0x00, 0xDE}));
  w.GetCustomDataAsStr(out);
  EXPECT_EQ(out, L"a\U0001F600");

  const uint8_t five[5] = {1, 2, 3, 4, 5};
  w.SetCustomData(five, sizeof five);
  out = L"kept";
  // Five bytes are not a whole number of UTF-16 units, so the text read changes nothing.
  w.GetCustomDataAsStr(out);
  EXPECT_EQ(out, L"kept");
  uint8_t copy[5] = {};
  // A buffer smaller than the data is refused.
  EXPECT_FALSE(w.CopyCustomDataTo(copy, 4));
  EXPECT_TRUE(w.CopyCustomDataTo(copy, 5));
  EXPECT_EQ(copy[4], 5);

  Kt::Stream packet;
  w.GetCustomDataAsPacket(packet);
  EXPECT_EQ(packet.Size(), 5u);
  EXPECT_EQ(packet.RdPos(), 0u);
  // A null source is ignored even with a size given, so the earlier five bytes remain.
  w.SetCustomData(nullptr, 3);
  EXPECT_EQ(w.GetCustomDataSize(), 5u);
}

TEST_F(XuiTest, CloneCopiesStateScriptsAndChildrenWithItsOwnImage) {
  auto source = MakeWnd({{L"ID", L"SRC"}, {L"W", L"50"}, {L"IMG", L"a.dds"}, {L"T_X", L"3"}});
  source->RegistScript(L"ON_CALL", L"called()");
  auto* child = new xuitest::TestWnd;
  child->SetID(L"KID");
  ASSERT_TRUE(source->AddChild(child));
  std::unique_ptr<XUI::CXUI_Wnd> copy(source->VClone());
  EXPECT_EQ(copy->ID(), L"SRC");
  EXPECT_EQ(copy->Width(), 50);
  EXPECT_EQ(copy->TextPos().x, 3);
  // The copy loads the image for itself, so the two windows do not share a handle.
  EXPECT_NE(copy->Image(), source->Image());
  // Lookup ignores case, and the child found is a copy, not the source's own.
  ASSERT_NE(copy->GetControl(L"kid"), nullptr);
  EXPECT_NE(copy->GetControl(L"kid"), child);
  EXPECT_TRUE(copy->HasEventScript(XUI::ON_CALL));
}

}  // namespace
