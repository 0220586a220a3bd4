#include "base/cipher/BlockChecksum.h"

#include <gtest/gtest.h>

#include "base/cipher/tests/CipherTestData.h"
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

// Checksums of pseudo-random bytes (seed 7) over every tail length, word
// parity and the sizes the sessions send, at every alignment of the data.
struct ChecksumPin {
  size_t len;
  uint32_t expected;
};

TEST(BlockChecksum, PinnedOverLengthsAndAlignments) {
  const ChecksumPin pins[] = {
      {0, 0x00000000},     {1, 0x00000000},     {2, 0x00003D00},     {3, 0x003D3300},    {4, 0x3D335C00},
      {5, 0x0E5C23FF},     {6, 0x6F1E82FF},     {7, 0x7FB1CBFF},     {8, 0x00000000},    {9, 0x00000000},
      {11, 0x004F3700},    {12, 0x4F371AFF},    {13, 0x781AE3FF},    {15, 0x06F90800},   {16, 0x92A77A9C},
      {17, 0x92A77A9C},    {23, 0xF510AE9C},    {31, 0xFCDFFA62},    {32, 0x0A44E6B7},   {33, 0x0A44E6B7},
      {63, 0x1C58E4DB},    {64, 0xA6CAA24A},    {65, 0xA6CAA24A},    {255, 0x7563BCEC},  {256, 0xFE96CB13},
      {257, 0xFE96CB13},   {1023, 0x75B518C7},  {1024, 0x0B7B430F},  {1031, 0x1FF14C0F}, {16384, 0x55F401FB},
      {16387, 0x559E91FB},
  };
  for (const ChecksumPin& pin : pins) {
    const vtest::Bytes data = ciphertest::PseudoRandomBytes(pin.len, 7);
    for (size_t offset : {0, 1, 3, 5}) {
      ciphertest::ShiftedBytes shifted(data, offset);
      EXPECT_EQ(Tesk::BlockChecksum(shifted.data(), pin.len), pin.expected) << pin.len << " at +" << offset;
    }
  }
}

TEST(BlockChecksum, FoldXorsTheFourBytes) {
  EXPECT_EQ(Tesk::FoldChecksum8(0x00610300), 0x62);
  EXPECT_EQ(Tesk::FoldChecksum8(0x12345678), 0x12 ^ 0x34 ^ 0x56 ^ 0x78);
  EXPECT_EQ(Tesk::FoldChecksum8(0xFFFFFFFF), 0);
}

}  // namespace
