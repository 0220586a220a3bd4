// Cutting frames out of received bytes, read by read, without sockets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "net/core/CRecvChain.h"
#include "net/core/ExtractPacket.h"
#include "net/core/tagCorePacketHeader.h"
#include "net/core/tagCorePacketHeader_NoHeader.h"
#include "net/core/tagCorePacketHeader_QUORVAT.h"
#include "net/core/tagCorePacketHeader_ServerToServer.h"
#include "net/core/tagCorePacketHeader_ZQ.h"
#include "net/core/tagCorePacketHeader_ZV.h"
#include "testing/Fixture.h"

namespace Tesk {
namespace {

using vtest::Bytes;

constexpr uint32_t kLimit = 1024;

// One read: the bytes land in the chain's read block, as a completed read
// leaves them.
void Read(CRecvChain& chain, const Bytes& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ACE_Message_Block* block = chain.ReadBlock();
    ASSERT_NE(block, nullptr);
    const size_t n = std::min(block->space(), bytes.size() - done);
    std::memcpy(block->wr_ptr(), bytes.data() + done, n);
    block->wr_ptr(n);
    done += n;
  }
}

Bytes ConcatParts(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

Bytes ZQFrameOf(const Bytes& body) {
  Bytes frame;
  vtest::PutU16(frame, static_cast<uint16_t>(body.size()));
  frame.insert(frame.end(), body.begin(), body.end());
  return frame;
}

Bytes DataOf(const Kt::Stream& packet) { return Bytes(packet.Data().begin(), packet.Data().end()); }

TEST(FramingTest, ManyFramesInOneRead) {
  CRecvChain chain;
  Read(chain, ConcatParts({ZQFrameOf({1, 2, 3}), ZQFrameOf({}), ZQFrameOf({4}), ZQFrameOf(Bytes(600, 7))}));
  Kt::Stream packet;
  tagCorePacketHeader_ZQ header;
  const Bytes expected[] = {{1, 2, 3}, {}, {4}, Bytes(600, 7)};
  for (const Bytes& body : expected) {
    ASSERT_EQ(ExtractPacket(chain, packet, header, kLimit), eExtract::Packet);
    EXPECT_EQ(DataOf(packet), body);
    EXPECT_EQ(header.GetBodySize(), body.size());
  }
  EXPECT_EQ(ExtractPacket(chain, packet, header, kLimit), eExtract::NeedMore);
  EXPECT_EQ(chain.Head(), nullptr);  // every consumed block has gone
}

TEST(FramingTest, AFrameSplitOverManyReads) {
  const Bytes frame = ZQFrameOf(Bytes(3000, 0x5A));
  CRecvChain chain;
  Kt::Stream packet;
  tagCorePacketHeader_ZQ header;
  for (size_t at = 0; at < frame.size(); at += 97) {
    EXPECT_EQ(ExtractPacket(chain, packet, header, kLimit), eExtract::NeedMore) << at;
    Read(chain, Bytes(frame.begin() + at, frame.begin() + std::min(frame.size(), at + 97)));
  }
  // The chain grew by 8192-byte blocks behind the 512-byte first one.
  ASSERT_NE(chain.Head(), nullptr);
  EXPECT_EQ(chain.Head()->size(), CRecvChain::kFirstBlockSize);
  ASSERT_NE(chain.Head()->cont(), nullptr);
  EXPECT_EQ(chain.Head()->cont()->size(), CRecvChain::kNextBlockSize);
  ASSERT_EQ(ExtractPacket(chain, packet, header, kLimit), eExtract::Packet);
  EXPECT_EQ(DataOf(packet), Bytes(3000, 0x5A));
  EXPECT_EQ(chain.BufferedBytes(), 0u);
}

TEST(FramingTest, IncompleteHeaderConsumesNothing) {
  CRecvChain chain;
  Read(chain, {1, 2, 3, 4, 5});
  Kt::Stream packet;
  tagCorePacketHeader header;
  EXPECT_EQ(ExtractPacket(chain, packet, header, kLimit), eExtract::NeedMore);
  EXPECT_EQ(chain.BufferedBytes(), 5u);
}

TEST(FramingTest, TheEncipheredHeaderGivesTheFrameLength) {
  const Bytes header = vtest::Fixture("net/tests/data/core_header.hex");  // body length 200
  CRecvChain chain;
  Read(chain, ConcatParts({header, Bytes(199, 1)}));
  Kt::Stream packet;
  tagCorePacketHeader read;
  EXPECT_EQ(ExtractPacket(chain, packet, read, kLimit), eExtract::NeedMore);
  Read(chain, {2, 0xEE});
  ASSERT_EQ(ExtractPacket(chain, packet, read, kLimit), eExtract::Packet);
  EXPECT_EQ(packet.Size(), 200u);
  EXPECT_EQ(packet.Data().back(), 2);
  EXPECT_EQ(chain.BufferedBytes(), 1u);
}

TEST(FramingTest, LengthsAboveTheLimitEndTheConnection) {
  struct Case {
    uint32_t length;
    eExtract result;
  };
  const Case cases[] = {
      {kLimit, eExtract::NeedMore},
      {kLimit + 1, eExtract::BadFrame},
      {0xFFFFFFFF, eExtract::BadFrame},
      {0xFFFFFFFC, eExtract::BadFrame},
  };
  for (const Case& c : cases) {
    CRecvChain chain;
    Bytes frame;
    vtest::PutU32(frame, c.length);
    frame.resize(frame.size() + 16, 0);
    Read(chain, frame);
    Kt::Stream packet;
    tagCorePacketHeader_ServerToServer header;
    EXPECT_EQ(ExtractPacket(chain, packet, header, kLimit), c.result) << c.length;
  }
}

TEST(FramingTest, ZVTotalsBelowTwoAreNoLength) {
  struct Case {
    uint16_t total;
    eExtract result;
  };
  const Case cases[] = {{0, eExtract::BadFrame},
                        {1, eExtract::BadFrame},
                        {0x8000, eExtract::BadFrame},
                        {0xFFFF, eExtract::BadFrame},
                        {2, eExtract::Packet},
                        {5, eExtract::Packet}};
  for (const Case& c : cases) {
    CRecvChain chain;
    Bytes frame;
    vtest::PutU16(frame, c.total);
    frame.resize(frame.size() + 3, 9);
    Read(chain, frame);
    Kt::Stream packet;
    tagCorePacketHeader_ZV header;
    EXPECT_EQ(ExtractPacket(chain, packet, header, kLimit), c.result) << c.total;
    if (c.result == eExtract::Packet) {
      EXPECT_EQ(packet.Size(), c.total - 2u);
    }
  }
}

TEST(FramingTest, QuorvatDeliversThePacketAsItWasSent) {
  CRecvChain chain;
  const Bytes frame{0x41, 0x42, 0x43, 0x44, 0x30, 0x30, 0x30, 0x36, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36};
  Read(chain, Bytes(frame.begin(), frame.begin() + 11));
  Kt::Stream packet;
  tagCorePacketHeader_QUORVAT header;
  EXPECT_EQ(ExtractPacket(chain, packet, header, kLimit), eExtract::NeedMore);
  Read(chain, Bytes(frame.begin() + 11, frame.end()));
  ASSERT_EQ(ExtractPacket(chain, packet, header, kLimit), eExtract::Packet);
  EXPECT_EQ(DataOf(packet), (Bytes{0x41, 0x42, 0x43, 0x44, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36}));
  EXPECT_EQ(packet.RdPos(), 0u);
  EXPECT_EQ(packet.WrPos(), 10u);

  CRecvChain bare;
  Read(bare, {0x41, 0x42, 0x43, 0x44, 0x30, 0x30, 0x30, 0x30});
  ASSERT_EQ(ExtractPacket(bare, packet, header, kLimit), eExtract::Packet);
  EXPECT_EQ(DataOf(packet), (Bytes{0x41, 0x42, 0x43, 0x44}));
  EXPECT_EQ(packet.WrPos(), 4u);

  // "00:6": the digits stop at the colon, the length is 0; the byte behind
  // the header waits for the next frame.
  CRecvChain stopped;
  Read(stopped, {0x41, 0x42, 0x43, 0x44, 0x30, 0x30, 0x3A, 0x36, 0x31});
  ASSERT_EQ(ExtractPacket(stopped, packet, header, kLimit), eExtract::Packet);
  EXPECT_EQ(DataOf(packet), (Bytes{0x41, 0x42, 0x43, 0x44}));
  EXPECT_EQ(ExtractPacket(stopped, packet, header, kLimit), eExtract::NeedMore);
}

TEST(FramingTest, NoHeaderTakesWhatOneReadBrought) {
  CRecvChain chain;
  Kt::Stream packet;
  tagCorePacketHeader_NoHeader header;
  EXPECT_EQ(ExtractPacket(chain, packet, header, kLimit), eExtract::NeedMore);
  Read(chain, Bytes(700, 3));
  ASSERT_EQ(ExtractPacket(chain, packet, header, kLimit), eExtract::Packet);
  EXPECT_EQ(packet.Size(), 700u);
  EXPECT_EQ(ExtractPacket(chain, packet, header, kLimit), eExtract::NeedMore);
}

}  // namespace
}  // namespace Tesk
