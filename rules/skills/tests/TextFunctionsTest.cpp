/*
 * Pins down how the number, flag, comparison, splitting and width helpers behave at their edges:
 * null pointers, empty text, trailing junk and values out of range. The flag and split tests walk
 * a table of cases and stream the input text into the failure message, so a failing row can be
 * told from its neighbours.
 */
#include "rules/skills/TextFunctions.h"

#include <gtest/gtest.h>

namespace {

TEST(TextFunctions, Numbers) {
  EXPECT_EQ(SafeAtoi(nullptr), 0);
  EXPECT_EQ(SafeAtoi("abc"), 0);
  EXPECT_EQ(SafeAtoi(" -42xyz"), -42);
  // Too large for 32 bits, so the result is held at the largest int32 instead of wrapping.
  EXPECT_EQ(SafeAtoi("99999999999"), 2147483647);
  EXPECT_EQ(AtoiString("17"), 17);
  EXPECT_EQ(AtoiWString(L""), 0);
  EXPECT_EQ(AtoiWString(L"12"), 12);
  EXPECT_EQ(SafeAtof(nullptr), 0.0f);
  EXPECT_EQ(SafeAtof("1.5x"), 1.5f);
  EXPECT_EQ(AtofString(""), 0.0f);
}

TEST(TextFunctions, Flags) {
  struct Case {
    const char* text;
    bool defaultValue;
    bool expected;
  };
  // Null gives back the default. Text that is present overrides it: "0" is false, while "00", "no"
  // and even "false" are true, so the text is not read as a number or a word.
  const Case cases[] = {{nullptr, true, true}, {nullptr, false, false}, {"", true, true}, {"0", true, false},
                        {"00", false, true},   {"1", false, true},      {"no", false, true}, {"false", true, true}};
  for (const Case& c : cases) {
    EXPECT_EQ(AtoBool(c.text, c.defaultValue), c.expected) << (c.text ? c.text : "null");
  }
}

TEST(TextFunctions, NullSafeTexts) {
  std::wstring out = L"x";
  SafeUNI(out, nullptr);
  EXPECT_EQ(out, L"");
  SafeUNI(out, "ab");
  EXPECT_EQ(out, L"ab");
  // Two nulls give -1 rather than 0, so a pair of missing texts does not count as equal.
  EXPECT_EQ(SafeStrCmp(nullptr, nullptr), -1);
  EXPECT_EQ(SafeStrCmp(nullptr, "a"), -1);
  EXPECT_EQ(SafeStrCmp("a", nullptr), 1);
  EXPECT_EQ(SafeStrCmp("a", "a"), 0);
}

TEST(TextFunctions, SplitString) {
  struct Case {
    const wchar_t* text;
    std::list<std::wstring> before;
    std::list<std::wstring> after;
  };
  // Text made of separators alone is kept whole when the list starts empty, yet adds nothing to a
  // list that already has an entry.
  const Case cases[] = {
      {L"a,,b,", {}, {L"a", L"b"}},
      {L"", {}, {L""}},
      {L",,,", {}, {L",,,"}},
      {L",,,", {L"x"}, {L"x"}},
      {L"c; d", {L"x"}, {L"x", L"c", L"d"}},
  };
  for (const Case& c : cases) {
    std::list<std::wstring> out = c.before;
    SplitString(c.text, out, L",; ");
    EXPECT_EQ(out, c.after) << c.text;
  }
  std::list<std::string> narrow;
  SplitString(std::string("1|2||3"), narrow, std::string("|"));
  EXPECT_EQ(narrow, (std::list<std::string>{"1", "2", "3"}));
}

TEST(TextFunctions, Widths) {
  // 0xFF21 lies 0xFEE0 above 'A' (0x41). 0xFF5F is one past the full-width tilde 0xFF5E, so it
  // must come through unchanged.
  std::wstring text{wchar_t(0xFF21), wchar_t(0x3000), wchar_t(0xFF5F), L'a'};
  ToHalfWidth(text);
  EXPECT_EQ(text, (std::wstring{L'A', L' ', wchar_t(0xFF5F), L'a'}));
  wchar_t ch = L'!';
  ToFullWidthChar(ch);
  EXPECT_EQ(ch, wchar_t(0xFF01));
  ch = L'~';
  ToFullWidthChar(ch);
  EXPECT_EQ(ch, wchar_t(0xFF5E));
  // The space breaks the fixed offset: 0x20 + 0xFEE0 would be 0xFF00, so it needs its own mapping.
  ch = L' ';
  ToFullWidthChar(ch);
  EXPECT_EQ(ch, wchar_t(0x3000));
}

}  // namespace
