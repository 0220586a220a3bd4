/*
 * Checks the numbered values of SActArg: reading them from a packet and merging two sets. A packet
 * holds an entry count, then for each entry its number, its size in bytes and its value.
 */
#include "rules/skills/SActArg.h"

#include <gtest/gtest.h>

#include "testing/Fixture.h"

namespace {

Kt::Stream ActArgStream(const char* hex) {
  const vtest::Bytes bytes = vtest::HexBytes(hex);
  Kt::Stream stream;
  stream.Push(bytes.data(), bytes.size());
  return stream;
}

TEST(SActArg, ReadKeepsTheFirstValueOfARepeatedNumber) {
  Kt::Stream stream = ActArgStream(R"(
    03 00 00 00                    # three entries
    12 00 00 00 04 00 00 00 50 00 00 00  # number 18: item 80
    12 00 00 00 04 00 00 00 51 00 00 00  # number 18 again: dropped
    07 00 00 00 04 00 00 00 FF FF FF FF  # number 7: -1
  )");
  SActArg args;
  // Set before the read so that the last check can show that old entries do not survive it.
  args.Set(99, 1);
  ASSERT_TRUE(args.ReadFromPacket(stream));
  EXPECT_EQ(stream.RemainSize(), 0u);
  int32_t value = 0;
  EXPECT_EQ(args.Get(SActArg::kItemNo, value), 0);
  EXPECT_EQ(value, 80);
  EXPECT_EQ(args.Get(7, value), 0);
  EXPECT_EQ(value, -1);
  EXPECT_EQ(args.Get(99, value), Kt::E_FAIL) << "the map is emptied first";
}

TEST(SActArg, CountsAndValuesTheBytesCannotHoldAreRefused) {
  // The count is 0x7FFFFFFF with only eight bytes behind it, so no entry is taken.
  Kt::Stream tooMany = ActArgStream("FF FF FF 7F 12 00 00 00 00 00 00 00");
  SActArg args;
  EXPECT_FALSE(args.ReadFromPacket(tooMany));
  EXPECT_TRUE(args.IsEmpty());
  // Entry 1 is complete with a single byte, 5; entry 2 announces nine bytes and none follow.
  Kt::Stream cut = ActArgStream("02 00 00 00 01 00 00 00 01 00 00 00 05 02 00 00 00 09 00 00 00");
  EXPECT_FALSE(args.ReadFromPacket(cut));
  int32_t value = 0;
  EXPECT_EQ(args.Get(1, value), Kt::E_FAIL) << "a one-byte value is not a 32-bit one";
  EXPECT_FALSE(args.IsEmpty()) << "the entry before the cut stays";
}

TEST(SActArg, MergeAddsNewNumbersReplacesHeldOnesAndKeepsTheRest) {
  SActArg held;
  held.Set(1, 10);
  held.Set(2, 20);
  SActArg incoming;
  incoming.Set(2, 21);
  incoming.Set(3, 31);
  held.Merge(incoming);
  int32_t value = 0;
  EXPECT_EQ(held.Get(1, value), 0);
  EXPECT_EQ(value, 10);
  EXPECT_EQ(held.Get(2, value), 0);
  EXPECT_EQ(value, 21);
  EXPECT_EQ(held.Get(3, value), 0);
  EXPECT_EQ(value, 31);
}

}  // namespace
