#include "base/text/TextConvert.h"

#include <gtest/gtest.h>

#include "base/text/ServiceRegion.h"

namespace {

// Sets the service region for one test and restores it afterwards.
class RegionScope {
 public:
  explicit RegionScope(int region) : previous_(Kt::TextServiceRegion()) {
    Kt::SetTextServiceRegion(region);
  }
  ~RegionScope() { Kt::SetTextServiceRegion(previous_); }

 private:
  int previous_;
};

TEST(TextConvert, EmptyStaysEmpty) {
  EXPECT_EQ(MB(L""), "");
  EXPECT_EQ(UNI(""), L"");
  EXPECT_EQ(UTF8ToUNI(""), L"");
}

TEST(TextConvert, ConvertsThroughUtf8) {
  EXPECT_EQ(UNI("h\xC3\xA9"), L"h\u00e9");
  EXPECT_EQ(UNI("\xF0\x9F\x98\x80"), L"\U0001F600");
  EXPECT_EQ(UNI(std::string("a\0b", 3)), L"a");
  EXPECT_EQ(MB(L"h\u00e9"), "h\xC3\xA9");
  // One wchar_t here, two UTF-16 units on Windows: the buffer is sized by units.
  EXPECT_EQ(MB(L"\U0001F600"), "\xF0\x9F\x98\x80");
  EXPECT_EQ(MB(L"Vi\u1EC7t"), "Vi\xE1\xBB\x87t");
}

TEST(TextConvert, FailuresGiveEmptyText) {
  const std::wstring surrogate = {L'\u1EC7', static_cast<wchar_t>(0xD800)};
  EXPECT_EQ(UNI("a\xFF"), L"");
  EXPECT_EQ(MB(surrogate), "");
  {
    RegionScope vietnam(Kt::kServiceRegionVietnam);
    EXPECT_EQ(MB(surrogate), "");
    EXPECT_EQ(UNI("a\xFF"), L"");
    EXPECT_EQ(MB(L"Vi\u1EC7t"), "Vi\xE1\xBB\x87t");
  }
}

TEST(TextConvert, Utf8ReplacesInvalidSequences) {
  EXPECT_EQ(UTF8ToUNI("h\xC3\xA9"), L"h\u00e9");
  EXPECT_EQ(UTF8ToUNI("a\xFF" "b"), L"a\uFFFDb");
  EXPECT_EQ(UTF8ToUNI("\xE1\xBA" "x"), L"\uFFFDx");  // one cut sequence, one mark
  EXPECT_EQ(UTF8ToUNI("\xC0\xAF"), L"\uFFFD\uFFFD");
  EXPECT_EQ(UTF8ToUNI("\xED\xA0\x80"), L"\uFFFD\uFFFD\uFFFD");
  EXPECT_EQ(UTF8ToUNI(std::string("a\0b", 3)), L"a");
}

}  // namespace
