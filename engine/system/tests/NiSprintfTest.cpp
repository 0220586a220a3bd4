#include "engine/system/NiSprintf.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

TEST(NiSprintf, CutsAndAlwaysTerminates) {
  char buffer[8];
  EXPECT_EQ(NiSprintf(buffer, sizeof(buffer), "%d-%s", 42, "ab"), 5);
  EXPECT_STREQ(buffer, "42-ab");
  EXPECT_EQ(NiSprintf(buffer, sizeof(buffer), "%s", "0123456789"), -1);
  EXPECT_STREQ(buffer, "0123456");
  char untouched[2] = {'z', 'z'};
  EXPECT_EQ(NiSprintf(untouched, 0, "%s", "abc"), 1);
  EXPECT_EQ(untouched[0], 'z');
}

TEST(NiConvertLineEnds, AddsCarriageReturns) {
  struct Case {
    const char* in;
    size_t size;
    const char* out;
  };
  const Case cases[] = {
      {"a\nb", 64, "a\r\nb"},
      {"a\r\nb\n", 64, "a\r\nb\r\n"},
      {"\n\n", 64, "\r\n\r\n"},
      {"abc\n", 3, "ab"},  // stops after size characters, cut to fit
      {"", 64, ""},
  };
  for (const Case& c : cases) {
    char buffer[64] = {};
    std::strcpy(buffer, c.in);
    EXPECT_EQ(NiConvertLineEnds(buffer, c.size), std::strlen(c.out)) << c.in;
    EXPECT_STREQ(buffer, c.out) << c.in;
  }
}

TEST(NiConvertLineEnds, StaysWithinItsArea) {
  std::string text(1019, 'x');
  text += "\n\n\nyy";
  std::string buffer = text + std::string(100, '\0');
  size_t length = NiConvertLineEnds(buffer.data(), buffer.size());
  // One pair fits (1019 produced before it); later line feeds find no room
  // for a pair, and single characters stop at 1022.
  EXPECT_EQ(length, 1022u);
  EXPECT_EQ(std::string(buffer.c_str()), std::string(1019, 'x') + "\r\ny");
}

}  // namespace
