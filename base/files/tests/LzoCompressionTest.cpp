/*
 * Tests LZO packing and unpacking with hand-made blocks, damaged blocks and round trips.
 * LzoUnCompress needs an output already sized to the exact expanded length, while LzoCompress
 * sizes its own output and refuses data that does not shrink. LzoInit runs once, before the first
 * test of the suite.
 */
#include "base/files/LzoCompression.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "testing/Fixture.h"

namespace {

using vtest::Bytes;

class LzoCompression : public testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_EQ(Kt::LzoInit(), 0); }

  static Bytes Block(const std::string& name) { return vtest::Fixture("base/files/tests/data/" + name); }
};

TEST_F(LzoCompression, ExpandsHandMadeBlocks) {
  struct Case {
    const char* file;
    std::string text;
  };
  const Case cases[] = {{"lzo_literals.hex", "hello"}, {"lzo_match.hex", "abcabcabcab"}};
  for (const Case& c : cases) {
    Bytes out(c.text.size());
    ASSERT_TRUE(Kt::LzoUnCompress(Block(c.file), out)) << c.file;
    EXPECT_EQ(std::string(out.begin(), out.end()), c.text) << c.file;
  }
}

TEST_F(LzoCompression, RefusesBadBlocksAndKeepsTheOutputSize) {
  const Bytes good = Block("lzo_match.hex");
  Bytes farBack = good;
  farBack[4] = 0xFC;  // match distance 8 with only three bytes written
  const Bytes truncated(good.begin(), good.end() - 2);

  struct Case {
    const char* name;
    Bytes block;
    size_t outSize;
  };
  const Case cases[] = {
      {"match before the start", farBack, 11},
      {"no end marker", truncated, 11},
      {"output one byte short", good, 10},
      {"output one byte long", good, 12},
  };
  for (const Case& c : cases) {
    // The good block expands to 11 bytes, so 10 is too small and 12 is not filled; both are
    // refused, and out is not resized to fit.
    Bytes out(c.outSize, 0xCD);
    EXPECT_FALSE(Kt::LzoUnCompress(c.block, out)) << c.name;
    EXPECT_EQ(out.size(), c.outSize) << c.name;
  }
}

// An empty buffer on either side is an error, not an empty result, and the refused call leaves the
// bytes of sized at zero.
TEST_F(LzoCompression, EmptyBuffersAreRefused) {
  Bytes out;
  EXPECT_FALSE(Kt::LzoUnCompress(Block("lzo_literals.hex"), out));
  Bytes sized(5);
  EXPECT_FALSE(Kt::LzoUnCompress(Bytes{}, sized));
  EXPECT_EQ(sized, Bytes(5));
  EXPECT_FALSE(Kt::LzoCompress(Bytes{}, out));
}

TEST_F(LzoCompression, CompressibleDataRoundTrips) {
  Bytes data;
  // Eight characters repeated 500 times, so nearly all of the data can be packed as matches.
  for (int i = 0; i < 4000; ++i) data.push_back(static_cast<uint8_t>("vaelorn "[i % 8]));
  Bytes packed;
  ASSERT_TRUE(Kt::LzoCompress(data, packed));
  EXPECT_LT(packed.size(), data.size() / 4);

  Bytes out(data.size());
  ASSERT_TRUE(Kt::LzoUnCompress(packed, out));
  EXPECT_EQ(out, data);
}

TEST_F(LzoCompression, DataThatDoesNotShrinkLeavesTheOutputAlone) {
  // The fixed seed gives the same noise on each run. The three bytes put into out beforehand show
  // that a refused call writes nothing there.
  std::mt19937 generator(11);
  Bytes noise(300);
  for (uint8_t& b : noise) b = static_cast<uint8_t>(generator());
  Bytes out = {9, 8, 7};
  EXPECT_FALSE(Kt::LzoCompress(noise, out));
  EXPECT_EQ(out, (Bytes{9, 8, 7}));
}

}  // namespace
