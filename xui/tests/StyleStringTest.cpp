/*
 * Checks how markup text becomes a row of styled characters, and how that row is measured, escaped
 * and wrapped. Tags in braces change the colour, flags, font or index of the characters after
 * them, and keys the parser does not know are collected in property lists that characters refer to
 * by index. Fonts are shared objects that parsing and measuring write style flags to, so the order
 * of those calls affects later results.
 */
#include <string>

#include "FontFixture.h"
#include "xui/text/CXUI_Style_String.h"
#include "xui/text/StyleMarkup.h"

namespace {

using XUI::CXUI_Style_String;
using XUI::tagTextStyle;

class StyleStringTest : public xuitest::FontTest {
 protected:
  // The starting style: opaque black in the base font. Restored and fallback values in the tests
  // are compared with it.
  tagTextStyle Style() const { return tagTextStyle{0, 0xFF000000, base}; }

  // The plain text is rebuilt first, so that it reflects the current characters.
  std::wstring Plain(CXUI_Style_String& s) {
    s.RebuildPlainText();
    return s.PlainText();
  }
};

TEST_F(StyleStringTest, ColourAndUnderlineRuns) {
  // A tag changes just what it names: the second one adds underline (flag 4) and leaves the red of
  // the first in force.
  CXUI_Style_String s(Style(), L"{C=0xFFFF0000/}red{O=U/}line");
  ASSERT_EQ(s.CharCount(), 7u);
  EXPECT_EQ(Plain(s), L"redline");
  EXPECT_EQ(s.CharAt(0)->dwColor, 0xFFFF0000u);
  EXPECT_EQ(s.CharAt(0)->iFlags, 0);
  EXPECT_EQ(s.CharAt(3)->dwColor, 0xFFFF0000u);
  EXPECT_EQ(s.CharAt(3)->iFlags, 4);
  EXPECT_EQ(s.RawText(), L"{C=0xFFFF0000/}red{O=U/}line");
}

TEST_F(StyleStringTest, SavedColourAndRunIndexOfALink) {
  // Parts of a tag apply from left to right: __sc saves black before C sets green, and __rc brings
  // black back. EP sets the index directly, so no property list is made.
  CXUI_Style_String s(Style(), L"a{C=__sc/C=0xFF00FF00/EP=3/O=U/}link{C=__rc/O=0/}b");
  EXPECT_EQ(Plain(s), L"alinkb");
  EXPECT_EQ(s.CharAt(0)->dwColor, 0xFF000000u);
  EXPECT_EQ(s.CharAt(0)->iIndex, -1);
  for (size_t i = 1; i <= 4; ++i) {
    EXPECT_EQ(s.CharAt(i)->dwColor, 0xFF00FF00u);
    EXPECT_EQ(s.CharAt(i)->iFlags, 4);
    EXPECT_EQ(s.CharAt(i)->iIndex, 3);
  }
  EXPECT_EQ(s.CharAt(5)->dwColor, 0xFF000000u);
  EXPECT_EQ(s.CharAt(5)->iFlags, 0);
  EXPECT_TRUE(s.PropertyLists().empty());
}

TEST_F(StyleStringTest, UnknownKeysBecomeAPropertyList) {
  CXUI_Style_String s(Style(), L"{FOO=bar/}x");
  ASSERT_EQ(s.PropertyLists().size(), 1u);
  const auto& list = s.PropertyLists()[0];
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list.front().kKey, L"FOO");
  EXPECT_EQ(list.front().kValue, L"bar");
  // The index is the position of the run's list in PropertyLists, here 0; characters outside such
  // a run have -1.
  EXPECT_EQ(s.CharAt(0)->iIndex, 0);
}

TEST_F(StyleStringTest, FontsByNameFallBackToTheBaseFont) {
  XUI::CXUI_Font* bold = fonts().CreateFont(L"Other", xuitest::kDejaVuSans, 20);
  // Font names match regardless of case. The unknown NOPE selects the base font, so that is what
  // __sf saves and __rf restores for the last character.
  CXUI_Style_String s(Style(), L"{T=other/}a{T=NOPE/}b{T=__sf/T=OTHER/}c{T=__rf/}d");
  ASSERT_EQ(s.CharCount(), 4u);
  EXPECT_EQ(s.CharAt(0)->pFont, bold);
  EXPECT_EQ(s.CharAt(1)->pFont, base);
  EXPECT_EQ(s.CharAt(2)->pFont, bold);
  EXPECT_EQ(s.CharAt(3)->pFont, base);
}

TEST_F(StyleStringTest, MalformedMarkupStaysInsideTheText) {
  struct Case {
    std::wstring markup;
    std::wstring shown;
  };
  // An unterminated tag is shown as text, while a closed tag with bad or empty contents disappears
  // and leaves the style usable.
  const Case cases[] = {
      {L"ab{C=0xFF", L"ab{C=0xFF"},
      {L"x{}y", L"xy"},
      {L"{C=nothex/}z", L"z"},
      // A quoted byte count far larger than the tag.
      {std::wstring(L"{K=\"") + wchar_t(0xFFFF) + wchar_t(0x7FFF) + L"ab\"/}t", L"t"},
      {L"{  =v/}q", L"q"},
  };
  for (const Case& c : cases) {
    CXUI_Style_String s(Style(), c.markup);
    EXPECT_EQ(Plain(s), c.shown);
  }
}

// The byte count takes two characters, low half first. The N key after the closing quote proves
// that parsing resumes at the right place.
TEST_F(StyleStringTest, QuotedValueCarriesItsBytes) {
  // Count 3: payload "ab" holds the bytes 61 00 62 (the 00 62 high byte unused).
  const std::wstring markup = std::wstring(L"{K=\"") + wchar_t(3) + wchar_t(0) + wchar_t(0x0061) + wchar_t(0x0062) +
                              L"\"/N=1/}t";
  CXUI_Style_String s(Style(), markup);
  ASSERT_EQ(s.PropertyLists().size(), 1u);
  const auto& list = s.PropertyLists()[0];
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list.front().kData, (std::vector<uint8_t>{0x61, 0x00, 0x62}));
  EXPECT_EQ(list.back().kKey, L"N");
}

TEST_F(StyleStringTest, EscapedTextIsShownLiterally) {
  const std::wstring player = L"{C=0xFFFF0000/}hi {{";
  CXUI_Style_String s;
  // Text set this way is never read as markup, so the colour tag shows up as characters and the
  // colour stays black.
  s.SetPlainText(Style(), player);
  EXPECT_EQ(Plain(s), player);
  EXPECT_EQ(s.CharAt(0)->dwColor, 0xFF000000u);
  EXPECT_EQ(XUI::EscapeMarkup(L"a{b"), L"a{{b");
}

// Parsing gives each run's font the run's style flags, and the font keeps
// them; a measured character gives its font back the effective style, so
// the font's extra flags become style flags.
TEST_F(StyleStringTest, ParsingLeavesTheRunStyleOnTheSharedFont) {
  CXUI_Style_String s(Style(), L"{O=BU/}bold");
  // Bold is 1 and underline is 4, so BU leaves 5 on the font.
  EXPECT_EQ(base->StyleFlags(), 5);
  // Cleared so that CharWidth below measures an unstyled b; the bold one is one unit wider.
  base->SetStyle(0);
  EXPECT_EQ(s.CharAt(0)->iWidth, base->CharWidth(L'b') + 1);

  base->SetExtraStyle(1);
  CXUI_Style_String plain(Style(), L"{C=0xFF00FF00/}x");
  ASSERT_EQ(plain.CharCount(), 1u);
  EXPECT_GE(plain.CharAt(0)->Width(), 0);
  EXPECT_EQ(base->StyleFlags(), 1);
  CXUI_Style_String unmarked(Style(), L"y");
  base->SetExtraStyle(0);
  EXPECT_EQ(base->StyleFlags(), 1) << "its measurement gave the extra flag back as a style flag";
}

TEST_F(StyleStringTest, LayoutOfTwoLines) {
  CXUI_Style_String s(Style(), L"ab\ncd");
  EXPECT_EQ(s.GetSize().y, 32);
  // Two lines of 16 give the height of 32, and the wider line sets the width.
  EXPECT_EQ(s.GetSize().x, std::max(base->TextWidth(L"ab", 0), base->TextWidth(L"cd", 0)));
  EXPECT_EQ(s.CharAt(0)->iLineHeight, 16);
}

TEST_F(StyleStringTest, WrapByWordsMovesWordsAndBreaksLongOnes) {
  const int32_t x = base->CharWidth(L'x');
  const int32_t space = base->CharWidth(L' ');
  CXUI_Style_String s(Style(), L"xx xx");
  CXUI_Style_String out;
  // One unit too narrow for "xx x", so the second word moves down whole and the space at the break
  // is dropped.
  s.Wrap(3 * x + space - 1, true, out, 0);
  EXPECT_EQ(Plain(out), L"xx\nxx");
  // Wrap fills the characters of the output but no source markup.
  EXPECT_TRUE(out.RawText().empty());

  CXUI_Style_String longWord(Style(), L"xxxxx");
  // The output is reused, and its earlier contents are replaced. A word wider than the limit is
  // cut: five letters at two per line give 2, 2 and 1.
  longWord.Wrap(2 * x, true, out, 0);
  EXPECT_EQ(Plain(out), L"xx\nxx\nx");

  longWord.Wrap(2 * x, false, out, 0);
  EXPECT_EQ(Plain(out), L"xx\nxx\nx");
  // A width of 0 turns wrapping off.
  longWord.Wrap(0, true, out, 0);
  EXPECT_EQ(Plain(out), L"xxxxx");
}

}  // namespace
