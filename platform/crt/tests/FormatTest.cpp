#include "platform/crt/Format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

struct Result {
  std::wstring text;
  bool formatted;
};

template <class... Args>
Result F(const wchar_t* format, const Args&... args) {
  Result result;
  result.formatted = crt::TryFormat(result.text, format, args...);
  return result;
}

struct Case {
  Result got;
  const wchar_t* text;
  bool formatted;
};

void Check(const Case* cases, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    SCOPED_TRACE(testing::Message() << "case " << i);
    EXPECT_EQ(cases[i].got.text, cases[i].text);
    EXPECT_EQ(cases[i].got.formatted, cases[i].formatted);
  }
}

enum Colour { kRed = 3 };

TEST(Format, Integers) {
  const Case cases[] = {
      {F(L"%s-%d", L"ab", 5), L"ab-5", true},
      {F(L"[%5d|%-5d|%05d]", 42, 42, -42), L"[   42|42   |-0042]", true},
      {F(L"%+d % d %+d", 1, 1, -1), L"+1  1 -1", true},
      {F(L"%.3d|%.0d|%5.3d|%05.3d", 7, 0, 7, 7), L"007||  007|  007", true},
      {F(L"%x %X %#x %#X %#x", 255, 255, 255, 255, 0), L"ff FF 0xff 0XFF 0", true},
      {F(L"%o %#o %#o", 8, 8, 0), L"10 010 0", true},
      {F(L"%u %d", -1, 4294967295u), L"4294967295 -1", true},
      {F(L"%I64d %I64u %I64x", INT64_MIN, UINT64_MAX, uint64_t{0xABCDEF0123}),
       L"-9223372036854775808 18446744073709551615 abcdef0123", true},
      {F(L"%lld %llu", int64_t{-5}, uint64_t{1} << 40), L"-5 1099511627776", true},
      // long is 32 bits as on Windows; %d reads 32 bits of a wider argument.
      {F(L"%ld %d", (int64_t{1} << 32) + 5, (int64_t{1} << 32) + 6), L"5 6", true},
      {F(L"%hd %hd %hu", 70000, -5, -1), L"4464 -5 65535", true},
      {F(L"%Iu %I32d", size_t{1} << 33, -1), L"8589934592 -1", true},
      {F(L"%d %d %d", true, 'A', kRed), L"1 65 3", true},
  };
  Check(cases, std::size(cases));
}

TEST(Format, CharactersAndTexts) {
  const std::string narrow = "n\xC3\xA9";
  const std::wstring wide = L"w\u00e9";
  const wchar_t* nullWide = nullptr;
  const char* nullNarrow = nullptr;
  const Case cases[] = {
      {F(L"%s|%S|%hs|%ls|%ws", wide, narrow, "h", L"l", L"w"), L"w\u00e9|n\u00e9|h|l|w", true},
      {F(L"%s %S", nullWide, nullNarrow), L"(null) (null)", true},
      {F(L"[%5s|%-5s|%05s|%.1s]", L"ab", L"ab", L"ab", L"ab"), L"[   ab|ab   |000ab|a]", true},
      {F(L"%c%c%C%hc%lc", L'A', 'b', 'c', 'd', L'\u00e9'), L"Abcd\u00e9", true},
      {F(L"%c", 0x1F600), L"\U0001F600", true},
      {F(L"%c", static_cast<char>(-23)), L"\uFFE9", true},  // as a 16-bit wchar_t
      // Widths and precisions count UTF-16 units; a pair is never cut.
      {F(L"[%3s|%.1s|%.2s]", L"\U0001F600", L"\U0001F600", L"\U0001F600"),
       L"[ \U0001F600||\U0001F600]", true},
      {F(L"%.2S", "\xC3\xA9\xC3\xA9"), L"\u00e9", true},
  };
  Check(cases, std::size(cases));
}

TEST(Format, FloatsAsWindows) {
  const double infinity = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {F(L"%f|%0.4f|%.1f", 1.5, 2.0f, -0.05), L"1.500000|2.0000|-0.1", true},
      // Half-up rounding on the decimal digits, unlike glibc's exact ties.
      {F(L"%.1f %.2f %.0f %.0f", 0.25, 0.125, 0.5, 2.5), L"0.3 0.13 1 3", true},
      {F(L"%.2f %.2f", 0.009, 9.996), L"0.01 10.00", true},
      {F(L"%f", -0.0), L"-0.000000", true},
      {F(L"%f", 1e23), L"99999999999999992000000.000000", true},
      {F(L"%e|%E|%.0e|%#.0e", 12345.678, 12345.678, 5.0, 5.0),
       L"1.234568e+004|1.234568E+004|5e+000|5.e+000", true},
      {F(L"%e", 0.0), L"0.000000e+000", true},
      {F(L"%g %g %g %g %g", 0.0001, 0.00001, 100000.0, 1000000.0, 0.0),
       L"0.0001 1e-005 100000 1e+006 0", true},
      {F(L"%g|%#g|%G|%.3g|%g", 1.5, 1.5, 1e-10, 3.14159, 999999.5),
       L"1.5|1.50000|1E-010|3.14|1e+006", true},
      {F(L"%+.1f|% .1f|%08.2f|%-8.2f|%#.0f", 2.0, 2.0, -1.5, 1.5, 3.0),
       L"+2.0| 2.0|-0001.50|1.50    |3.", true},
      {F(L"%f|%e|%g", infinity, -infinity, infinity), L"1.#INF00|-1.#INF00e+000|1.#INF", true},
  };
  Check(cases, std::size(cases));
}

TEST(Format, PointersAsUpperCaseHex) {
  const Case cases[] = {
      {F(L"0x%p", reinterpret_cast<const void*>(0x1234)), L"0x00001234", true},
      {F(L"0x%p", nullptr), L"0x00000000", true},
      {F(L"%p", reinterpret_cast<const void*>(0xABCDEF0123)), L"ABCDEF0123", true},
      {F(L"[%10p]", reinterpret_cast<int*>(0xff)), L"[  000000FF]", true},
  };
  Check(cases, std::size(cases));
}

TEST(Format, WidthAndPrecisionArguments) {
  const Case cases[] = {
      {F(L"[%*d|%-*d|%*d]", 4, 7, 4, 7, -4, 7), L"[   7|7   |7   ]", true},
      {F(L"%.*f|%.*f", 2, 3.14159, -1, 1.0), L"3.14|1.000000", true},
      {F(L"%*d|%d", L"x", 7, 8), L"%*d|8", false},
      {F(L"%*d", 4), L"%*d", false},
  };
  Check(cases, std::size(cases));
}

TEST(Format, MismatchesAreLeftAsTheyStand) {
  const std::wstring wide = L"w";
  const Case cases[] = {
      {F(L"x=%d"), L"x=%d", false},
      {F(L"%d %d", L"a", 7), L"%d 7", false},
      {F(L"%5.2f|%d", 3, 4), L"%5.2f|4", false},
      {F(L"%s|%S", "narrow", wide), L"%s|%S", false},
      {F(L"%c", 1.5), L"%c", false},
      {F(L"%C", 0xE9), L"%C", false},  // not a UTF-8 character
      {F(L"%S", "\xC3("), L"%S", false},
      {F(L"%p", 5), L"%p", false},
      // Unknown or incomplete conversions use no argument.
      {F(L"%y %d", 3), L"%y 3", false},
      {F(L"%n|%d", 3), L"%n|3", false},
      {F(L"100%", 1), L"100%", false},
      {F(L"%-08.3l", 1), L"%-08.3l", false},
      {F(L"%70000d|%.70000f", 1, 1.0), L"%70000d|%.70000f", false},
      {F(L"%d%%", 5, 6), L"5%", true},  // surplus arguments are ignored
      {F(static_cast<const wchar_t*>(nullptr), 1), L"", false},
  };
  Check(cases, std::size(cases));
}

TEST(Format, FormatKeepsFailedConversions) {
  EXPECT_EQ(crt::Format(L"%s and %d", L"this"), L"this and %d");
}

TEST(Format, BufferFormNeverOverruns) {
  wchar_t buffer[6] = L"junk";
  EXPECT_EQ(crt::swprintf_s(buffer, L"%d", 12345), 5);
  EXPECT_EQ(std::wstring(buffer), L"12345");
  EXPECT_EQ(crt::swprintf_s(buffer, L"%d", 123456), -1);
  EXPECT_EQ(buffer[0], L'\0');
  EXPECT_EQ(crt::swprintf_s(buffer, 6, L"%d %d", 1), -1);
  EXPECT_EQ(buffer[0], L'\0');
  // Five wchar_t, but six UTF-16 units with the terminator... plus one more.
  EXPECT_EQ(crt::swprintf_s(buffer, L"ab\U0001F600cd"), -1);
  EXPECT_EQ(crt::swprintf_s(buffer, L"a\U0001F600cd"), 4);
  EXPECT_EQ(crt::swprintf_s(nullptr, 6, L"x"), -1);
}

}  // namespace
