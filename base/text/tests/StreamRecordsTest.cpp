#include "base/text/StreamRecords.h"

#include <gtest/gtest.h>

#include "testing/Fixture.h"

namespace {

Kt::Stream StreamOfBytes(const vtest::Bytes& bytes) {
  Kt::Stream stream;
  stream.Push(bytes.data(), bytes.size());
  return stream;
}

struct CountedRecord {
  static constexpr uint32_t kMinWireSize = 6;
  void ReadFromPacket(Kt::Stream& stream) {
    stream.Pop(first);
    stream.Pop(second);
  }
  uint16_t first = 0;
  uint32_t second = 0;
};

TEST(StreamRecords, SmallestWireSizes) {
  EXPECT_EQ(Kt::SerializedSize<std::wstring>(), 4u);
  EXPECT_EQ(Kt::SerializedSize<uint64_t>(), 8u);
  EXPECT_EQ(Kt::SerializedSize<CountedRecord>(), 6u);
}

TEST(StreamRecords, CountsAboveTheMaximumOrTheBytesLeftReadNothing) {
  struct Case {
    const char* hex;
    uint32_t maximum;
    bool read;
    size_t records;
  };
  const Case cases[] = {
      {"00 00 00 00", 10, true, 0},
      {"02 00 00 00 01 00 05 00 00 00 02 00 06 00 00 00", 10, true, 2},
      {"02 00 00 00 01 00 05 00 00 00 02 00 06 00 00", 10, false, 0},
      {"02 00 00 00 01 00 05 00 00 00 02 00 06 00 00 00", 1, false, 0},
  };
  for (const Case& c : cases) {
    Kt::Stream stream = StreamOfBytes(vtest::HexBytes(c.hex));
    std::vector<CountedRecord> records{CountedRecord()};
    EXPECT_EQ(Kt::PopRecords(stream, records, c.maximum), c.read) << c.hex;
    EXPECT_EQ(records.size(), c.records) << c.hex;
    if (c.read) EXPECT_EQ(stream.RemainSize(), 0u) << c.hex;
  }
}

TEST(StreamRecords, TextPairsTakeEightBytesAPairAtLeast) {
  vtest::Bytes bytes;
  vtest::PutU32(bytes, 2);
  vtest::PutU32(bytes, 1);
  vtest::PutUtf16(bytes, u"k");
  vtest::PutU32(bytes, 0);
  vtest::PutU32(bytes, 0);
  vtest::PutU32(bytes, 1);
  vtest::PutUtf16(bytes, u"v");
  Kt::Stream two = StreamOfBytes(bytes);
  Kt::TextPairs pairs;
  ASSERT_TRUE(Kt::PopTextPairs(two, pairs));
  EXPECT_EQ(pairs, (Kt::TextPairs{{L"k", L""}, {L"", L"v"}}));

  Kt::Stream tooMany = StreamOfBytes(vtest::HexBytes("03 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"));
  EXPECT_FALSE(Kt::PopTextPairs(tooMany, pairs));
  EXPECT_TRUE(pairs.empty());

  // One pair whose value lost its count: a cut pair, not an empty value.
  Kt::Stream cut = StreamOfBytes(vtest::HexBytes("01 00 00 00 01 00 00 00 6B 00 00 00"));
  EXPECT_FALSE(Kt::PopTextPairs(cut, pairs));
  EXPECT_TRUE(pairs.empty());
}

TEST(StreamRecords, AWholeTextNeedsItsCountAndEveryCharacter) {
  struct Case {
    const char* hex;
    bool read;
    const wchar_t* text;
  };
  const Case cases[] = {
      {"", false, L""},
      {"02 00", false, L""},
      {"02 00 00 00 41 00", false, L""},
      {"00 00 00 00", true, L""},
      {"02 00 00 00 41 00 42 00", true, L"AB"},
  };
  for (const Case& c : cases) {
    Kt::Stream stream = StreamOfBytes(vtest::HexBytes(c.hex));
    std::wstring text = L"old";
    EXPECT_EQ(Kt::PopWholeText(stream, text), c.read) << c.hex;
    EXPECT_EQ(text, c.text) << c.hex;
  }
}

}  // namespace
