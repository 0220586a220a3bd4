/*
 * Checks a Base64 form without padding in which a short last group is right-aligned. "A" is 65, or
 * 1 * 64 + 1, and so gives "BB" where the usual form gives "QQ==". Text written by other encoders
 * therefore decodes only where its groups are full.
 */
#include "engine/entity/NiBase64.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

struct Case {
  std::string bytes;
  const char* text;
};

TEST(Base64, EncodesAndDecodesBothWays) {
  const Case cases[] = {{"", ""},         {"A", "BB"},         {"AB", "EFC"},       {"abc", "YWJj"},
                        {"abcd", "YWJjBk"}, {"abcde", "YWJjGRl"}, {"\xFF", "D/"}, {"\xFF\xFF", "P//"}};
  for (const Case& c : cases) {
    auto* bytes = reinterpret_cast<const uint8_t*>(c.bytes.data());
    EXPECT_EQ(Base64Encode(bytes, c.bytes.size()), c.text) << c.text;
    uint8_t out[16] = {};
    // The count starts at a wrong value so that the decoder has to set it, even to 0 for empty
    // text.
    size_t count = 99;
    EXPECT_TRUE(Base64Decode(out, c.text, count)) << c.text;
    EXPECT_EQ(count, c.bytes.size());
    EXPECT_EQ(std::memcmp(out, c.bytes.data(), count), 0) << c.text;
  }
}

TEST(Base64, LimitEncodesOnlyTheLeadingBytes) {
  auto* bytes = reinterpret_cast<const uint8_t*>("abcd");
  EXPECT_EQ(Base64Encode(bytes, 4, 3), "YWJj");
  // A limit of 0 means no limit, not zero bytes.
  EXPECT_EQ(Base64Encode(bytes, 4, 0), "YWJjBk");
}

TEST(Base64, BadTextFailsWithFirstByteCleared) {
  struct Bad {
    const char* text;
    size_t count;
  };
  const Bad cases[] = {{"QQ==", 0}, {"YWJjB", 3}, {"YW\x80j", 0}, {"YWJjB=", 3}};
  for (const Bad& c : cases) {
    uint8_t out[16];
    std::memset(out, 0x55, sizeof out);
    size_t count = 99;
    EXPECT_FALSE(Base64Decode(out, c.text, count)) << c.text;
    // The count gives the bytes of the full groups before the fault: "YWJjB" yields 3, then fails
    // on the lone last character. The first output byte is cleared even so.
    EXPECT_EQ(count, c.count) << c.text;
    EXPECT_EQ(out[0], 0) << c.text;
  }
}

}  // namespace
