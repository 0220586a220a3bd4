// A peer that sends whatever bytes it likes: the session either delivers
// sound packets or closes with the read side's cause; the process goes on.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "base/cipher/BlockChecksum.h"
#include "net/core/CloseCause.h"
#include "net/core/SessionTypes.h"
#include "net/core/tagCorePacketHeader.h"
#include "net/tests/NetTestSupport.h"
#include "testing/Fixture.h"

namespace nettest {
namespace {

using namespace std::chrono_literals;

struct Hostile {
  explicit Hostile(uint32_t sessionType, uint32_t recvBodyLimit = tagInitCoreDesc::kDefaultRecvBodyLimit) {
    EXPECT_TRUE(server.Accept(sessionType, recvBodyLimit));
    EXPECT_TRUE(raw.Connect(server.ListenAddr()));
    EXPECT_TRUE(server.WaitFor([](const PeerState& s) { return s.Connects.size() == 1; }));
  }

  int ClosedWith() {
    if (!server.WaitFor([](const PeerState& s) { return !s.Disconnects.empty(); })) return -1;
    return server.State().Disconnects.at(0).CloseCause;
  }

  std::vector<Bytes> Delivered() {
    std::vector<Bytes> packets;
    for (const PacketEvent& event : server.State().Packets) packets.push_back(event.Data);
    return packets;
  }

  bool WaitForPackets(size_t count) {
    return server.WaitFor([count](const PeerState& s) { return s.Packets.size() >= count; });
  }

  Peer server;
  RawSocket raw;
};

Bytes S2SFrame(const Bytes& body) {
  Bytes frame;
  vtest::PutU32(frame, static_cast<uint32_t>(body.size()));
  frame.insert(frame.end(), body.begin(), body.end());
  return frame;
}

// A sound first frame of the enciphered kind: plain body, pad, flag 0.
Bytes FirstEncipheredFrame(const Bytes& packet) {
  Bytes body = packet;
  body.insert(body.end(), {0xA1, 0xA2, 0xA3, 0xA4, 0xA5});
  body.push_back(0);
  tagCorePacketHeader header;
  header.SetPadOffset(2);
  header.SetPadSize(5);
  header.SetBodySize(static_cast<uint32_t>(body.size()));
  const uint32_t crc = Tesk::BlockChecksum(body.data(), body.size());
  header.SetEncCrc(crc);
  header.SetOrgCrcByte(Tesk::FoldChecksum8(crc));
  Bytes frame(8);
  std::memcpy(frame.data(), &header, 8);
  frame.insert(frame.end(), body.begin(), body.end());
  return frame;
}

TEST(HostilePeerTest, ManyFramesInOneWriteAndEmptyOnesBetween) {
  Hostile peer(Tesk::SESSION_TYPE_ZQ);
  Bytes burst;
  std::vector<Bytes> expected;
  for (uint8_t i = 0; i < 50; ++i) {
    const Bytes body(i % 7 + 1, i);
    const Bytes frame = ZQFrame(body);
    burst.insert(burst.end(), frame.begin(), frame.end());
    burst.insert(burst.end(), {0, 0});  // a zero-length frame, dropped
    expected.push_back(body);
  }
  ASSERT_TRUE(peer.raw.Send(burst));
  ASSERT_TRUE(peer.WaitForPackets(expected.size()));
  std::this_thread::sleep_for(20ms);
  EXPECT_EQ(peer.Delivered(), expected);
  EXPECT_TRUE(peer.server.State().Disconnects.empty());
}

TEST(HostilePeerTest, FramesSplitOverManyReads) {
  Hostile peer(Tesk::SESSION_TYPE_SERVER_TO_SERVER);
  Bytes stream;
  std::vector<Bytes> expected;
  for (uint8_t i = 0; i < 5; ++i) {
    const Bytes body(700 + i, i);
    const Bytes frame = S2SFrame(body);
    stream.insert(stream.end(), frame.begin(), frame.end());
    expected.push_back(body);
  }
  for (size_t at = 0; at < stream.size(); at += 301) {
    ASSERT_TRUE(peer.raw.Send(Bytes(stream.begin() + at, stream.begin() + std::min(stream.size(), at + 301))));
    std::this_thread::sleep_for(1ms);
  }
  ASSERT_TRUE(peer.WaitForPackets(expected.size()));
  EXPECT_EQ(peer.Delivered(), expected);
}

TEST(HostilePeerTest, DisconnectInTheMiddleOfAFrame) {
  Hostile peer(Tesk::SESSION_TYPE_ZQ);
  const Bytes frame = ZQFrame(Bytes(100, 1));
  ASSERT_TRUE(peer.raw.Send(Bytes(frame.begin(), frame.begin() + 50)));
  std::this_thread::sleep_for(5ms);
  peer.raw.Close();
  EXPECT_EQ(peer.ClosedWith(), Tesk::CLOSE_READ_ENDED);
  EXPECT_TRUE(peer.Delivered().empty());
}

TEST(HostilePeerTest, HalfAHeaderThenNothing) {
  Hostile peer(Tesk::SESSION_TYPE_ENCIPHERED);
  ASSERT_TRUE(peer.raw.Send({1, 2, 3}));
  std::this_thread::sleep_for(20ms);
  EXPECT_TRUE(peer.server.State().Disconnects.empty());
  peer.raw.Close();
  EXPECT_EQ(peer.ClosedWith(), Tesk::CLOSE_READ_ENDED);
}

struct LengthCase {
  const char* what;
  uint32_t type;
  Bytes bytes;
};

TEST(HostilePeerTest, LengthsThatAreNoLengthsEndTheSession) {
  const uint32_t limit = 4096;
  Bytes overLimit;
  vtest::PutU32(overLimit, limit + 1);
  Bytes huge;
  vtest::PutU32(huge, 0xFFFFFFF0);
  Bytes fileServerHuge = huge;
  fileServerHuge.resize(9, 0);
  const LengthCase cases[] = {
      {"server to server, one above the limit", Tesk::SESSION_TYPE_SERVER_TO_SERVER, overLimit},
      {"server to server, almost 4 GiB", Tesk::SESSION_TYPE_SERVER_TO_SERVER, huge},
      {"file server, almost 4 GiB", Tesk::SESSION_TYPE_FILE_SERVER, fileServerHuge},
      {"ZV total 0", Tesk::SESSION_TYPE_ZV, {0x00, 0x00}},
      {"ZV total 1", Tesk::SESSION_TYPE_ZV, {0x01, 0x00}},
      {"ZV total 40000", Tesk::SESSION_TYPE_ZV, {0x40, 0x9C}},
  };
  for (const LengthCase& c : cases) {
    Hostile peer(c.type, limit);
    ASSERT_TRUE(peer.raw.Send(c.bytes)) << c.what;
    // The header alone ends it: no body needs to follow.
    EXPECT_EQ(peer.ClosedWith(), Tesk::CLOSE_READ_ENDED) << c.what;
    EXPECT_TRUE(peer.raw.WaitClosed()) << c.what;
  }
}

// The QUORVAT length's digits are read as far as they go: "12ab" frames 12
// bytes, "ab12" none (the packet is the header's 4 bytes); the session goes on.
TEST(HostilePeerTest, QuorvatLengthsStopAtTheFirstLetter) {
  Hostile peer(Tesk::SESSION_TYPE_QUORVAT);
  Bytes frames = {'A', 'B', 'C', 'D', '1', '2', 'a', 'b'};
  for (uint8_t i = 0; i < 12; ++i) frames.push_back(i);
  frames.insert(frames.end(), {'W', 'X', 'Y', 'Z', 'a', 'b', '1', '2'});
  frames.insert(frames.end(), {'E', 'F', 'G', 'H', '0', '0', '0', '1', '!'});
  ASSERT_TRUE(peer.raw.Send(frames));
  ASSERT_TRUE(peer.WaitForPackets(3));
  const std::vector<Bytes> expected = {
      {'A', 'B', 'C', 'D', 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {'W', 'X', 'Y', 'Z'}, {'E', 'F', 'G', 'H', '!'}};
  EXPECT_EQ(peer.Delivered(), expected);
  EXPECT_TRUE(peer.server.State().Disconnects.empty());
}

TEST(HostilePeerTest, AFileServerBodyAnnouncingTooMuch) {
  Hostile peer(Tesk::SESSION_TYPE_FILE_SERVER, 1000);
  Bytes frames;
  // The bare first body, then a "compressed" one announcing 1 GiB.
  frames.insert(frames.end(), {2, 0, 0, 0, 0, 0, 0, 0, 0, 'h', 'i'});
  Bytes body;
  vtest::PutU32(body, 0x40000000);
  vtest::PutU32(body, 3);
  body.insert(body.end(), {0x11, 0x00, 0x00, 1});
  vtest::PutU32(frames, static_cast<uint32_t>(body.size()));
  frames.insert(frames.end(), {0, 0, 0, 0, 0});
  frames.insert(frames.end(), body.begin(), body.end());
  ASSERT_TRUE(peer.raw.Send(frames));
  EXPECT_EQ(peer.ClosedWith(), Tesk::CLOSE_READ_ENDED);
  EXPECT_EQ(peer.Delivered(), std::vector<Bytes>{Bytes({'h', 'i'})});
}

TEST(HostilePeerTest, EncipheredGarbage) {
  // A sound first frame is delivered; a second one that was not enciphered
  // with the session's keys fails its check.
  Hostile peer(Tesk::SESSION_TYPE_ENCIPHERED);
  const Bytes frame = FirstEncipheredFrame({0x07, 0x00, 'o', 'k'});
  ASSERT_TRUE(peer.raw.Send(frame));
  ASSERT_TRUE(peer.WaitForPackets(1));
  EXPECT_EQ(peer.Delivered().at(0), (Bytes{0x07, 0x00, 'o', 'k'}));
  ASSERT_TRUE(peer.raw.Send(frame));
  EXPECT_EQ(peer.ClosedWith(), Tesk::CLOSE_READ_ENDED);
  EXPECT_EQ(peer.Delivered().size(), 1u);
  EXPECT_TRUE(LogContains("Recv Error - Dec - Size="));

  // Random header bytes with a small body length.
  Hostile random(Tesk::SESSION_TYPE_ENCIPHERED);
  tagCorePacketHeader header;
  header.Value = 0x0123456789ABCDEFull;
  header.SetBodySize(40);
  Bytes garbage(8);
  std::memcpy(garbage.data(), &header, 8);
  garbage.resize(48, 0x5C);
  ASSERT_TRUE(random.raw.Send(garbage));
  EXPECT_EQ(random.ClosedWith(), Tesk::CLOSE_READ_ENDED);
  EXPECT_TRUE(random.Delivered().empty());
}

TEST(HostilePeerTest, OneListenerServesManyPeers) {
  Peer server;
  ASSERT_TRUE(server.Accept(Tesk::SESSION_TYPE_ZQ));
  for (size_t i = 1; i <= 12; ++i) {
    RawSocket raw;
    ASSERT_TRUE(raw.Connect(server.ListenAddr()));
    ASSERT_TRUE(raw.Send({1, 0, static_cast<uint8_t>(i)}));
    ASSERT_TRUE(server.WaitFor([i](const PeerState& s) { return s.Packets.size() == i; })) << i;
  }
  ASSERT_TRUE(server.WaitFor([](const PeerState& s) { return s.Disconnects.size() == 12; }));
}

TEST(HostilePeerTest, ASilentPeerIsTerminatedFromOutside) {
  Hostile peer(Tesk::SESSION_TYPE_NO_HEADER);
  const Tesk::SESSION_KEY key = peer.server.State().Connects.at(0).Key;
  ASSERT_TRUE(peer.raw.Send({'x', 'y'}));
  ASSERT_TRUE(peer.WaitForPackets(1));
  EXPECT_EQ(peer.Delivered().at(0), (Bytes{'x', 'y'}));
  EXPECT_TRUE(Center().Terminate(key));
  EXPECT_TRUE(peer.raw.WaitClosed());
  EXPECT_EQ(peer.ClosedWith(), Tesk::CLOSE_READ_ENDED);
}

}  // namespace
}  // namespace nettest
