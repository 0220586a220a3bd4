/*
 * Checks the bounded conversions between UTF-8 and wide text in both directions. Mbs and Wcs pass
 * their source through Run, which calls the crt function on a fresh buffer and gathers error, text
 * and count for Expect to compare. A successful count includes the terminator, and a failed
 * conversion leaves an empty text and a count of 0. Calls with a null buffer or a size of 0 bypass
 * Run, as it passes its own buffer.
 */
#include "platform/crt/MultiByte.h"

#include <gtest/gtest.h>

#include <string>

namespace {

template <class Out>
struct Converted {
  crt::errno_t error;
  std::basic_string<Out> text;
  size_t converted;
};

// Runs one conversion into a 16-element buffer that holds junk beforehand.
template <class Out, class In>
Converted<Out> Run(crt::errno_t (*convert)(size_t*, Out*, size_t, const In*, size_t),
                   const In* source, size_t size, size_t count) {
  // The elements after the junk are zero, so the text built from the buffer ends even if the
  // conversion writes nothing. The size passed must not exceed 16.
  Out buffer[16] = {'j', 'u', 'n', 'k'};
  // No case expects 99, so a count left unwritten shows.
  size_t converted = 99;
  const crt::errno_t error = convert(&converted, buffer, size, source, count);
  return {error, buffer, converted};
}

template <class Out>
void Expect(const Converted<Out>& got, crt::errno_t error, const Out* text, size_t converted) {
  EXPECT_EQ(got.error, error);
  EXPECT_EQ(got.text, text);
  EXPECT_EQ(got.converted, converted);
}

// One below kTruncate, so it sets no practical limit and does not ask for truncation: a text too
// long for the buffer fails with kErange instead of being cut.
constexpr size_t kLargeCount = crt::kTruncate - 1;

Converted<wchar_t> Mbs(const char* source, size_t size, size_t count = kLargeCount) {
  return Run(crt::mbstowcs_s, source, size, count);
}

Converted<char> Wcs(const wchar_t* source, size_t size, size_t count = kLargeCount) {
  return Run(crt::wcstombs_s, source, size, count);
}

TEST(MultiByte, ToWideConverts) {
  Expect(Mbs("abc", 16), 0, L"abc", 4);
  Expect(Mbs("h\xC3\xA9", 16), 0, L"h\u00e9", 3);
  Expect(Mbs("\xF0\x9F\x98\x80", 16), 0, L"\U0001F600", 3);  // two UTF-16 units
  Expect(Mbs("", 16), 0, L"", 1);
  Expect(Mbs("abcdef", 16, 2), 0, L"ab", 3);  // stops at the count
  Expect(Mbs("ab\xFF", 16, 2), 0, L"ab", 3);  // what lies beyond is not read
}

TEST(MultiByte, ToWideErrors) {
  Expect(Mbs("a\xC3(", 16), crt::kEilseq, L"", 0);
  Expect(Mbs("\xC0\xAF", 16), crt::kEilseq, L"", 0);      // overlong
  Expect(Mbs("\xED\xA0\x80", 16), crt::kEilseq, L"", 0);  // surrogate
  // These bytes decode to 0x110000, one past the last code point.
  Expect(Mbs("\xF4\x90\x80\x80", 16), crt::kEilseq, L"", 0);
  Expect(Mbs("abc", 3), crt::kErange, L"", 0);
  // The character needs two units and the terminator a third.
  Expect(Mbs("\xF0\x9F\x98\x80", 2), crt::kErange, L"", 0);
  Expect(Mbs(nullptr, 16), crt::kEinval, L"", 0);

  size_t converted = 99;
  EXPECT_EQ(crt::mbstowcs_s(&converted, nullptr, 4, "a", 1), crt::kEinval);
  wchar_t buffer[4] = L"xy";
  EXPECT_EQ(crt::mbstowcs_s(&converted, buffer, 0, "a", 1), crt::kEinval);
  EXPECT_EQ(std::wstring(buffer), L"xy");
}

TEST(MultiByte, ToWideMeasuresAndTruncates) {
  size_t converted = 0;
  // A null buffer of size 0 only measures, and the count of 0 does not limit it: 1 + 2 units and
  // the terminator make 4.
  EXPECT_EQ(crt::mbstowcs_s(&converted, nullptr, 0, "a\xF0\x9F\x98\x80", 0), 0);
  EXPECT_EQ(converted, 4u);
  Expect(Mbs("abcdef", 3, crt::kTruncate), crt::kStruncate, L"ab", 3);
  // Two units are free before the terminator, but after "a" only one is left, and the pair is
  // dropped rather than split.
  Expect(Mbs("a\xF0\x9F\x98\x80", 3, crt::kTruncate), crt::kStruncate, L"a", 2);
}

TEST(MultiByte, ToNarrowConverts) {
  Expect(Wcs(L"h\u00e9", 16), 0, "h\xC3\xA9", 4);
  Expect(Wcs(L"\U0001F600", 16), 0, "\xF0\x9F\x98\x80", 5);
  Expect(Wcs(L"\u1EA0", 16), 0, "\xE1\xBA\xA0", 4);
  Expect(Wcs(L"abc", 16, 2), 0, "ab", 3);
}

TEST(MultiByte, ToNarrowErrors) {
  const wchar_t surrogate[] = {L'a', static_cast<wchar_t>(0xD800), 0};
  const wchar_t tooLarge[] = {static_cast<wchar_t>(0x110000), 0};
  Expect(Wcs(surrogate, 16), crt::kEilseq, "", 0);
  Expect(Wcs(tooLarge, 16), crt::kEilseq, "", 0);
  Expect(Wcs(L"\u00e9", 2), crt::kErange, "", 0);
  // A character that straddles the end of the buffer is an error, not a
  // silently shortened text.
  Expect(Wcs(L"a\u00e9", 2), crt::kErange, "", 0);
  Expect(Wcs(nullptr, 16), crt::kEinval, "", 0);
}

TEST(MultiByte, ToNarrowTruncatesOnCharacters) {
  Expect(Wcs(L"a\u00e9", 3, crt::kTruncate), crt::kStruncate, "a", 2);
  size_t converted = 0;
  // Measured in bytes: 1 + 2 + 4 and the terminator make 8.
  EXPECT_EQ(crt::wcstombs_s(&converted, nullptr, 0, L"a\u00e9\U0001F600", 0), 0);
  EXPECT_EQ(converted, 8u);
}

}  // namespace
