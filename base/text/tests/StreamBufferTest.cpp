#include "base/text/StreamBuffer.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/text/Stream.h"

namespace {

using Kt::StreamBuffer;
using Bytes = std::vector<uint8_t>;

TEST(StreamBufferTest, AppendsPastTheCapacityKeepEveryByte) {
  StreamBuffer buffer;
  EXPECT_TRUE(buffer.empty());
  EXPECT_EQ(buffer.begin(), buffer.end());
  Bytes expected;
  for (uint8_t i = 0; i < 200; ++i) {
    const size_t capacity = buffer.capacity();
    *buffer.Append(1) = i;
    expected.push_back(i);
    if (buffer.size() > capacity) EXPECT_GE(buffer.capacity(), 2 * capacity);
  }
  EXPECT_EQ(buffer, expected);
}

TEST(StreamBufferTest, ResizeZeroesOnlyTheNewBytes) {
  StreamBuffer buffer;
  buffer.assign(4, 7);
  buffer.resize(2);
  buffer.resize(5);  // the bytes cut off earlier come back as zero
  EXPECT_EQ(buffer, (Bytes{7, 7, 0, 0, 0}));
  buffer.pop_back();
  EXPECT_EQ(buffer.back(), 0);
  EXPECT_THROW(buffer.at(4), std::out_of_range);
}

TEST(StreamBufferTest, SwapsWithAVectorBothWays) {
  StreamBuffer buffer;
  buffer.assign(3, 1);
  buffer.reserve(64);
  Bytes bytes = {4, 5};
  const uint8_t* held = bytes.data();
  buffer.swap(bytes);
  EXPECT_EQ(buffer, (Bytes{4, 5}));
  EXPECT_EQ(buffer.data(), held);  // taken without a copy
  EXPECT_EQ(bytes, (Bytes{1, 1, 1}));

  StreamBuffer copy = buffer;
  EXPECT_EQ(copy, buffer);
  copy[0] = 9;
  EXPECT_NE(copy, buffer);
  EXPECT_EQ(static_cast<Bytes>(copy), (Bytes{9, 5}));
}

TEST(StreamBufferTest, TravelsInAStreamAsAByteVector) {
  StreamBuffer buffer;
  buffer = Bytes{1, 2, 3};
  Kt::Stream asBuffer;
  asBuffer.Push(buffer);
  Kt::Stream asVector;
  asVector.Push(Bytes{1, 2, 3});
  EXPECT_EQ(asBuffer.Data(), (Bytes{3, 0, 0, 0, 1, 2, 3}));
  EXPECT_EQ(asBuffer.Data(), asVector.Data());

  StreamBuffer read;
  EXPECT_TRUE(asBuffer.Pop(read));
  EXPECT_EQ(read, buffer);
  Kt::Stream cut;
  cut.Push(uint32_t{5});
  cut.Push(uint8_t{1});
  EXPECT_FALSE(cut.Pop(read));  // a count above what remains
  EXPECT_TRUE(read.empty());

  Kt::Stream empty;
  empty.Push(StreamBuffer{});
  EXPECT_EQ(empty.Data(), (Bytes{0, 0, 0, 0}));
  EXPECT_TRUE(empty.Pop(read));
  EXPECT_TRUE(read.empty());
}

}  // namespace
