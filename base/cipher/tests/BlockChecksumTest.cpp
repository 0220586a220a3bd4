#include "base/cipher/BlockChecksum.h"

#include <gtest/gtest.h>

#include "testing/Fixture.h"

namespace {

struct ChecksumCase {
  const char* hex;
  uint32_t expected;
};

TEST(BlockChecksum, KnownVectors) {
  const ChecksumCase cases[] = {
      {"", 0},
      {"61 62 63", 0x00610300},
      {"01 02 03 04 05 06 07 08 09 0A 0B 0C", 0x09030800},
      {"00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F", 0x04040404},
      {"FF FF FF", 0x0000FFFF},  // tail bytes are signed
      {"12 34 56 78 9A BC DE F0", 0},
      {"FF FF FF FF FF FF FF FF", 0},
      // Only words at an even countdown count: here the second of three.
      {"11 11 11 11 11 11 11 11  01 02 03 04 05 06 07 08  22 22 22 22 22 22 22 22", 0x0C040404},
      // Tail countdown 4: v << 24, v << 16 and v << 8 of 0x80 sign-extended.
      {"80 00 00 00", 0x7F807FFF},
  };
  for (const ChecksumCase& c : cases) {
    const vtest::Bytes data = vtest::HexBytes(c.hex);
    EXPECT_EQ(Tesk::BlockChecksum(data.data(), data.size()), c.expected) << c.hex;
  }
}

TEST(BlockChecksum, FoldXorsTheFourBytes) {
  EXPECT_EQ(Tesk::FoldChecksum8(0x00610300), 0x62);
  EXPECT_EQ(Tesk::FoldChecksum8(0x12345678), 0x12 ^ 0x34 ^ 0x56 ^ 0x78);
  EXPECT_EQ(Tesk::FoldChecksum8(0xFFFFFFFF), 0);
}

}  // namespace
