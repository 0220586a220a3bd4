// The enciphered and file-server sessions turning packets into wire bodies
// and back, without sockets.
#include <gtest/gtest.h>

#include <string>

#include "base/files/LzoCompression.h"
#include "base/cipher/BlockChecksum.h"
#include "net/core/QdSession.h"
#include "net/core/QdSession_NoneEncWithZIP.h"
#include "net/tests/NetTestSupport.h"
#include "testing/Fixture.h"

namespace Tesk {
namespace {

using nettest::Bytes;

// A session class with the handler's slots filled in.
template <class S>
class Bare : public S {
 public:
  bool VSend(const Kt::Stream& /*packet*/, bool /*flag*/) override { return false; }
  bool VTerminate() override { return false; }
  Kt::HRESULT GetSessionInfo(tagSessionInfo& /*info*/) override { return Kt::E_FAIL; }
};

using Enciphered = Bare<QdSession<tagCorePacketHeader>>;
using FileServer = Bare<QdSession_NoneEncWithZIP<tagCorePacketHeader_FileServer>>;

Bytes StreamData(const Kt::Stream& stream) { return Bytes(stream.Data().begin(), stream.Data().end()); }

Kt::Stream StreamOf(const Bytes& bytes) {
  Kt::Stream stream;
  stream.Push(bytes.data(), bytes.size());
  return stream;
}

Bytes Incompressible(size_t size) {
  Bytes bytes(size);
  uint32_t x = 12345;
  for (uint8_t& b : bytes) {
    x = x * 1103515245 + 12345;
    b = static_cast<uint8_t>(x >> 16);
  }
  return bytes;
}

// One body from a sender to a receiver; the receiver's result.
Kt::HRESULT Carry(Enciphered& from, Enciphered& to, const Bytes& packet, Bytes& delivered) {
  Kt::Stream body = StreamOf(packet);
  tagCorePacketHeader header;
  if (!from.VImprovePacket(body, header)) return Kt::E_FAIL;
  EXPECT_EQ(header.GetBodySize(), body.Size());
  const Kt::HRESULT result = to.VDecodeRecved(body, header);
  delivered = StreamData(body);
  return result;
}

// Two sessions that have swapped keys as a server and its client do.
struct SessionPair {
  SessionPair() {
    EXPECT_TRUE(server.CreateKeys());
    EXPECT_TRUE(client.CreateKeys());
    std::vector<uint8_t> block;
    EXPECT_EQ(server.GetEncodeKey(block), 0);
    EXPECT_EQ(block.size(), 118u);
    EXPECT_EQ(client.SetEncodeKey(block), 0);
  }
  Enciphered server;
  Enciphered client;
};

TEST(EncipheredSessionTest, PacketsTravelBothWaysAfterTheKeyBlock) {
  SessionPair pair;
  Bytes delivered;
  const Bytes packets[] = {{1}, Bytes(126, 'x'), nettest::Compressible(5000, 7), Incompressible(1000), {}};
  for (int round = 0; round < 3; ++round) {
    for (const Bytes& packet : packets) {
      ASSERT_EQ(Carry(pair.server, pair.client, packet, delivered), 0);
      EXPECT_EQ(delivered, packet);
      ASSERT_EQ(Carry(pair.client, pair.server, packet, delivered), 0);
      EXPECT_EQ(delivered, packet);
    }
  }
}

TEST(EncipheredSessionTest, TheFirstBodyIsPlainAndTheSecondEnciphered) {
  Enciphered sender;
  ASSERT_TRUE(sender.CreateKeys());
  const Bytes packet = Incompressible(1000);
  Kt::Stream first = StreamOf(packet);
  tagCorePacketHeader header;
  ASSERT_TRUE(sender.VImprovePacket(first, header));
  // Application bytes, the pad, flag byte 0; checked with the plain checksum.
  const uint32_t pad = header.GetPadSize();
  EXPECT_GE(pad, 4u);
  EXPECT_LE(pad, 15u);
  ASSERT_EQ(first.Size(), 1000 + pad + 1);
  EXPECT_EQ(Bytes(first.Data().begin(), first.Data().begin() + 1000), packet);
  EXPECT_EQ(first.Data().back(), 0);
  const uint32_t crc = BlockChecksum(first.Data().data(), first.Size());
  EXPECT_EQ(header.GetEncCrc(), crc);
  EXPECT_EQ(header.GetOrgCrcByte(), FoldChecksum8(crc));

  Kt::Stream second = StreamOf(packet);
  tagCorePacketHeader secondHeader;
  ASSERT_TRUE(sender.VImprovePacket(second, secondHeader));
  EXPECT_NE(Bytes(second.Data().begin(), second.Data().begin() + 1000), packet);
}

TEST(EncipheredSessionTest, LargeBodiesTravelCompressed) {
  Enciphered sender;
  ASSERT_TRUE(sender.CreateKeys());
  Kt::Stream body = StreamOf(nettest::Compressible(3000, 1));
  tagCorePacketHeader header;
  ASSERT_TRUE(sender.VImprovePacket(body, header));
  // u32 uncompressed length (packet and pad), u32 compressed length, the
  // compressed bytes, flag byte 1.
  ASSERT_GT(body.Size(), 9u);
  EXPECT_LT(body.Size(), 3000u);
  uint32_t plain = 0;
  uint32_t packed = 0;
  ASSERT_TRUE(body.Pop(plain));
  ASSERT_TRUE(body.Pop(packed));
  EXPECT_EQ(plain, 3000 + header.GetPadSize());
  EXPECT_EQ(body.Size(), 8 + packed + 1);
  EXPECT_EQ(body.Data().back(), 1);
}

TEST(EncipheredSessionTest, TooLargeAPacketIsRefused) {
  Enciphered sender;
  ASSERT_TRUE(sender.CreateKeys());
  Kt::Stream body = StreamOf(Bytes(0x1FFFF, 0));
  tagCorePacketHeader header;
  EXPECT_FALSE(sender.VImprovePacket(body, header));
  EXPECT_EQ(header.Value, 0u);
  EXPECT_TRUE(nettest::LogContains("Tesk::QdSession<struct tagCorePacketHeader>::VImprovePacket]-["));
  EXPECT_TRUE(nettest::LogContains("Send Error -Size- Size=131"));
}

TEST(EncipheredSessionTest, KeyBlocksOfAnotherSizeAreRefused) {
  SessionPair pair;
  for (size_t size : {117u, 119u, 0u}) {
    EXPECT_EQ(pair.client.SetEncodeKey(std::vector<uint8_t>(size, 0)), Kt::E_FAIL) << size;
  }
  // Nothing changed: the pair still understands each other.
  Bytes delivered;
  ASSERT_EQ(Carry(pair.server, pair.client, {1, 2, 3}, delivered), 0);
  ASSERT_EQ(Carry(pair.server, pair.client, {4, 5, 6}, delivered), 0);
  EXPECT_EQ(delivered, (Bytes{4, 5, 6}));
}

// The checks a body decoded with the wrong keys must pass are a byte of the
// plain body's checksum and its flag byte, which garbage meets now and then:
// of three pairs of strangers, at most one may be that unlucky.
TEST(EncipheredSessionTest, WithoutTheKeyBlockTheSecondBodyFails) {
  int failed = 0;
  for (int pair = 0; pair < 3; ++pair) {
    Enciphered server;
    Enciphered client;
    ASSERT_TRUE(server.CreateKeys());
    ASSERT_TRUE(client.CreateKeys());
    Bytes delivered;
    ASSERT_EQ(Carry(server, client, {1, 2, 3}, delivered), 0);
    if (Carry(server, client, {1, 2, 3}, delivered) == Kt::E_FAIL) ++failed;
  }
  EXPECT_GE(failed, 2);
  EXPECT_TRUE(nettest::LogContains("Tesk::QdSession<struct tagCorePacketHeader>::VDecodeRecved]-["));
}

TEST(EncipheredSessionTest, AnEmptyBodyLeavesTheFirstBodyToCome) {
  Enciphered sender;
  Enciphered receiver;
  ASSERT_TRUE(sender.CreateKeys());
  Kt::Stream empty;
  EXPECT_EQ(receiver.VDecodeRecved(empty, tagCorePacketHeader()), 0);
  Bytes delivered;
  ASSERT_EQ(Carry(sender, receiver, {9, 9}, delivered), 0);
  EXPECT_EQ(delivered, (Bytes{9, 9}));
}

// A first (plain) body made by hand, with the header describing it.
Kt::HRESULT DecodeFirst(const Bytes& body, uint32_t pad, uint32_t bodySize) {
  tagCorePacketHeader header;
  header.SetPadOffset(0);
  header.SetPadSize(static_cast<uint8_t>(pad));
  header.SetBodySize(bodySize);
  const uint32_t crc = BlockChecksum(body.data(), body.size());
  header.SetEncCrc(crc);
  header.SetOrgCrcByte(FoldChecksum8(crc));
  Enciphered receiver;
  Kt::Stream stream = StreamOf(body);
  return receiver.VDecodeRecved(stream, header);
}

Bytes CompressedBody(uint32_t plainLength, const Bytes& packed) {
  Bytes body;
  vtest::PutU32(body, plainLength);
  vtest::PutU32(body, static_cast<uint32_t>(packed.size()));
  body.insert(body.end(), packed.begin(), packed.end());
  body.push_back(1);
  return body;
}

TEST(EncipheredSessionTest, BodiesThatDisagreeWithTheirHeaderAreRefused) {
  // A plain body no longer than its pad.
  EXPECT_EQ(DecodeFirst({1, 2, 3, 4, 0}, 5, 5), Kt::E_FAIL);
  EXPECT_TRUE(nettest::LogContains("Recv Error - Dec - Size=4"));
  // A damaged check value.
  {
    tagCorePacketHeader header;
    header.SetPadSize(4);
    header.SetBodySize(9);
    header.SetEncCrc(1);
    Enciphered receiver;
    Kt::Stream stream = StreamOf({1, 2, 3, 4, 5, 6, 7, 8, 0});
    EXPECT_EQ(receiver.VDecodeRecved(stream, header), Kt::E_FAIL);
  }

  std::vector<uint8_t> packed;
  ASSERT_TRUE(Kt::LzoCompress(nettest::Compressible(400, 0), packed));
  // An uncompressed length below the pad length.
  EXPECT_EQ(DecodeFirst(CompressedBody(3, packed), 4, static_cast<uint32_t>(packed.size() + 9)), Kt::E_FAIL);
  EXPECT_TRUE(nettest::LogContains("Recv Error - Incorrect Size - Size="));
  // Lengths of 0 and of 131071 or more.
  EXPECT_EQ(DecodeFirst(CompressedBody(0, packed), 4, 0), Kt::E_FAIL);
  EXPECT_EQ(DecodeFirst(CompressedBody(0x1FFFF, packed), 4, 0), Kt::E_FAIL);
  // More compressed bytes announced than the body holds.
  Bytes cut = CompressedBody(404, packed);
  cut.erase(cut.end() - 3, cut.end() - 1);
  EXPECT_EQ(DecodeFirst(cut, 4, 0), Kt::E_FAIL);
  EXPECT_TRUE(nettest::LogContains("Recv Error - Compress - Size="));
  // Compressed bytes that do not expand to the announced length.
  EXPECT_EQ(DecodeFirst(CompressedBody(500, packed), 4, 0), Kt::E_FAIL);
  // And the sound one: the pad is cut off.
  EXPECT_EQ(DecodeFirst(CompressedBody(400, packed), 4, 0), 0);
}

TEST(FileServerSessionTest, FirstBodiesBareThenFlagged) {
  FileServer sender;
  FileServer receiver;
  const Bytes big = nettest::Compressible(5000, 3);
  // The first body travels bare even when large.
  Kt::Stream body = StreamOf(big);
  tagCorePacketHeader_FileServer header;
  ASSERT_TRUE(sender.VImprovePacket(body, header));
  EXPECT_EQ(StreamData(body), big);
  EXPECT_EQ(header.GetBodySize(), 5000u);
  ASSERT_EQ(receiver.VDecodeRecved(body, header), 0);
  EXPECT_EQ(StreamData(body), big);

  struct Case {
    Bytes packet;
    uint8_t flag;
  };
  const Case cases[] = {
      {nettest::Compressible(151, 4), 1},
      {nettest::Compressible(150, 5), 0},
      {Incompressible(600), 0},
      {{7}, 0},
  };
  for (const Case& c : cases) {
    Kt::Stream next = StreamOf(c.packet);
    ASSERT_TRUE(sender.VImprovePacket(next, header));
    EXPECT_EQ(next.Data().back(), c.flag) << c.packet.size();
    EXPECT_EQ(header.GetBodySize(), next.Size());
    ASSERT_EQ(receiver.VDecodeRecved(next, header), 0);
    EXPECT_EQ(StreamData(next), c.packet);
  }
}

TEST(FileServerSessionTest, CompressedBodiesAreChecked) {
  std::vector<uint8_t> packed;
  ASSERT_TRUE(Kt::LzoCompress(nettest::Compressible(400, 0), packed));
  auto decode = [&](uint32_t plainLength, const Bytes& compressed, uint32_t limit) {
    FileServer receiver;
    receiver.SetRecvBodyLimit(limit);
    Kt::Stream first;
    receiver.VDecodeRecved(first, tagCorePacketHeader_FileServer());  // the bare first body
    Kt::Stream body;
    body.Push(plainLength);
    body.Push(compressed);
    body.Push(uint8_t{1});
    return receiver.VDecodeRecved(body, tagCorePacketHeader_FileServer());
  };
  EXPECT_EQ(decode(400, packed, 1000), 0);
  EXPECT_EQ(decode(401, packed, 1000), Kt::E_FAIL);
  EXPECT_EQ(decode(0, packed, 1000), Kt::E_FAIL);
  EXPECT_EQ(decode(400, {}, 1000), Kt::E_FAIL);
  // An announced length above the limit is refused before anything is made.
  EXPECT_EQ(decode(400, packed, 399), Kt::E_FAIL);
  EXPECT_EQ(decode(0xFFFFFFF0, packed, tagInitCoreDesc::kDefaultRecvBodyLimit), Kt::E_FAIL);
}

}  // namespace
}  // namespace Tesk
