/*
 * Checks the text helpers: conversion between UTF-8 and wide strings, comparison ignoring case,
 * and wildcard matching. Conversion has to be lossless even for malformed bytes, so that such a
 * string can be turned back unchanged.
 */
#include <gtest/gtest.h>

#include "platform/win32/CaseFold.h"
#include "platform/win32/Utf8.h"
#include "platform/win32/Wildcard.h"

namespace win32 {
namespace {

TEST(Utf8Test, ConvertsBothWays) {
  // One character each of one, two, three and four UTF-8 bytes.
  const std::wstring text = L"a\u00C4\u20AC\U0001F600";
  const std::string bytes = "a\xC3\x84\xE2\x82\xAC\xF0\x9F\x98\x80";
  EXPECT_EQ(ToUtf8(text), bytes);
  EXPECT_EQ(FromUtf8(bytes), text);
}

TEST(Utf8Test, KeepsInvalidBytesThroughARoundTrip) {
  const std::string bytes = "x\xFF\xC3(\xED\xA0\x80";  // stray byte, cut sequence, encoded surrogate
  const std::wstring text = FromUtf8(bytes);
  // Each undecodable byte b becomes 0xDC00 + b, so 0xFF turns into 0xDCFF. The '(' after the cut
  // sequence is still read as itself, and the encoded surrogate is kept as three single bytes.
  EXPECT_EQ(text, (std::wstring{L'x', 0xDCFF, 0xDCC3, L'(', 0xDCED, 0xDCA0, 0xDC80}));
  EXPECT_EQ(ToUtf8(text), bytes);
}

TEST(Utf8Test, ReplacesCharactersWithoutUtf8Form) {
  // A surrogate outside that escape range and a value above U+10FFFF both become U+FFFD.
  EXPECT_EQ(ToUtf8(std::wstring{static_cast<wchar_t>(0xD800)}), "\xEF\xBF\xBD");
  EXPECT_EQ(ToUtf8(std::wstring{static_cast<wchar_t>(0x110000)}), "\xEF\xBF\xBD");
}

TEST(CaseFoldTest, ComparesNamesIgnoringCase) {
  EXPECT_TRUE(EqualIgnoringCase(L"Data.TXT", L"data.txt"));
  EXPECT_TRUE(EqualIgnoringCase(L"\u00C4\u0416", L"\u00E4\u0436"));  // Ä Ж
  EXPECT_TRUE(EqualIgnoringCase(L"\u03A3", L"\u03C2"));              // sigma, final sigma
  EXPECT_TRUE(EqualIgnoringCase(L"\u212A", L"k"));                   // Kelvin sign
  EXPECT_FALSE(EqualIgnoringCase(L"stra\u00DFe", L"strasse"));       // no one-to-many folding
  EXPECT_FALSE(EqualIgnoringCase(L"ab", L"abc"));
}

TEST(WildcardTest, MatchesLikeFolderListings) {
  struct Case {
    const wchar_t* pattern;
    const wchar_t* name;
    bool match;
  };
  // "*.*" also matches a name without a dot, and "a.*" matches "a", but '?' needs one character to
  // be there.
  const Case cases[] = {
      {L"*", L"anything", true},
      {L"*.*", L"readme", true},
      {L"*.*", L"a.b.c", true},
      {L"*.txt", L"A.TXT", true},
      {L"*.txt", L"a.txt.bak", false},
      {L"a.*", L"a", true},
      {L"a.*", L"ab", false},
      {L"?.dat", L"x.dat", true},
      {L"?.dat", L".dat", false},
      {L"a*b*c", L"aXbYbZc", true},
      {L"a*b*c", L"aXbYbZ", false},
      {L"**a", L"bba", true},
      {L"", L"", true},
      {L"", L"a", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MatchWildcard(c.pattern, c.name), c.match)
        << ToUtf8(c.pattern) << " / " << ToUtf8(c.name);
  }
}

}  // namespace
}  // namespace win32
