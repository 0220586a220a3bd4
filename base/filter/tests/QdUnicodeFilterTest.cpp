#include "base/filter/QdUnicodeFilter.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using Kt::QdUnicodeFilter;
using Units = std::set<char16_t>;

Units BadChars(const QdUnicodeFilter& filter, uint32_t kind, const std::wstring& text) {
  Units bad;
  filter.CollectBadChars(kind, text, bad);
  return bad;
}

TEST(QdUnicodeFilter, WithoutRangesEverythingPasses) {
  const QdUnicodeFilter filter;
  for (const uint32_t kind : {0x1u, 0x20u, 0x800u}) {
    EXPECT_FALSE(filter.HasBadChar(kind, L"abc \u00e9\u3001\U0001F600"));
  }
}

TEST(QdUnicodeFilter, JudgesEachCodeUnitByTheRangesOfItsKind) {
  QdUnicodeFilter filter;
  ASSERT_TRUE(filter.AddRange(0x1 | 0x4, false, 0x0020, 0x007E));
  ASSERT_TRUE(filter.AddRange(0x1, false, 0xAC00, 0xD7A3));
  ASSERT_TRUE(filter.AddRange(0x4, true, 0x0030, 0x0039));
  ASSERT_TRUE(filter.AddRange(0x8, true, 0x3000, 0x303F));

  struct Case {
    uint32_t kind;
    std::wstring text;
    Units bad;
  };
  const Case cases[] = {
      {0x1, L"abc", {}},
      {0x1, L"\ud55c\uae00", {}},                  // second allowed range of the kind
      {0x1, L"a\u00e9b", {0xE9}},                  // outside every allowed range of the kind
      {0x2, L"\u00e9", {}},                        // no allowed range applies to the kind
      {0x4, L"a1b2", {u'1', u'2'}},                // blocked inside an allowed range
      {0x5, L"1", {u'1'}},                         // a kind of two bits meets the blocked range
      {0x4, L"\ud55c", {0xD55C}},                  // the Hangul range is not for this kind
      {0x8, L"\u00e9\u3001", {0x3001}},            // only blocked ranges for the kind
      {0x1, L"\r\n", {}},                          // line breaks never offend
      {0x1, L"a\r\nb", {}},
      {0x1, L"", {}},
      {0x1, L"\U0001F600", {0xD83D, 0xDE00}},      // judged as its two UTF-16 units
      {0x1, L"\u00e9\u00e9\u00e9", {0xE9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", case " << (&c - cases));
    EXPECT_EQ(BadChars(filter, c.kind, c.text), c.bad);
    EXPECT_EQ(filter.HasBadChar(c.kind, c.text), !c.bad.empty());
  }
}

TEST(QdUnicodeFilter, SingleRangeForOneKind) {
  QdUnicodeFilter filter;
  filter.AddRange(0x1, false, 0x20, 0x7E);
  EXPECT_FALSE(filter.HasBadChar(0x1, L"abc"));
  EXPECT_TRUE(filter.HasBadChar(0x1, L"\u00e9"));
  EXPECT_FALSE(filter.HasBadChar(0x2, L"\u00e9"));
  EXPECT_TRUE(filter.IsAllowed(0x1, u'~'));
  EXPECT_FALSE(filter.IsAllowed(0x1, 0x7F));
  EXPECT_FALSE(filter.IsBlocked(0x1, 0x7F));
}

TEST(QdUnicodeFilter, CollectingKeepsWhatTheSetAlreadyHeld) {
  const QdUnicodeFilter filter;
  Units bad = {u'x'};
  EXPECT_TRUE(filter.CollectBadChars(0x1, L"clean", bad));
  EXPECT_EQ(bad, Units{u'x'});
}

TEST(QdUnicodeFilter, EqualRangeIsRefusedOnlyInTheSameList) {
  QdUnicodeFilter filter;
  EXPECT_TRUE(filter.AddRange(0x1, false, 0x20, 0x7E));
  EXPECT_FALSE(filter.AddRange(0x1, false, 0x20, 0x7E));
  EXPECT_TRUE(filter.AddRange(0x1, true, 0x20, 0x7E));
  EXPECT_TRUE(filter.AddRange(0x2, false, 0x20, 0x7E));
  EXPECT_TRUE(filter.AddRange(0x1, false, 0x20, 0x7F));
}

}  // namespace
