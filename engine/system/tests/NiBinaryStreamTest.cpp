/*
 * Checks how binary streams convert byte order, repeat element patterns and handle text, using
 * memory streams as the concrete type. Reads and writes are held against the same pair of
 * fixtures, one for each byte order, so both directions must agree on one layout. Unswapped
 * streams are expected to match the little-endian fixture, which ties these tests to a
 * little-endian host.
 */
#include "engine/system/NiBinaryStream.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/system/NiMemoryStream.h"
#include "engine/system/tests/EngineMemoryTest.h"
#include "testing/Fixture.h"

namespace {

using NiBinaryStreamTest = EngineMemoryTest;

// The size list repeats until the data runs out: sizes {4, 2} over 12 bytes swap as 4, 2, 4, 2.
// With {2, 4} over 4 bytes the pair is swapped, then the 2 bytes left are too few for a 4 and stay
// as they are. A size of 0 must end without changing anything.
TEST(NiBinaryStreamSwap, SwapsEachElementWidth) {
  struct Case {
    std::vector<unsigned int> sizes;
    vtest::Bytes in;
    vtest::Bytes out;
  };
  const Case cases[] = {
      {{1}, {1, 2, 3, 4}, {1, 2, 3, 4}},
      {{2}, {1, 2, 3, 4, 5, 6}, {2, 1, 4, 3, 6, 5}},
      {{4}, {1, 2, 3, 4, 5, 6, 7, 8}, {4, 3, 2, 1, 8, 7, 6, 5}},
      {{8}, {1, 2, 3, 4, 5, 6, 7, 8}, {8, 7, 6, 5, 4, 3, 2, 1}},
      {{4, 2}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {3, 2, 1, 0, 5, 4, 9, 8, 7, 6, 11, 10}},
      {{3, 2}, {1, 2, 3, 4, 5}, {1, 2, 3, 5, 4}},  // other sizes are stepped over
      {{4}, {1, 2, 3, 4, 5, 6}, {4, 3, 2, 1, 5, 6}},  // stops at the last whole element
      {{2, 4}, {1, 2, 3, 4}, {2, 1, 3, 4}},
      {{0}, {1, 2}, {1, 2}},
  };
  for (const Case& c : cases) {
    // The swap works in place, so each case runs on a copy and keeps its input for the message.
    vtest::Bytes bytes = c.in;
    NiBinaryStream::DoByteSwap(bytes.data(), static_cast<unsigned int>(bytes.size()), c.sizes.data(),
                               static_cast<unsigned int>(c.sizes.size()));
    EXPECT_EQ(bytes, c.out) << "first size " << c.sizes[0] << ", " << c.in.size() << " bytes";
  }
}

// One value of each kind in the fixtures. The fields are read one at a time, so padding in this
// struct does not matter: the stream holds 1 + 4 + 4 + 8 = 17 bytes.
struct Elements {
  uint8_t byte;
  uint16_t shorts[2];
  uint32_t word;
  float floats[2];
};

Elements ReadElements(NiBinaryStream& stream) {
  Elements e{};
  stream.ReadArray(&e.byte, 1);
  stream.ReadArray(e.shorts, 2);
  stream.ReadArray(&e.word, 1);
  stream.ReadArray(e.floats, 2);
  return e;
}

// The bytes within each integer differ, so a missing or doubled swap shows up; the floats have
// exact binary forms and can be compared with EXPECT_EQ.
void ExpectElements(const Elements& e) {
  EXPECT_EQ(e.byte, 0x2A);
  EXPECT_EQ(e.shorts[0], 0x1234);
  EXPECT_EQ(e.shorts[1], 0xABCD);
  EXPECT_EQ(e.word, 0x12345678u);
  EXPECT_EQ(e.floats[0], 1.5f);
  EXPECT_EQ(e.floats[1], -1.0f);
}

TEST_F(NiBinaryStreamTest, ReadsBothByteOrders) {
  vtest::Bytes little = vtest::Fixture("engine/system/tests/data/elements_le.hex");
  NiMemoryStream plain(little.data(), static_cast<unsigned int>(little.size()));
  ExpectElements(ReadElements(plain));
  // The reads must use up the fixture exactly, with no padding between elements.
  EXPECT_EQ(plain.GetPosition(), little.size());

  vtest::Bytes big = vtest::Fixture("engine/system/tests/data/elements_be.hex");
  NiMemoryStream swapped(big.data(), static_cast<unsigned int>(big.size()));
  swapped.SetEndianSwap(true);
  ExpectElements(ReadElements(swapped));
}

TEST_F(NiBinaryStreamTest, WritesBothByteOrders) {
  const uint8_t byte = 0x2A;
  const uint16_t shorts[] = {0x1234, 0xABCD};
  const uint32_t word = 0x12345678;
  const float floats[] = {1.5f, -1.0f};
  for (bool swap : {false, true}) {
    NiMemoryStream stream;
    stream.SetEndianSwap(swap);
    stream.WriteArray(&byte, 1);
    stream.WriteArray(shorts, 2);
    stream.WriteArray(&word, 1);
    stream.WriteArray(floats, 2);
    const uint8_t* data = static_cast<const uint8_t*>(stream.GetBuffer());
    vtest::Bytes written(data, data + stream.GetSize());
    EXPECT_EQ(written, vtest::Fixture(swap ? "engine/system/tests/data/elements_be.hex"
                                           : "engine/system/tests/data/elements_le.hex"));
    EXPECT_EQ(shorts[0], 0x1234);  // the caller's data is not swapped
  }
}

TEST_F(NiBinaryStreamTest, PatternsSwapEachElementOfTheList) {
  // A float, a short and a byte per vertex, two vertices, big-endian.
  const vtest::Bytes big = {0x3F, 0xC0, 0, 0, 0x12, 0x34, 0x2A, 0xBF, 0x80, 0, 0, 0xAB, 0xCD, 0x07};
  // One vertex is 4 + 2 + 1 = 7 bytes, so the list runs twice over the 14 bytes.
  const unsigned int sizes[] = {4, 2, 1};
  NiMemoryStream in(big.data(), static_cast<unsigned int>(big.size()));
  in.SetEndianSwap(true);
  uint8_t read[14];
  // The result counts bytes, not elements, of which there are 6.
  ASSERT_EQ(in.ReadPattern(read, 14, sizes, 3), 14u);
  EXPECT_EQ(in.GetPosition(), 14u);
  const vtest::Bytes little = {0, 0, 0xC0, 0x3F, 0x34, 0x12, 0x2A, 0, 0, 0x80, 0xBF, 0xCD, 0xAB, 0x07};
  EXPECT_EQ(vtest::Bytes(read, read + 14), little);

  NiMemoryStream out;
  out.SetEndianSwap(true);
  // Writing the swapped-back bytes with the same pattern must restore the big-endian input.
  ASSERT_EQ(out.WritePattern(little.data(), 14, sizes, 3), 14u);
  const uint8_t* data = static_cast<const uint8_t*>(out.GetBuffer());
  EXPECT_EQ(vtest::Bytes(data, data + out.GetSize()), big);
}

TEST_F(NiBinaryStreamTest, LinesAndStrings) {
  const char text[] = "first\r\nsecond line\nlast";
  // The array's terminator is left out, so the last line ends with the data and not at a null.
  NiMemoryStream stream(text, sizeof(text) - 1);
  char line[8];
  // The count includes the line ending that the text drops: "first" is 5 characters, plus 2 for
  // \r\n.
  EXPECT_EQ(stream.GetLine(line, sizeof(line)), 7u);
  EXPECT_STREQ(line, "first");
  EXPECT_EQ(stream.GetLine(line, sizeof(line)), 7u);  // cut at maximum - 1
  EXPECT_STREQ(line, "second ");
  // The rest of the cut line comes next: 4 characters and the \n make 5.
  EXPECT_EQ(stream.GetLine(line, sizeof(line)), 5u);
  EXPECT_STREQ(line, "line");
  EXPECT_EQ(stream.GetLine(line, sizeof(line)), 4u);
  EXPECT_STREQ(line, "last");
  EXPECT_EQ(stream.GetLine(line, 1), 0u);
  EXPECT_STREQ(line, "");

  NiMemoryStream out;
  // The terminator is not written, so three characters give a size of 3.
  EXPECT_EQ(out.PutString("abc"), 3u);
  EXPECT_EQ(out.GetSize(), 3u);
  // A stream made over given data is for reading and refuses the write with a count of 0.
  NiMemoryStream refused(text, 4);
  EXPECT_EQ(refused.PutString("abc"), 0u);
}

}  // namespace
