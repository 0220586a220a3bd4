/*
 * Runs Kt::Compress and Kt::UnCompress on a stored zlib stream from a data file and on generated
 * data. The stored stream is inflated whole, damaged, and into buffers that are too small or too
 * large; generated data is packed, and what shrinks is unpacked again. UnCompress fills a buffer
 * the caller has already sized, so the size picked for the output is part of what each inflating
 * test checks. Marker bytes fill a buffer where written bytes must be told from untouched ones.
 */
#include "base/files/ZlibCompression.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "testing/Fixture.h"

namespace {

using vtest::Bytes;

const std::string kText = "hello, world";

Bytes StoredStream() { return vtest::Fixture("base/files/tests/data/zlib_stored.hex"); }

Bytes RandomBytes(size_t count) {
  // The fixed seed gives the same bytes on every run, so the outcome cannot vary.
  std::mt19937 generator(7);
  Bytes bytes(count);
  for (uint8_t& b : bytes) b = static_cast<uint8_t>(generator());
  return bytes;
}

TEST(ZlibCompression, InflatesAHandMadeStream) {
  Bytes out(kText.size());
  ASSERT_TRUE(Kt::UnCompress(out, StoredStream()));
  EXPECT_EQ(std::string(out.begin(), out.end()), kText);
}

TEST(ZlibCompression, RefusesBadStreamsAndKeepsTheOutputSize) {
  const Bytes good = StoredStream();
  Bytes badChecksum = good;
  badChecksum.back() ^= 1;
  Bytes badLength = good;
  // Two header bytes and one block byte come first, so LEN lies at 3..4 and the flip hits its high
  // byte: 12 becomes 268.
  badLength[4] ^= 1;  // NLEN no longer matches LEN
  // Cuts the four Adler-32 bytes and the last byte of data.
  const Bytes truncated(good.begin(), good.end() - 5);

  struct Case {
    const char* name;
    Bytes stream;
    size_t outSize;
  };
  const Case cases[] = {
      {"bad Adler-32", badChecksum, kText.size()},
      {"bad stored length", badLength, kText.size()},
      {"truncated", truncated, kText.size()},
      {"output one byte short", good, kText.size() - 1},
  };
  for (const Case& c : cases) {
    Bytes out(c.outSize, 0xCD);
    EXPECT_FALSE(Kt::UnCompress(out, c.stream)) << c.name;
    EXPECT_EQ(out.size(), c.outSize) << c.name;
  }
}

// The caller sizes the output; a stream that ends before filling it is not
// told apart, and the bytes after its end stay as they were.
TEST(ZlibCompression, AStreamShorterThanTheOutputSucceeds) {
  Bytes out(kText.size() + 2, 0xCD);
  ASSERT_TRUE(Kt::UnCompress(out, StoredStream()));
  ASSERT_EQ(out.size(), kText.size() + 2);
  EXPECT_EQ(std::string(out.begin(), out.begin() + kText.size()), kText);
  EXPECT_EQ(out[kText.size()], 0xCD);
  EXPECT_EQ(out[kText.size() + 1], 0xCD);
}

TEST(ZlibCompression, EmptySourceIsRefused) {
  Bytes out(4, 9);
  EXPECT_FALSE(Kt::UnCompress(out, Bytes{}));
  EXPECT_EQ(out, Bytes(4, 9));
  EXPECT_FALSE(Kt::Compress(Bytes{}, out));
}

TEST(ZlibCompression, CompressibleDataRoundTrips) {
  const Bytes zeros(1000, 0);
  Bytes packed;
  ASSERT_TRUE(Kt::Compress(zeros, packed));
  EXPECT_LT(packed.size(), 100u);
  EXPECT_EQ(packed[0], 0x78);  // zlib header, deflate with a 32 KiB window

  Bytes out(zeros.size());
  ASSERT_TRUE(Kt::UnCompress(out, packed));
  EXPECT_EQ(out, zeros);
}

TEST(ZlibCompression, DataThatGrowsIsNotCompressible) {
  // Starts filled so that the last check shows Compress emptied it. Even a stored block turns 100
  // bytes into 111 (2 + 5 + 100 + 4).
  Bytes out = {1, 2, 3};
  EXPECT_FALSE(Kt::Compress(RandomBytes(100), out));
  EXPECT_TRUE(out.empty());
}

}  // namespace
