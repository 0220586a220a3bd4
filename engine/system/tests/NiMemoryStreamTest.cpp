/*
 * Exercises NiMemoryStream both as a growing writer that owns its buffer and as a reader over
 * bytes supplied by the caller. One position serves reading, writing and seeking, so the tests
 * follow it from call to call. The growth function is static and shared by all streams, so a test
 * that replaces it has to put it back.
 */
#include "engine/system/NiMemoryStream.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/system/tests/EngineMemoryTest.h"

namespace {

using NiMemoryStreamTest = EngineMemoryTest;

// The expected sizes follow one rule: add the larger of the shortfall (count - room) and a
// doubling step capped at 32 MiB, then stop at the largest unsigned value. For 1024, 5000, 24 the
// shortfall 4976 beats the step 1024, giving 6000.
TEST(NiMemoryStreamGrowth, DefaultGrowth) {
  const unsigned int MiB = 1024 * 1024;
  struct Case {
    unsigned int allocated, count, room, expected;
  };
  const Case cases[] = {
      {1024, 100, 50, 2048},               // doubling covers it
      {1024, 5000, 24, 1024 + 5000 - 24},  // doubling is not enough
      {64 * MiB, 100, 0, 96 * MiB},        // capped at the largest step
      {16 * MiB, 40 * MiB, 0, 56 * MiB},   // a shortfall beyond the step is taken whole
      {0xF0000000u, 10, 0, 0xF0000000u + 32 * MiB},
      {0xFFFFFF00u, 0x200, 0, 0xFFFFFFFFu},  // never wraps
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NiMemoryStream::DefaultGrow(c.allocated, c.count, c.room), c.expected) << c.allocated;
  }
}

TEST_F(NiMemoryStreamTest, GrowsAndKeepsWhatWasWritten) {
  NiMemoryStream stream;
  std::vector<uint8_t> data(5000);
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i * 7);
  EXPECT_EQ(stream.WriteArray(data.data(), 1000), 1000u);
  // The second write starts at position 1000 and outgrows the first allocation, so the later
  // comparison also proves that growing carried the old bytes over.
  EXPECT_EQ(stream.WriteArray(data.data() + 1000, 4000), 4000u);
  ASSERT_EQ(stream.GetSize(), 5000u);
  EXPECT_EQ(std::memcmp(stream.GetBuffer(), data.data(), 5000), 0);
  EXPECT_EQ(stream.GetPosition(), 5000u);

  // Overwriting the middle keeps the end.
  stream.Seek(-4000);
  // Seek is relative: 5000 - 4000 puts the position at 1000, well inside the data, so one more
  // byte must not change the size.
  uint8_t zero = 0;
  stream.WriteArray(&zero, 1);
  EXPECT_EQ(stream.GetSize(), 5000u);

  // Taking the buffer passes ownership to the caller, who releases it with NiMemFree. The stream
  // accepts no further writes.
  void* taken = stream.TakeBuffer();
  EXPECT_EQ(stream.WriteArray(&zero, 1), 0u);
  NiMemFree(taken);
}

TEST_F(NiMemoryStreamTest, ReadingStopsAtTheEnd) {
  const uint8_t bytes[] = {1, 2, 3};
  NiMemoryStream stream(bytes, 3);
  uint8_t out[8] = {};
  EXPECT_EQ(stream.ReadArray(out, 8), 3u);
  EXPECT_EQ(stream.ReadArray(out, 1), 0u);
  stream.Seek(-3);
  EXPECT_EQ(stream.GetPosition(), 0u);
  stream.Seek(-1);  // outside: ignored
  stream.Seek(3);   // at the size: ignored
  EXPECT_EQ(stream.GetPosition(), 0u);
  // A stream over the caller's constant bytes refuses writes, answering 0 and leaving the array as
  // it was.
  EXPECT_EQ(stream.WriteArray(out, 1), 0u);
  EXPECT_EQ(bytes[0], 1);
}

// An empty array may come with a null buffer (a zero-length colour map, a
// zero-byte image row): nothing is touched, in either byte order.
TEST_F(NiMemoryStreamTest, AZeroByteTransferDoesNothing) {
  const uint8_t bytes[] = {1, 2, 3};
  for (bool swap : {false, true}) {
    NiMemoryStream reader(bytes, 3);
    reader.SetEndianSwap(swap);
    EXPECT_EQ(reader.ReadArray(static_cast<uint16_t*>(nullptr), 0), 0u);
    EXPECT_EQ(reader.GetPosition(), 0u);
    NiMemoryStream writer;
    writer.SetEndianSwap(swap);
    EXPECT_EQ(writer.WriteArray(static_cast<const uint32_t*>(nullptr), 0), 0u);
    EXPECT_EQ(writer.GetSize(), 0u);
  }
  // The same null, zero-count read is repeated with the position already at the end of the data.
  NiMemoryStream past(bytes, 3);
  uint8_t out[3];
  ASSERT_EQ(past.ReadArray(out, 3), 3u);
  EXPECT_EQ(past.ReadArray(static_cast<uint8_t*>(nullptr), 0), 0u);
}

unsigned int ShrinkingGrowth(unsigned int, unsigned int, unsigned int) { return 16; }

TEST_F(NiMemoryStreamTest, AGrowthThatDoesNotFitFailsTheWrite) {
  // A growth to 16 bytes cannot hold 2000, so the write must fail as a whole rather than store a
  // part.
  NiMemoryStream::SetGrowFunction(&ShrinkingGrowth);
  NiMemoryStream stream;
  std::vector<uint8_t> data(2000, 9);
  EXPECT_EQ(stream.WriteArray(data.data(), 2000), 0u);
  EXPECT_EQ(stream.GetSize(), 0u);
  // Null brings back a growth that suffices, for this stream and for later tests. The same stream
  // then takes the write, so the failure left it usable.
  NiMemoryStream::SetGrowFunction(nullptr);
  EXPECT_EQ(stream.WriteArray(data.data(), 2000), 2000u);
}

}  // namespace
