#include "base/text/CodePageText.h"

#include <gtest/gtest.h>

namespace {

TEST(CodePageTextTest, ShiftJisBytesBecomeUtf16AndBack) {
  // "あA" in CP932: 82 A0, 41.
  const std::string bytes("\x82\xA0\x41", 3);
  std::u16string text;
  ASSERT_TRUE(CodePageToUtf16(bytes, "CP932", text));
  EXPECT_EQ(text, u"\u3042A");
  std::string back;
  ASSERT_TRUE(Utf16ToCodePage(text, "CP932", back));
  EXPECT_EQ(back, bytes);
}

TEST(CodePageTextTest, FailuresGiveEmptyResults) {
  std::u16string text = u"x";
  EXPECT_FALSE(CodePageToUtf16("\x82", "CP932", text));  // lead byte without its trail
  EXPECT_TRUE(text.empty());
  EXPECT_FALSE(CodePageToUtf16("a", "NO-SUCH-PAGE", text));
  std::string bytes = "x";
  EXPECT_FALSE(Utf16ToCodePage(u"\uAC00", "CP932", bytes));  // Hangul has no CP932 form
  EXPECT_TRUE(bytes.empty());
}

}  // namespace
