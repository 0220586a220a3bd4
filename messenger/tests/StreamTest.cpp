#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "messenger/object/CZRSerializable.h"
#include "messenger/stream/CZRSerializableDecoder.h"
#include "messenger/stream/CZRSerializableEncoder.h"
#include "messenger/stream/CZRSimpleStreamDecoder.h"
#include "messenger/stream/CZRStreamBuffer.h"
#include "messenger/stream/ZRCodePage.h"
#include "messenger/tests/WireBuilder.h"
#include "testing/Fixture.h"

namespace {

using vtest::Bytes;

// A record with no fields; its frames carry the tag 0x1234.
class Empty : public CZRSerializable {
 public:
  Empty() : CZRSerializable(0x1234, 1, 1) {}
  bool EncodeFields(CZRSerializableEncoder&, CZRStreamBuffer&) const override { return true; }
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer&) override { return decoder.IsValid(); }
};

Bytes DataOf(const CZRStreamBuffer& buffer) {
  return Bytes(buffer.GetBlock() + 8, buffer.GetBlock() + buffer.GetDataEnd());
}

// A buffer holding the given data bytes, positioned at the first of them.
void Load(CZRStreamBuffer& buffer, const Bytes& data) {
  const Bytes block = WireBuilder().Raw(data).Sealed();
  ASSERT_TRUE(buffer.Attach(block.data(), false, block.size()));
}

struct CountCase {
  uint32_t value;
  Bytes bytes;
};

const CountCase kCounts[] = {
    {0, {0x00}},
    {3, {0x0C}},
    {63, {0xFC}},
    {64, {0x01, 0x01}},
    {300, {0xB1, 0x04}},
    {16383, {0xFD, 0xFF}},
    {16384, {0x02, 0x00, 0x01, 0x00}},
    {20000, {0x82, 0x38, 0x01, 0x00}},
    {0x3FFFFFFF, {0xFE, 0xFF, 0xFF, 0xFF}},
    {0x40000000, {0x03, 0x00, 0x00, 0x00, 0x40}},
};

TEST(StreamTest, TaggedCountsMatchTheirBytesBothWays) {
  for (const CountCase& c : kCounts) {
    SCOPED_TRACE(c.value);
    CZRStreamBuffer out;
    Empty object;
    {
      CZRSerializableEncoder encoder(out, object);
      encoder.WriteCount(c.value);
    }
    const Bytes data = DataOf(out);
    EXPECT_EQ(Bytes(data.begin() + 8, data.end()), c.bytes);

    CZRStreamBuffer in;
    Load(in, c.bytes);
    CZRSimpleStreamDecoder decoder(in);
    EXPECT_EQ(decoder.ReadCount(), c.value);
    EXPECT_EQ(in.GetPosition(), 8 + c.bytes.size());
  }
}

TEST(StreamTest, IncompleteCountConsumesNothing) {
  for (const Bytes& bytes : {Bytes{0x01}, Bytes{0x02, 0x00, 0x01}, Bytes{0x03, 0x00, 0x00, 0x00}}) {
    CZRStreamBuffer in;
    Load(in, bytes);
    CZRSimpleStreamDecoder decoder(in);
    EXPECT_EQ(decoder.ReadCount(), 0u);
    EXPECT_EQ(in.GetPosition(), 8u);
  }
}

TEST(StreamTest, BufferGrowsOnlyPastItsFirstPage) {
  CZRStreamBuffer buffer;
  EXPECT_EQ(buffer.GetCapacity(), 4096u);
  const std::vector<uint8_t> bytes(4084, 0xAB);
  ASSERT_TRUE(buffer.Reserve(bytes.size()));
  buffer.Append(bytes.data(), bytes.size());
  EXPECT_EQ(buffer.GetCapacity(), 4096u);
  ASSERT_TRUE(buffer.Reserve(1));
  EXPECT_EQ(buffer.GetCapacity(), 8192u);
  EXPECT_EQ(buffer.GetBlock()[8 + 4083], 0xAB);
}

TEST(StreamTest, FinishWritesTheFrameLength) {
  CZRStreamBuffer buffer;
  Empty object;
  CZRSerializableEncoder encoder(buffer, object);
  encoder.WriteU16(1);
  EXPECT_EQ(encoder.Finish(), 2u);
  encoder.WriteU8(1);
  EXPECT_EQ(encoder.Finish(), 3u);
  EXPECT_EQ(buffer.GetBlock()[12], 3);
}

TEST(StreamTest, SealOfOneEmptyFrameIsTwentyBytes) {
  CZRStreamBuffer buffer;
  Empty().Encode(buffer);
  const uint8_t* block = buffer.Seal();
  EXPECT_EQ(buffer.GetTotalSize(), 20u);
  EXPECT_EQ(Bytes(block, block + 20), vtest::HexBytes("34 CA 1F 00 08 00 00 00 01 01 34 12 00 00 00 00 9E 11 8A 00"));
}

TEST(StreamTest, FailedReservationIsStickyAndEncodeReportsIt) {
  CZRStreamBuffer buffer;
  EXPECT_FALSE(buffer.Reserve(CZRStreamBuffer::kMaxBlockSize));  // with the head, past 32 bits
  EXPECT_FALSE(buffer.IsValid());
  EXPECT_FALSE(buffer.Reserve(4));
  EXPECT_FALSE(Empty().Encode(buffer));
  buffer.Reset();
  EXPECT_TRUE(Empty().Encode(buffer));
}

TEST(StreamTest, CountsTextsAndBlocksAreNotWrittenWithoutABlock) {
  CZRStreamBuffer buffer;
  const Empty object;
  CZRSerializableEncoder encoder(buffer, object);
  buffer.Reset();
  encoder.WriteCount(5);
  encoder.WriteWideString(u"ab");
  const uint8_t bytes[2] = {1, 2};
  encoder.WriteBytes(bytes, 2);
  EXPECT_FALSE(buffer.IsValid());
  encoder.WriteU8(7);  // a plain value starts a new block
  ASSERT_TRUE(buffer.IsValid());
  EXPECT_EQ(DataOf(buffer), Bytes({7}));
}

TEST(StreamTest, AttachRefusesDamagedBlocksWithoutReadingPastTheArea) {
  const Bytes good = WireBuilder().U32(7).Sealed();
  CZRStreamBuffer buffer;
  EXPECT_TRUE(buffer.Attach(good.data(), true, good.size()));
  EXPECT_EQ(buffer.GetDataLength(), 4u);

  Bytes offByOne = good;
  offByOne.insert(offByOne.end() - 4, 0x00);
  EXPECT_FALSE(buffer.Attach(offByOne.data(), true, offByOne.size()));
  EXPECT_FALSE(buffer.IsValid());

  // The length word points far past the area; the trailer is never looked for there.
  Bytes pastArea = good;
  pastArea[4] = 0xF0;
  pastArea[5] = 0xFF;
  EXPECT_FALSE(buffer.Attach(pastArea.data(), true, pastArea.size()));
  // One byte short of the area the block claims.
  EXPECT_FALSE(buffer.Attach(good.data(), true, good.size() - 1));

  Bytes badHead = good;
  badHead[0] = 0x35;
  EXPECT_FALSE(buffer.Attach(badHead.data(), true, badHead.size()));
}

TEST(StreamTest, OwnedCopyOfAnAttachedBlockOutlivesTheBlock) {
  CZRStreamBuffer buffer;
  {
    const Bytes block = WireBuilder().U32(0xDDCCBBAA).Sealed();
    ASSERT_TRUE(buffer.Attach(block.data(), false, block.size()));
  }
  CZRSimpleStreamDecoder decoder(buffer);
  EXPECT_EQ(decoder.ReadU32(), 0xDDCCBBAAu);
}

TEST(StreamTest, WideStringsAreCountedUnitsWithoutTerminator) {
  CZRStreamBuffer out;
  Empty object;
  {
    CZRSerializableEncoder encoder(out, object);
    encoder.WriteWideString(u"abc");
    encoder.WriteWideString(u"");
    encoder.WriteWideString(nullptr);
    encoder.WriteBytes(nullptr, 5);
    const uint8_t bytes[] = {0xAA, 0xBB, 0xCC};
    encoder.WriteBytes(bytes, 3);
    encoder.WriteU64(0x1122334455667788ull);
  }
  const Bytes data = DataOf(out);
  EXPECT_EQ(Bytes(data.begin() + 8, data.end()),
            vtest::HexBytes("0C 61 00 62 00 63 00  00  00  0C AA BB CC  88 77 66 55 44 33 22 11"));
}

TEST(StreamTest, WideStringKeepsWhatFitsAndSkipsTheRest) {
  CZRStreamBuffer in;
  Load(in, WireBuilder().Str(u"abcdef").Str(u"xy").Get());
  CZRSimpleStreamDecoder decoder(in);
  char16_t text[4] = {u'?', u'?', u'?', u'?'};
  decoder.ReadWideString(text, 4);
  EXPECT_EQ(std::u16string(text), u"abc");
  decoder.ReadWideString(text, 4);
  EXPECT_EQ(std::u16string(text), u"xy");
}

TEST(StreamTest, WideStringWithMissingUnitsKeepsTheOldTextAndMaximumZeroStoresNothing) {
  CZRStreamBuffer in;
  Load(in, WireBuilder().Str(u"ab").Count(5).U16(u'a').Get());
  CZRSimpleStreamDecoder decoder(in);
  char16_t text[8] = u"old";
  decoder.ReadWideString(text, 0);
  EXPECT_EQ(std::u16string(text), u"old");
  EXPECT_EQ(in.GetPosition(), 8u + 5u);
  decoder.ReadWideString(text, 8);
  EXPECT_EQ(std::u16string(text), u"old");
  EXPECT_EQ(in.GetPosition(), 8u + 6u);  // only the count was consumed
  CZRStreamBuffer none;
  Load(none, {});
  CZRSimpleStreamDecoder past(none);
  past.ReadWideString(text, 8);  // no count at all: an empty text
  EXPECT_EQ(std::u16string(text), u"");
}

TEST(StreamTest, WideStringWithoutABlockIsKeptByThePlainDecoderAndEmptiedInAFrame) {
  CZRStreamBuffer in;
  in.Reset();
  char16_t text[8] = u"old";
  CZRSimpleStreamDecoder plain(in);
  plain.ReadWideString(text, 8);
  EXPECT_EQ(std::u16string(text), u"old");
  const Empty object;
  CZRSerializableDecoder framed(in, object);
  framed.ReadWideString(text, 8);
  EXPECT_EQ(std::u16string(text), u"");
}

TEST(StreamTest, ReadBytesCopiesAtMostItsMaximumAndMovesPastTheBlock) {
  CZRStreamBuffer in;
  Load(in, WireBuilder().Block({1, 2, 3, 4, 5}).Block({6, 7}).Block({8}).Block({4}).U8(9).Get());
  CZRSimpleStreamDecoder decoder(in);
  uint8_t bytes[5] = {};
  EXPECT_EQ(decoder.ReadBytes(bytes, 2), 2u);
  EXPECT_EQ(bytes[0], 1);
  EXPECT_EQ(bytes[1], 2);
  EXPECT_EQ(bytes[2], 0);
  EXPECT_EQ(decoder.ReadBytes(bytes, 5), 2u);
  EXPECT_EQ(bytes[0], 6);
  EXPECT_EQ(decoder.ReadBytes(bytes, 0), 0u);  // skipped, nothing stored
  EXPECT_EQ(bytes[0], 6);
  EXPECT_EQ(decoder.ReadBytes(nullptr, 5), 0u);  // no destination: skipped too
  EXPECT_EQ(decoder.ReadU8(), 9);
}

TEST(StreamTest, ShortReadYieldsZeroWithoutMoving) {
  CZRStreamBuffer in;
  Load(in, {0x11, 0x22, 0x33});
  CZRSimpleStreamDecoder decoder(in);
  EXPECT_EQ(decoder.ReadU32(), 0u);
  EXPECT_EQ(in.GetPosition(), 8u);
  EXPECT_EQ(decoder.ReadU8(), 0x11);
  EXPECT_EQ(decoder.ReadU16(), 0x3322);
}

TEST(StreamTest, NarrowTextsTravelAsWideTextInTheMessengerCodePage) {
  SetZRCodePage("CP932");
  CZRStreamBuffer out;
  Empty object;
  {
    CZRSerializableEncoder encoder(out, object);
    encoder.WriteNarrowString("\x82\xA0\x41");  // "あA"
  }
  const Bytes data = DataOf(out);
  EXPECT_EQ(Bytes(data.begin() + 8, data.end()), vtest::HexBytes("08 42 30 41 00"));

  CZRStreamBuffer in;
  Load(in, WireBuilder().Str(u"\u3042\u3044A").Str(u"\u3042A").Get());
  CZRSimpleStreamDecoder decoder(in);
  char narrow[4];
  // Four bytes hold one double-byte character and the terminator.
  EXPECT_EQ(std::string(decoder.ReadNarrowString(narrow, 4)), "\x82\xA0");
  EXPECT_EQ(std::string(decoder.ReadNarrowStringOwned()), "\x82\xA0\x41");
  EXPECT_EQ(decoder.ReadNarrowString(narrow, 0), nullptr);
}

TEST(StreamTest, FrameDecoderRefusesAnotherTagAndSkipsUnknownTrailingFields) {
  CZRStreamBuffer in;
  Load(in, WireBuilder()
               .Frame(0x4321, 1, WireBuilder())
               .Frame(0x1234, 1, WireBuilder().U32(0xEEEEEEEE))
               .U8(0x5A)
               .Get());
  Empty object;
  EXPECT_FALSE(object.Decode(in));
  EXPECT_EQ(in.GetPosition(), 8u);
  in.SetPosition(16);
  EXPECT_TRUE(object.Decode(in));
  CZRSimpleStreamDecoder decoder(in);
  EXPECT_EQ(decoder.ReadU8(), 0x5A);
}

TEST(StreamTest, ReadsStopAtTheFrameEnd) {
  CZRStreamBuffer in;
  // A frame of 2 bytes followed by bytes that belong to the next object.
  Load(in, WireBuilder().Frame(0x1234, 1, WireBuilder().Count(1).U8(0x41)).U32(7).U8(0).Get());
  Empty object;
  CZRSerializableDecoder decoder(in, object);
  ASSERT_TRUE(decoder.IsValid());
  char16_t text[4] = u"old";
  decoder.ReadWideString(text, 4);  // units run past the frame end: kept
  EXPECT_EQ(std::u16string(text), u"old");
  decoder.ReadWideString(text, 4);  // wholly past it: empty
  EXPECT_EQ(std::u16string(text), u"");
  EXPECT_EQ(decoder.ReadU32(), 0u);
  EXPECT_EQ(decoder.ReadWideStringOwned(), std::u16string(u""));
}

}  // namespace
