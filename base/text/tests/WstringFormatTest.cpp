#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "base/text/WstringFormat.h"

namespace {

// The limit, then the text "a 7 b" cut to it.
TEST(WstringFormatTest, FormatsWithinTheLimit) {
  const std::pair<size_t, std::wstring> cases[] = {
      {0, L""},  // nothing is written
      {1, L"a"},
      {3, L"a 7"},
      {5, L"a 7 b"},  // exactly the limit
      {9, L"a 7 b"},
  };
  for (const auto& [maxChars, expected] : cases) {
    std::wstring out = L"old";
    EXPECT_TRUE(WstringFormat(out, maxChars, L"a %d %s", 7, L"b")) << maxChars;
    EXPECT_EQ(out, expected) << maxChars;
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
