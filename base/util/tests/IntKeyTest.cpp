/*
 * Checks that a key is read from a packet stream as a signed 32-bit number and ordered as one. A
 * read that fails must change neither the key nor the stream position.
 */
#include "base/util/IntKey.h"

#include <gtest/gtest.h>

#include "base/text/Stream.h"
#include "testing/Fixture.h"

namespace {

Kt::Stream KeyStreamOf(const vtest::Bytes& bytes) {
  Kt::Stream stream;
  stream.Data().assign(bytes.begin(), bytes.end());
  stream.PosAdjust();
  return stream;
}

TEST(IntKey, ReadsLittleEndianKeysUntilTooFewBytesRemain) {
  vtest::Bytes bytes;
  vtest::PutU32(bytes, 0xFFFFFFFE);  // -2
  vtest::PutU32(bytes, 0x0000007B);  // 123
  // Three bytes are one short of a key, so the third read fails and they stay unread.
  bytes.insert(bytes.end(), {0x01, 0x02, 0x03});
  Kt::Stream stream = KeyStreamOf(bytes);

  IntKey key;
  ASSERT_TRUE(key.ReadFromPacket(stream));
  EXPECT_EQ(key.value, -2);
  ASSERT_TRUE(key.ReadFromPacket(stream));
  EXPECT_EQ(key.value, 123);
  EXPECT_FALSE(key.ReadFromPacket(stream));
  EXPECT_EQ(key.value, 123);
  EXPECT_EQ(stream.RemainSize(), 3u);
}

TEST(IntKey, OrdersBySignedValue) {
  EXPECT_TRUE(IntKey(-1) < IntKey(0));
  EXPECT_FALSE(IntKey(5) < IntKey(5));
}

}  // namespace
