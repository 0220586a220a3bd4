// The frames each session kind puts on the wire and takes from it, seen from
// a plain socket at the other end.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "base/cipher/BlockChecksum.h"
#include "net/core/SessionTypes.h"
#include "net/core/tagCorePacketHeader.h"
#include "net/tests/NetTestSupport.h"
#include "testing/Fixture.h"

namespace nettest {
namespace {

using Tesk::SESSION_KEY;

// An acceptor of one kind and a raw socket connected to it.
struct RawSession {
  explicit RawSession(uint32_t sessionType, uint32_t recvBodyLimit = tagInitCoreDesc::kDefaultRecvBodyLimit) {
    // A constructor cannot use the ASSERT macros, which return from the function, so failures are
    // recorded with EXPECT. The wait matters because the socket may be connected before the server
    // has recorded the session, and the key used by the other methods comes from that record.
    EXPECT_TRUE(server.Accept(sessionType, recvBodyLimit));
    EXPECT_TRUE(raw.Connect(server.ListenAddr()));
    EXPECT_TRUE(server.WaitFor([](const PeerState& s) { return s.Connects.size() == 1; }));
    key = server.State().Connects.at(0).Key;
  }

  bool Send(const Bytes& packet, bool stop = false) {
    Kt::Stream stream;
    stream.Push(packet.data(), packet.size());
    stream.StopSignal(stop);
    return Center().Send(key, stream);
  }

  // Waits until the write of a frame of the size has completed.
  bool Written(size_t bytes) {
    // Polls for at least four seconds. The size alone would not do: nothing may be pending either,
    // so the frame is known to have left completely.
    for (int i = 0; i < 2000; ++i) {
      Tesk::tagSessionInfo info;
      if (Center().GetSessionInfo(key, info) == 0 && info.ui64LastWriteBytes == bytes &&
          info.ui64PendingWriteBytes == 0) {
        return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
  }

  // The close cause of the server's session, once it has closed.
  int ClosedWith() {
    // The value -1 means the session was still open when the wait ended, so a test that accepts
    // every close cause compares against -1.
    if (!server.WaitFor([](const PeerState& s) { return !s.Disconnects.empty(); })) return -1;
    return server.State().Disconnects.at(0).CloseCause;
  }

  Peer server;
  RawSocket raw;
  SESSION_KEY key;
};

Bytes Counting(size_t size) {
  Bytes bytes(size);
  // The bytes run 1, 8, 15 and so on, wrapping from 253 to 4. As 7 is odd, a value comes back only
  // after 256 bytes, so a lost or shifted byte shows in a comparison.
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(i * 7 + 1);
  return bytes;
}

Bytes ConcatTwo(const Bytes& head, const Bytes& tail) {
  Bytes all = head;
  all.insert(all.end(), tail.begin(), tail.end());
  return all;
}

struct FrameCase {
  uint32_t type;
  Bytes header;  // for a 300-byte packet
};

// The length 300 is 0x012C. ZQ sends it low byte first, JAPAN high byte first after a 0x55, and
// the server link as four bytes, low first. ZV counts its own two header bytes too: 302 is 0x012E.
const FrameCase kFrames[] = {
    {Tesk::SESSION_TYPE_ZQ, {0x2C, 0x01}},
    {Tesk::SESSION_TYPE_JAPAN, {0x55, 0x01, 0x2C}},
    {Tesk::SESSION_TYPE_ZV, {0x2E, 0x01}},
    {Tesk::SESSION_TYPE_SERVER_TO_SERVER, {0x2C, 0x01, 0x00, 0x00}},
    // The file server's first body travels bare.
    {Tesk::SESSION_TYPE_FILE_SERVER, {0x2C, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {Tesk::SESSION_TYPE_NO_HEADER, {}},
};

TEST(WireFormatTest, OutgoingFramesOf300Bytes) {
  const Bytes packet = Counting(300);
  for (const FrameCase& c : kFrames) {
    RawSession session(c.type);
    ASSERT_TRUE(session.Send(packet)) << c.type;
    Bytes frame;
    ASSERT_TRUE(session.raw.Receive(c.header.size() + 300, frame)) << c.type;
    EXPECT_EQ(frame, ConcatTwo(c.header, packet)) << c.type;
  }
}

TEST(WireFormatTest, IncomingFramesOf300Bytes) {
  const Bytes packet = Counting(300);
  for (const FrameCase& c : kFrames) {
    // Without a header nothing on the stream marks where a packet ends, so the 300 bytes need not
    // arrive as one packet.
    if (c.type == Tesk::SESSION_TYPE_NO_HEADER) continue;
    RawSession session(c.type);
    ASSERT_TRUE(session.raw.Send(ConcatTwo(c.header, packet))) << c.type;
    ASSERT_TRUE(session.server.WaitFor([](const PeerState& s) { return !s.Packets.empty(); })) << c.type;
    EXPECT_EQ(session.server.State().Packets.at(0).Data, packet) << c.type;
  }
}

TEST(WireFormatTest, QuorvatCarriesTheFirstFourBytesInItsHeader) {
  const Bytes packet{0x41, 0x42, 0x43, 0x44, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36};
  // The packet's first four bytes lead the frame, then four ASCII digits count what follows them:
  // ten bytes less four give "0006". The frame is therefore 14 bytes long, only four more than the
  // packet.
  const Bytes frame{0x41, 0x42, 0x43, 0x44, 0x30, 0x30, 0x30, 0x36, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36};
  RawSession session(Tesk::SESSION_TYPE_QUORVAT);
  ASSERT_TRUE(session.Send(packet));
  Bytes sent;
  ASSERT_TRUE(session.raw.Receive(frame.size(), sent));
  EXPECT_EQ(sent, frame);
  ASSERT_TRUE(session.raw.Send(frame));
  ASSERT_TRUE(session.server.WaitFor([](const PeerState& s) { return !s.Packets.empty(); }));
  EXPECT_EQ(session.server.State().Packets.at(0).Data, packet);
}

TEST(WireFormatTest, TheFileServersSecondBodyCarriesItsFlag) {
  RawSession session(Tesk::SESSION_TYPE_FILE_SERVER);
  ASSERT_TRUE(session.Send({1, 2, 3}));
  ASSERT_TRUE(session.Send({4, 5, 6}));
  Bytes frames;
  // Each frame has a nine-byte header. The second body is one byte longer than its packet because
  // the flag follows the data, and the length field counts it: 4 instead of 3.
  ASSERT_TRUE(session.raw.Receive(9 + 3 + 9 + 4, frames));
  EXPECT_EQ(frames, (Bytes{3, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 4, 5, 6, 0}));
}

TEST(WireFormatTest, TheFirstEncipheredBodyIsReadableWithoutTheCipher) {
  RawSession session(Tesk::SESSION_TYPE_ENCIPHERED);
  const Bytes packet = Counting(100);
  ASSERT_TRUE(session.Send(packet));
  Bytes head;
  // The header is read alone first, since the length of the body is known only from it.
  ASSERT_TRUE(session.raw.Receive(8, head));
  tagCorePacketHeader header;
  std::memcpy(&header, head.data(), 8);
  const uint32_t pad = header.GetPadSize();
  // The body holds the packet, the padding and one closing flag byte: with a pad of 4 that makes
  // 105 bytes.
  ASSERT_EQ(header.GetBodySize(), 100 + pad + 1);
  Bytes body;
  ASSERT_TRUE(session.raw.Receive(header.GetBodySize(), body));
  EXPECT_EQ(Bytes(body.begin(), body.begin() + 100), packet);
  EXPECT_EQ(body.back(), 0);
  // The checksum covers the whole body, padding and flag included. This body travels unenciphered,
  // so the header's one-byte check is folded from the very same sum.
  const uint32_t crc = Tesk::BlockChecksum(body.data(), body.size());
  EXPECT_EQ(header.GetEncCrc(), crc);
  EXPECT_EQ(header.GetOrgCrcByte(), Tesk::FoldChecksum8(crc));
}

TEST(WireFormatTest, PacketsOutsideTheKindsLimitsEndTheSession) {
  struct Case {
    uint32_t type;
    size_t largest;  // sent; one byte more ends the session
    size_t headerBytes;
    Bytes frame;  // a frame of the peer, carrying 'z'
  };
  // The peer's frames follow each kind's own count: one byte of data is 1 for ZQ but 3 for ZV,
  // which includes its header. For ZV the largest packet plus header is 32767, the top of a signed
  // 16-bit number. QUORVAT needs four bytes before its digits, so "0000" is already a complete
  // packet.
  const Case cases[] = {
      {Tesk::SESSION_TYPE_ZQ, 65534, 2, {0x01, 0x00, 'z'}},
      {Tesk::SESSION_TYPE_ZV, 32765, 2, {0x03, 0x00, 'z'}},
      {Tesk::SESSION_TYPE_NO_HEADER, 600000, 0, {'z'}},
      {Tesk::SESSION_TYPE_QUORVAT, 9999, 4, {'z', 'z', 'z', 'z', '0', '0', '0', '0'}},
  };
  for (const Case& c : cases) {
    RawSession session(c.type);
    EXPECT_TRUE(session.Send(Bytes(c.largest, 1))) << c.type;
    Bytes frame;
    ASSERT_TRUE(session.raw.Receive(c.largest + c.headerBytes, frame)) << c.type;
    // The large frame must be fully written first, so that the close provoked below cannot be
    // mixed up with an unfinished write.
    ASSERT_TRUE(session.Written(c.largest + c.headerBytes)) << c.type;
    // A packet delivered: the session reads, its opening is over.
    ASSERT_TRUE(session.raw.Send(c.frame));
    ASSERT_TRUE(session.server.WaitFor([](const PeerState& s) { return !s.Packets.empty(); })) << c.type;
    // QUORVAT is tested from below here: three bytes cannot fill the four that its header takes
    // from the packet. Its upper limit follows after the loop.
    const Bytes oversized(c.type == Tesk::SESSION_TYPE_QUORVAT ? 3 : c.largest + 1, 1);
    EXPECT_FALSE(session.Send(oversized)) << c.type;
    EXPECT_EQ(session.ClosedWith(), 17) << c.type;
    // Four bytes are within the limits of every kind in the table, so this refusal comes from the
    // closed session and not from the size.
    EXPECT_FALSE(session.Send({1, 2, 3, 4})) << c.type;
  }
  RawSession quorvat(Tesk::SESSION_TYPE_QUORVAT);
  EXPECT_FALSE(quorvat.Send(Bytes(10000, 1)));
  // No packet was delivered on this session beforehand, so its opening may not be over. The test
  // asks only that it closes, whatever the cause.
  EXPECT_NE(quorvat.ClosedWith(), -1);
}

TEST(WireFormatTest, AStopPacketIsTheLastOne) {
  RawSession session(Tesk::SESSION_TYPE_ZQ);
  ASSERT_TRUE(session.Send({7, 7}, true));
  Bytes frame;
  // The data is read before the close is awaited: the stop must not cut off the packet that
  // carries it.
  ASSERT_TRUE(session.raw.Receive(4, frame));
  EXPECT_EQ(frame, (Bytes{2, 0, 7, 7}));
  EXPECT_TRUE(session.raw.WaitClosed());
  EXPECT_NE(session.ClosedWith(), -1);
}

}  // namespace
}  // namespace nettest
