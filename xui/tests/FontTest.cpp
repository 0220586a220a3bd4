/*
 * Drives the shared font manager and its fonts through lookup, measuring, styles, wrapping and
 * drawing into a 16-bit pixel buffer, then through a loader callback. Tests on the fixture start
 * from a table holding one 12-pixel font, while the loader test clears and starts the same shared
 * instance itself, because it passes its own callback to Init. Widths are mostly compared with
 * what CharWidth returns at run time rather than with fixed pixel numbers.
 */
#include <ft2build.h>
#include FT_FREETYPE_H

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FontFixture.h"
#include "platform/win32/MessageBox.h"
#include "xui/text/ScopedFontStyle.h"

namespace {

using xuitest::FontTest;
using XUI::CXUI_Font;

TEST_F(FontTest, LookupIsCaseBlindAndFirstFontOfANameStays) {
  EXPECT_EQ(fonts().GetFont(L"base"), base);
  EXPECT_EQ(fonts().GetFont(L"BASE"), base);
  EXPECT_EQ(fonts().DefaultFont(), base);
  // Asking for a name that is taken hands back the existing font and ignores the new size; the
  // line height of 16 still belongs to the 12-pixel font.
  EXPECT_EQ(fonts().CreateFont(L"BASE", xuitest::kDejaVuSans, 20), base);
  EXPECT_EQ(base->LineHeight(), 16);
  EXPECT_EQ(fonts().GetFont(L"missing"), nullptr);
}

TEST_F(FontTest, UnreadableFileRegistersNothing) {
  EXPECT_EQ(fonts().CreateFont(L"none", L"/no/such/font.ttf", 12), nullptr);
  EXPECT_EQ(fonts().GetFont(L"none"), nullptr);
}

TEST_F(FontTest, DejaVuGlyphsMeasureThroughFreeType) {
  EXPECT_EQ(base->CharMap(), CXUI_Font::CHARMAP_UNICODE);
  const int32_t a = base->CharWidth(L'a');
  EXPECT_GT(a, 0);
  EXPECT_GT(base->CharHeight(L'A'), 0);
  // The second argument limits how many characters are measured: 0 means the whole text, 10 stops
  // at the end of the three characters, and a negative limit measures nothing.
  EXPECT_EQ(base->TextWidth(L"aaa", 0), 3 * a);
  EXPECT_EQ(base->TextWidth(L"aaa", 2), 2 * a);
  EXPECT_EQ(base->TextWidth(L"aaa", 10), 3 * a);
  EXPECT_EQ(base->TextWidth(L"aaa", -1), 0);
  EXPECT_GE(base->TextHeight(L"ab"), base->LineHeight());
}

// A font of another kind, as the game's emoticon font is.
class AnimatedFont : public CXUI_Font {
 public:
  AnimatedFont() : CXUI_Font(L"emoticon") {}
  bool IsAnimatedGlyph(wchar_t ch) override { return ch == 0xE001; }
  int32_t GetFontKind() override { return 1; }
};

TEST_F(FontTest, PlainFontsHaveNoAnimatedGlyphsAndKindZero) {
  for (const wchar_t ch : {L'a', L' ', wchar_t(0xE001), wchar_t(0xAC00)}) EXPECT_FALSE(base->IsAnimatedGlyph(ch));
  EXPECT_EQ(base->GetFontKind(), 0);
  AnimatedFont animated;
  CXUI_Font& asFont = animated;
  EXPECT_TRUE(asFont.IsAnimatedGlyph(0xE001));
  EXPECT_FALSE(asFont.IsAnimatedGlyph(L'a'));
  EXPECT_EQ(asFont.GetFontKind(), 1);
}

TEST_F(FontTest, BoldAddsOnePixelAndUnderlineFixesTheHeight) {
  const int32_t plain = base->CharWidth(L'W');
  {
    XUI::ScopedFontStyle bold(*base, CXUI_Font::STYLE_BOLD);
    EXPECT_EQ(base->CharWidth(L'W'), plain + 1);
  }
  EXPECT_EQ(base->CharWidth(L'W'), plain);
  XUI::ScopedFontStyle underline(*base, CXUI_Font::STYLE_UNDERLINE);
  for (const wchar_t ch : std::wstring(L"a.Q|")) EXPECT_EQ(base->CharHeight(ch), 14) << ch;
}

TEST_F(FontTest, WrapTextBreaksAtTheWidthAndAtLineBreaks) {
  const int32_t w = base->CharWidth(L'x');
  std::wstring out;
  std::vector<XUI::tagTextLine> lines;
  // With room for two characters, the first line wraps into xx and x. lineBreak marks the text's
  // own break and not the wrap, and out holds the text with its line break reduced to one
  // character and none added for wrapping.
  EXPECT_EQ(base->WrapText(L"xxx\r\nxx", out, lines, 2 * w), 3);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].text, L"xx");
  EXPECT_FALSE(lines[0].lineBreak);
  EXPECT_EQ(lines[1].text, L"x");
  EXPECT_TRUE(lines[1].lineBreak);
  EXPECT_EQ(lines[2].text, L"xx");
  EXPECT_EQ(out, L"xxx\nxx");

  lines.clear();
  out.clear();
  // Empty text counts as one line but appends none, so the returned count and lines.size() can
  // differ.
  EXPECT_EQ(base->WrapText(L"", out, lines, 10), 1);
  EXPECT_TRUE(lines.empty());
  // A character wider than the limit stands alone instead of looping.
  EXPECT_EQ(base->WrapText(L"WW", out, lines, 1), 2);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].text, L"W");
}

TEST_F(FontTest, DrawCharOrsPixelsAndSkipsWhatWouldLeaveTheBuffer) {
  std::vector<uint16_t> pixels(64 * 32, 0);
  // The colour sets just the 0x0F00 bits, so the low byte of the pixels has to stay zero, and bits
  // under 0xF000 come from the drawing itself.
  const int32_t advance = base->DrawChar(pixels.data(), pixels.size(), 2, 2, 64, L'H', 0x0F00);
  EXPECT_EQ(advance, base->CharWidth(L'H'));
  bool inked = false;
  for (const uint16_t p : pixels) {
    EXPECT_EQ(p & 0x00FF, 0);
    inked = inked || (p & 0xF000) != 0;
  }
  EXPECT_TRUE(inked);

  std::vector<uint16_t> tiny(16, 0);
  EXPECT_EQ(base->DrawChar(tiny.data(), tiny.size(), 0, 0, 4, L'H', 0x0F00), advance);
  EXPECT_EQ(std::vector<uint16_t>(16, 0), tiny);
}

TEST_F(FontTest, UnderlineRowIsWhiteAcrossTheAdvance) {
  std::vector<uint16_t> pixels(64 * 32, 0);
  XUI::ScopedFontStyle underline(*base, CXUI_Font::STYLE_UNDERLINE);
  const int32_t advance = base->DrawChar(pixels.data(), pixels.size(), 0, 0, 64, L'a', 0x0FFF);
  for (int32_t i = 0; i < advance; ++i) EXPECT_EQ(pixels[64 * 14 + i], 0xFFFF);
}

}  // namespace

namespace {

int& Loads() {
  static int loads = 0;
  return loads;
}

// Ignores the path and loads the same font file for any name. FreeType does not copy memory given
// to FT_New_Memory_Face, so the bytes go into the caller's buffer, which has to outlive the face.
// A face that fails to open is reported as null.
size_t LoadFromDisk(const std::wstring&, FT_Library library, FT_Face* face, std::vector<uint8_t>& buffer) {
  ++Loads();
  std::ifstream file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", std::ios::binary);
  buffer.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  if (FT_New_Memory_Face(library, buffer.data(), static_cast<FT_Long>(buffer.size()), 0, face) != 0) *face = nullptr;
  return buffer.size();
}

// Under the Wansung map a character is its code page 949 bytes: one byte
// below 0x80, two as first x 256 + second; a character the page lacks is
// the digit zero (0x30).
TEST(FontCodeTest, WansungCodesAreTheCodePage949Bytes) {
  // 0xAC00 has the bytes B0 and A1, so its code is 0xB0 x 256 + 0xA1 = 0xB0A1. The last case needs
  // a wchar_t wider than 16 bits to mean the character it spells.
  const struct {
    wchar_t ch;
    uint32_t code;
  } cases[] = {
      {L'A', 0x41}, {L'0', 0x30}, {0xAC00, 0xB0A1}, {0xD7A3, 0xC652}, {0x3000, 0xA1A1},
      {0x0E01, 0x30}, {0x00E9, 0x30}, {static_cast<wchar_t>(0x1F600), 0x30},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CXUI_Font::WansungCode(c.ch), c.code) << std::hex << static_cast<uint32_t>(c.ch);
  }
}

TEST(FontLoaderTest, FilesReadThroughTheCallbackAreCachedByPath) {
  auto& fonts = XUI::CXUI_FontManager::Instance();
  fonts.Clear();
  ASSERT_TRUE(fonts.Init(nullptr, &LoadFromDisk));
  Loads() = 0;
  XUI::CXUI_Font* small = fonts.CreateFont(L"small", L"../Font/sans.ttf", 10);
  XUI::CXUI_Font* large = fonts.CreateFont(L"large", L"../Font/sans.ttf", 20);
  ASSERT_NE(small, nullptr);
  ASSERT_NE(large, nullptr);
  EXPECT_EQ(Loads(), 1);
  EXPECT_GT(large->CharWidth(L'W'), small->CharWidth(L'W'));
  EXPECT_EQ(fonts.SetDefaultFont(L"LARGE"), large);
  EXPECT_EQ(fonts.DefaultFont(), large);
  // The manager is one instance for the whole program, so the fonts made here are dropped before
  // another test can meet them.
  fonts.Clear();
}

}  // namespace
