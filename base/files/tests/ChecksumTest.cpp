#include "base/files/Checksum.h"

#include <gtest/gtest.h>

#include <type_traits>

#include "base/cipher/CPacketCipher.h"
#include "testing/Fixture.h"

namespace {

// Encoded files use it as the cipher's check function.
static_assert(std::is_same_v<decltype(&Kt::Checksum32), Tesk::CPacketCipher::ChecksumFunction>);

using vtest::Bytes;

TEST(Checksum, HandWorkedFixture) {
  // 01..08 | 80 01
  const Bytes data = vtest::Fixture("base/files/tests/data/checksum.hex");
  ASSERT_EQ(data.size(), 10u);
  // 0x0807060504030201 ^ 0xFFFFFFFFFFFFFF80 (0x80 sign-extended) ^ 0x01
  EXPECT_EQ(Kt::Checksum64(data.data(), data.size()), 0xF7F8F9FAFBFCFD80ull);
  // Two zero bytes in front: 0x02010000 ^ 0x06050403 ^ 0x01800807
  EXPECT_EQ(Kt::Checksum32(data.data(), data.size()), 0x05840C04u);
}

TEST(Checksum, Checksum64Cases) {
  struct Case {
    Bytes data;
    uint64_t sum;
  };
  const Case cases[] = {
      {{}, 0},
      {{0x80}, 0xFFFFFFFFFFFFFF80ull},
      {{0x7F}, 0x7F},
      {{0x01, 0, 0, 0, 0, 0, 0, 0}, 1},
      // Two equal words cancel; the tail byte stays.
      {{1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6, 7, 8, 0xFF}, 0xFFFFFFFFFFFFFFFFull},
  };
  for (const Case& c : cases) EXPECT_EQ(Kt::Checksum64(c.data.data(), c.data.size()), c.sum) << c.data.size();
}

TEST(Checksum, Checksum32Cases) {
  struct Case {
    Bytes data;
    uint32_t sum;
  };
  const Case cases[] = {
      {{}, 0},
      {{0xAB}, 0xAB000000},
      {{0x01, 0x02, 0x03}, 0x03020100},
      {{0x01, 0x02, 0x03, 0x04}, 0x04030201},
      {{0x01, 0x02, 0x03, 0x04, 0x05}, 0x04040302},
  };
  for (const Case& c : cases) EXPECT_EQ(Kt::Checksum32(c.data.data(), c.data.size()), c.sum) << c.data.size();
}

}  // namespace
