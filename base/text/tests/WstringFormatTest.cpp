#include <gtest/gtest.h>

#include <string>

#include "base/text/WstringFormat.h"

namespace {

TEST(WstringFormatTest, FormatsWithinTheLimit) {
  struct Case {
    size_t maxChars;
    const wchar_t* expected;
    bool formatted;
  };
  const Case cases[] = {
      {0, L"", true},               // nothing is written
      {1, L"a", true},
      {9, L"a 7 b", true},
      {5, L"a 7 b", true},          // exactly the limit
      {3, L"a 7", true},
  };
  for (const Case& c : cases) {
    std::wstring out = L"old";
    EXPECT_EQ(WstringFormat(out, c.maxChars, L"a %d %s", 7, L"b"), c.formatted) << c.maxChars;
    EXPECT_EQ(out, c.expected) << c.maxChars;
  }
}

TEST(WstringFormatTest, AConversionWithoutItsArgumentIsReported) {
  std::wstring out;
  EXPECT_FALSE(WstringFormat(out, 20, L"%s and %d", 5, 6));
  EXPECT_EQ(out, L"%s and 6");
  EXPECT_FALSE(WstringFormat(out, 20, L"%d %d", 1));
  EXPECT_EQ(out, L"1 %d");
}

}  // namespace
