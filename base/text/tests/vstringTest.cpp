/*
 * Pins what vstring shows and accepts: the text form of each value type, appending, number
 * reading, UTF-16 sizes and order, comparisons and placeholder replacement. Tables of input and
 * expected text carry most of the formatting cases, and the tests keep no state between them. The
 * last test covers the constructors that take a 16-bit number with a format, including the formats
 * they refuse.
 */
#include "base/text/vstring.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/crt/Format.h"

namespace {

using Kt::vstring;

TEST(vstring, TextFormsOfValues) {
  const int* nullInt = nullptr;
  const char* nullNarrow = nullptr;
  const wchar_t* nullWide = nullptr;
  const struct {
    vstring value;
    const wchar_t* text;
  } cases[] = {
      {vstring(2.0f), L"2.0000"},
      {vstring(1.23456f), L"1.2346"},
      {vstring(true), L"true"},
      {vstring(false), L"false"},
      {vstring('A'), L"A"},
      {vstring(L'\u00e9'), L"\u00e9"},
      {vstring(short{-5}), L"-5"},
      {vstring(-2147483647 - 1), L"-2147483648"},
      {vstring(-3L), L"-3"},
      {vstring(INT64_MIN), L"-9223372036854775808"},
      {vstring(static_cast<unsigned char>(200)), L"200"},
      {vstring(static_cast<unsigned short>(65535)), L"65535"},
      {vstring(4294967295u), L"4294967295"},
      {vstring(UINT64_MAX), L"18446744073709551615"},
      {vstring(0.1), L"0.10000000000000001"},
      {vstring(2.0), L"2."},
      {vstring(1e21), L"1.e+021"},
      {vstring(reinterpret_cast<const void*>(0xBEEF)), L"0x0000BEEF"},
      {vstring(nullInt), L"0x00000000"},
      {vstring(nullNarrow), L"Null szString"},
      {vstring(nullWide), L"Null wszString"},
      {vstring("h\xC3\xA9"), L"h\u00e9"},
      {vstring(std::string("n")), L"n"},
      {vstring(std::wstring(L"w")), L"w"},
      {vstring(L"literal"), L"literal"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.value.str(), c.text);
}

TEST(vstring, AssignmentReplacesTheWholeText) {
  vstring text(L"previous");
  text = 7;
  EXPECT_EQ(text.str(), L"7");
  text = L"x";
  EXPECT_EQ(text.str(), L"x");
}

// The chain mixes wide, narrow, numeric and vstring parts, each converted on its own before it is
// appended.
TEST(vstring, BuildsChains) {
  vstring line;
  line << L"[" << "Load" << L"]-[" << 42 << L"] " << vstring(L"done");
  EXPECT_EQ(line.str(), L"[Load]-[42] done");

  vstring text(L"a");
  text += 1.5f;
  text.AppendChar(L'!');
  EXPECT_EQ(text.str(), L"a1.5000!");
  // Appending a text to itself doubles it once, because operator+= makes a temporary copy of its
  // argument before it changes the target.
  text += text;
  EXPECT_EQ(text.str(), L"a1.5000!a1.5000!");

  const vstring left(L"l"), right(L"r");
  EXPECT_EQ((left + right).str(), L"lr");
  EXPECT_EQ(left.str(), L"l");
  EXPECT_EQ(right.str(), L"r");
}

// ToLong stops at the 32-bit limit for 99999999999, while ToInt64 holds the number in full. The
// 0.1 case goes through the 17-digit text and must come back as the same float.
TEST(vstring, ReadsNumbersAsTheRuntime) {
  EXPECT_EQ(vstring(L"12abc").ToInt(), 12);
  EXPECT_EQ(vstring(L"").ToInt(), 0);
  EXPECT_EQ(vstring(L"  -7").ToLong(), -7);
  EXPECT_EQ(vstring(L"99999999999").ToLong(), INT32_MAX);
  EXPECT_EQ(vstring(L"99999999999").ToInt64(), 99999999999);
  EXPECT_EQ(vstring(L"4294967295").ToULong(), 4294967295u);
  EXPECT_EQ(vstring(UINT64_MAX).ToUInt64(), UINT64_MAX);
  EXPECT_EQ(vstring(L"1.5x").ToDouble(), 1.5);
  EXPECT_EQ(vstring(0.1).ToFloat(), 0.1f);
}

// The emoji lies beyond U+FFFF and takes two UTF-16 units, so the size is 1 + 2 = 3 even where
// wchar_t holds it in one element.
TEST(vstring, SizeCountsUtf16Units) {
  EXPECT_TRUE(vstring().empty());
  EXPECT_EQ(vstring(L"ab").size(), 2u);
  EXPECT_EQ(vstring(L"a\U0001F600").size(), 3u);
}

TEST(vstring, Comparisons) {
  EXPECT_TRUE(vstring(L"ab") == vstring(L"ab"));
  EXPECT_FALSE(vstring(L"ab") == vstring(L"AB"));
  EXPECT_TRUE(vstring(L"ab") == std::wstring(L"ab"));
  EXPECT_TRUE(vstring(L"h\u00e9") == std::string("h\xC3\xA9"));
  // A narrow text the code page cannot hold matches nothing, not even "".
  EXPECT_FALSE(vstring() == std::string("\xFF"));
  EXPECT_TRUE(vstring() == std::string());

  EXPECT_TRUE(vstring(L"ab") < vstring(L"abc"));
  // U+1F600 starts with the unit 0xD83D, which is below 0xFF21. By code point the order would be
  // the reverse.
  EXPECT_TRUE(vstring(L"\U0001F600") < vstring(L"\uFF21"));  // UTF-16 order
  EXPECT_FALSE(vstring(L"b") < vstring(L"a"));

  EXPECT_EQ(vstring(L"Hello").CompareNoCase(vstring(L"hELLO")), 0);
  // By character code "a" (0x61) comes after "B" (0x42), so a negative result proves that case is
  // folded before the order is decided.
  EXPECT_LT(vstring(L"a").CompareNoCase(std::wstring(L"B")), 0);
  EXPECT_GT(vstring(L"c").CompareNoCase(std::wstring(L"B")), 0);
}

TEST(vstring, ReplacesPlaceholders) {
  EXPECT_EQ(vstring(L"#COUNT#/#COUNT#").Replace(L"#COUNT#", 3).str(), L"3/3");
  // The value contains the placeholder itself; both original places are filled once and the
  // inserted copies stay as they are.
  EXPECT_EQ(vstring(L"#A#-#A#").Replace(L"#A#", L"x#A#y").str(), L"x#A#y-x#A#y");
  EXPECT_EQ(vstring(L"#S#").Replace(L"#S#", short{-2}).str(), L"-2");
  EXPECT_EQ(vstring(L"#U#").Replace(L"#U#", uint32_t{4294967295u}).str(), L"4294967295");
  EXPECT_EQ(vstring(L"#V#!").Replace(L"#V#", vstring(1.5f)).str(), L"1.5000!");
  EXPECT_EQ(vstring(L"#W#").Replace(L"#W#", std::wstring()).str(), L"");
  EXPECT_EQ(vstring(L"none").Replace(L"#X#", 1).str(), L"none");
  // An empty placeholder would match everywhere; it changes nothing.
  EXPECT_EQ(vstring(L"ab").Replace(L"", L"x").str(), L"ab");

  std::wstring plain = L"<N>+<N>";
  ReplaceAll(plain, L"<N>", vstring(12));
  EXPECT_EQ(plain, L"12+12");
}

// Removing "-" from "x-y-z" finds it at 1 and then, in the shortened "xy-z", at 2, so the end
// position is 2. The old content of out must vanish even when nothing is replaced.
TEST(vstring, ReplaceAllResumesBehindEachReplacement) {
  struct Case {
    const wchar_t* text;
    const wchar_t* search;
    const wchar_t* replacement;
    const wchar_t* out;
    size_t end;
  };
  const Case cases[] = {
      {L"aaa", L"a", L"aa", L"aaaaaa", 6},
      {L"x-y-z", L"-", L"", L"xyz", 2},
      {L"abc", L"", L"z", L"abc", 0},
      {L"", L"a", L"b", L"", 0},
      {L"abc", L"q", L"z", L"abc", 0},
  };
  for (const Case& c : cases) {
    std::wstring out = L"old";
    EXPECT_EQ(ReplaceAll(c.text, c.search, c.replacement, out), c.end) << c.text;
    EXPECT_EQ(out, c.out) << c.text;
  }
}

// The vstring object itself is passed for %s, without a call to c_str().
TEST(vstring, IsAFormatArgument) {
  EXPECT_EQ(crt::Format(L"[%s]", vstring(L"v")), L"[v]");
}

}  // namespace

// The refused formats each break one rule: a missing "%", a precision, a length prefix, more than
// nine digits, a second conversion, a conversion that does not take an integer, or none.
TEST(vstring, SixteenBitNumbersTakeOnlyAPlainFormatOfOneConversion) {
  const short seven = 7;
  const unsigned short big = 65535;
  const std::pair<const wchar_t*, const wchar_t*> cases[] = {
      {L"%02u", L"07"}, {L"%d", L"7"},      {L"%x", L"7"},     {L"%5.2f", L""},  {L"02u", L""},
      {L"%02lu", L""},  {L"%0000000001d", L""}, {L"%u%u", L""}, {L"%s", L""},     {L"%", L""},
  };
  for (const auto& c : cases) EXPECT_EQ(Kt::vstring(seven, c.first).str(), c.second) << c.first;
  // 65535 stays positive on its way through the int parameter of AssignFormatted.
  EXPECT_EQ(Kt::vstring(big, L"%u").str(), L"65535");
  // The text fills at most the 260-character buffer with its end: a width
  // of 259 is the widest, a wider one gives an empty text (no buffer of the
  // width is made).
  EXPECT_EQ(Kt::vstring(seven, L"%259u").str(), std::wstring(258, L' ') + L"7");
  EXPECT_EQ(Kt::vstring(seven, L"%260u").str(), L"");
  EXPECT_EQ(Kt::vstring(big, L"%0400x").str(), L"");
  EXPECT_EQ(Kt::vstring(seven, L"%999999999u").str(), L"");
  EXPECT_EQ(Kt::vstring(seven, nullptr).str(), L"");
  // Uses a value above 32 bits, so a Replace overload that narrowed it would change the digits.
  Kt::vstring text(std::wstring(L"x=#V# #V#"));
  text.Replace(L"#V#", int64_t{1234567890123});
  EXPECT_EQ(text.str(), L"x=1234567890123 1234567890123");
}
