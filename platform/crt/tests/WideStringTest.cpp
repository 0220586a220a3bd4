/*
 * Checks the wide-string helpers that count, cut and order text by UTF-16 units, whatever the
 * width of wchar_t, and the comparison that ignores case. A character above U+FFFF counts as two
 * units throughout.
 */
#include "platform/crt/WideString.h"

#include <gtest/gtest.h>

namespace {

TEST(WideString, CountsUtf16Units) {
  EXPECT_EQ(crt::Utf16Length(L""), 0u);
  EXPECT_EQ(crt::Utf16Length(L"a\u00e9\uffff"), 3u);
  EXPECT_EQ(crt::Utf16Length(L"a\U0001F600"), 3u);
}

TEST(WideString, TruncatesToUtf16UnitsWithoutSplittingACharacter) {
  struct Case {
    std::wstring text;
    size_t units;
    std::wstring cut;
  };
  // In "a\U0001F600b" the pair takes units 2 and 3, so a limit of 2 keeps only "a" and a limit of
  // 3 keeps the pair.
  const Case cases[] = {
      {L"abcdef", 4, L"abcd"},
      {L"ab", 4, L"ab"},
      {L"a\U0001F600b", 2, L"a"},
      {L"a\U0001F600b", 3, L"a\U0001F600"},
      {L"abc", 0, L""},
  };
  for (const Case& c : cases) {
    std::wstring text = c.text;
    crt::TruncateUtf16(text, c.units);
    EXPECT_EQ(text, c.cut) << c.units;
  }
}

TEST(WideString, OrdersByUtf16Units) {
  EXPECT_LT(crt::Utf16Compare(L"ab", L"abc"), 0);
  EXPECT_GT(crt::Utf16Compare(L"b", L"abc"), 0);
  EXPECT_EQ(crt::Utf16Compare(L"\U0001F600", L"\U0001F600"), 0);
  // A surrogate pair sorts below U+E000 and above, although the code point
  // is larger than both.
  EXPECT_LT(crt::Utf16Compare(L"\U0001F600", L"\uFF21"), 0);
  EXPECT_GT(crt::Utf16Compare(L"\U0001F600", L"\uD7FF"), 0);
  EXPECT_LT(crt::Utf16Compare(L"\U0001F600", L"\U0001F601"), 0);
}

TEST(WideString, ComparesIgnoringCase) {
  EXPECT_EQ(crt::_wcsicmp(L"ABC", L"abc"), 0);
  EXPECT_EQ(crt::_wcsicmp(L"\u0102\u1EA0", L"\u0103\u1EA1"), 0);  // Vietnamese letters
  // The result is the difference of the first folded characters that differ: 'a' - 'b' is -1, and
  // below the terminator less 'c' is -'c'.
  EXPECT_EQ(crt::_wcsicmp(L"a", L"B"), -1);
  EXPECT_EQ(crt::_wcsicmp(L"ab", L"ABC"), -'c');
  // Folding is to lower case, so '[' sorts before letters.
  EXPECT_LT(crt::_wcsicmp(L"[", L"A"), 0);
  EXPECT_EQ(crt::_wcsicmp(nullptr, L"a"), crt::kNlsCompareError);
}

}  // namespace
