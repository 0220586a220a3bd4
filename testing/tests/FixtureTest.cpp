/*
 * Checks hex parsing, its errors and the byte order of the builders against bytes spelled out by
 * hand.
 */
#include "testing/Fixture.h"

#include <gtest/gtest.h>

namespace {

TEST(Fixture, ReadsAnnotatedHexFile) {
  EXPECT_EQ(vtest::Fixture("testing/tests/data/sample.hex"), (vtest::Bytes{0x01, 0x02, 0xFF, 0xEE}));
}

TEST(Fixture, RefusesMalformedHex) {
  // The lone digit is refused at the end of the text, the "g" as soon as it is met.
  EXPECT_THROW(vtest::HexBytes("0"), std::invalid_argument);
  EXPECT_THROW(vtest::HexBytes("0g"), std::invalid_argument);
}

TEST(Fixture, MissingFileIsAnError) {
  EXPECT_THROW(vtest::Fixture("testing/tests/data/none.hex"), std::runtime_error);
}

TEST(Fixture, LittleEndianBuilders) {
  vtest::Bytes b;
  vtest::PutU16(b, 0x0102);
  vtest::PutU32(b, 0x03040506);
  vtest::PutUtf16(b, u"A\u00e9");
  EXPECT_EQ(b, (vtest::Bytes{0x02, 0x01, 0x06, 0x05, 0x04, 0x03, 0x41, 0x00, 0xE9, 0x00}));
}

}  // namespace
