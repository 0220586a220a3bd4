// An acceptor and a connector on the one core centre, talking over
// 127.0.0.1 with the port the acceptor was given.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "net/core/SessionTypes.h"
#include "net/tests/LogSink.h"
#include "net/tests/NetTestSupport.h"

namespace nettest {
namespace {

using Tesk::SESSION_KEY;
using namespace std::chrono_literals;

// Packets of several sizes: small ones travel plain, large ones compressed.
std::vector<Bytes> Payloads(uint32_t first) {
  std::vector<Bytes> payloads;
  const size_t sizes[] = {1, 60, 126, 127, 500, 4000, 20000, 100000};
  uint32_t marker = first;
  for (size_t size : sizes) payloads.push_back(Compressible(size, marker++));
  return payloads;
}

// A connector connected to an acceptor of the same kind; the key is the
// client's session.
bool Pair(uint32_t sessionType, Peer& server, Peer& client, SESSION_KEY& key) {
  return server.Accept(sessionType) && client.Connector(sessionType) && client.Connect(server.ListenAddr(), key) &&
         client.WaitFor([](const PeerState& s) { return s.Connects.size() == 1; });
}

// Waits until the session's last write has completed and its write side
// has gone idle (nothing pending, nothing queued).
bool LoopbackWritesDone(const SESSION_KEY& key) {
  for (int i = 0; i < 2000; ++i) {
    Tesk::tagSessionInfo info;
    if (Center().GetSessionInfo(key, info) == 0 && info.ui64LastWriteBytes != 0 && info.ui64PendingWriteBytes == 0 &&
        info.uiQueueCount == 0) {
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return false;
}

Bytes Body(const Kt::Stream& packet) { return Bytes(packet.Data().begin(), packet.Data().end()); }

TEST(LoopbackTest, EncipheredPacketsBothWaysAfterTheKeyExchange) {
  Peer server;
  server.SendKeyOnConnect = true;
  ASSERT_TRUE(server.Accept(Tesk::SESSION_TYPE_ENCIPHERED));
  Peer client;
  client.ImportKey = true;
  ASSERT_TRUE(client.Connector(Tesk::SESSION_TYPE_ENCIPHERED));

  SESSION_KEY clientKey;
  ASSERT_TRUE(client.Connect(server.ListenAddr(), clientKey));
  ASSERT_TRUE(client.WaitFor([](const PeerState& s) { return s.KeysImported == 1; }));
  ASSERT_TRUE(server.WaitFor([](const PeerState& s) { return s.Connects.size() == 1; }));
  const ConnectEvent clientSide = client.State().Connects.at(0);
  EXPECT_TRUE(clientSide.Ready);
  EXPECT_EQ(clientSide.Key, clientKey);
  const SESSION_KEY serverKey = server.State().Connects.at(0).Key;
  EXPECT_EQ(serverKey.WorkerGuid, server.WorkerGuid());
  EXPECT_TRUE(Center().IsRegisteredAddr(Tesk::tagAddress("127.0.0.1", 0)));

  LogSink sink;
  Center().DisplayState(sink, 3);
  std::vector<std::wstring> lines;
  for (const LogLine& line : sink.Lines()) lines.push_back(std::to_wstring(line.Level) + L" " + line.Text);
  auto has = [&lines](const std::wstring& text) { return std::find(lines.begin(), lines.end(), text) != lines.end(); };
  EXPECT_TRUE(has(L"1 ===== Acceptor State Display ====="));
  EXPECT_TRUE(has(L"2 Bind Addr: [127.0.0.1:0] Nat Addr: [0.0.0.0:0"));
  EXPECT_TRUE(has(L"1 ===== Connector State Display ====="));
  EXPECT_TRUE(has(L"2 Session Count [1]"));

  // Client to server: the first body travels plain, the rest enciphered.
  std::vector<Kt::Stream> sent;
  for (const Bytes& payload : Payloads(1000)) sent.push_back(MakePacket(7, payload));
  for (const Kt::Stream& packet : sent) ASSERT_TRUE(Center().Send(clientKey, packet));
  ASSERT_TRUE(server.WaitFor([&](const PeerState& s) { return s.Packets.size() >= sent.size(); }));
  // Server to client, interleaved with more client packets.
  std::vector<Kt::Stream> answers;
  for (const Bytes& payload : Payloads(2000)) answers.push_back(MakePacket(8, payload));
  for (size_t i = 0; i < answers.size(); ++i) {
    ASSERT_TRUE(Center().Send(serverKey, answers[i]));
    sent.push_back(MakePacket(9, Compressible(300 + i, 3000 + static_cast<uint32_t>(i))));
    ASSERT_TRUE(Center().Send(clientKey, sent.back()));
  }
  ASSERT_TRUE(server.WaitFor([&](const PeerState& s) { return s.Packets.size() >= sent.size(); }));
  ASSERT_TRUE(client.WaitFor([&](const PeerState& s) { return s.Packets.size() >= answers.size(); }));

  const std::vector<PacketEvent> atServer = server.State().Packets;
  ASSERT_EQ(atServer.size(), sent.size());
  for (size_t i = 0; i < sent.size(); ++i) {
    EXPECT_EQ(atServer[i].Data, Body(sent[i])) << i;
    EXPECT_EQ(atServer[i].Key, serverKey);
  }
  const std::vector<PacketEvent> atClient = client.State().Packets;
  ASSERT_EQ(atClient.size(), answers.size());
  for (size_t i = 0; i < answers.size(); ++i) EXPECT_EQ(atClient[i].Data, Body(answers[i])) << i;

  Tesk::tagSessionInfo info;
  ASSERT_EQ(Center().GetSessionInfo(clientKey, info), 0);
  EXPECT_EQ(info.ui64SendCount, sent.size());

  // Terminating one side closes both; the read side ends the idle client.
  ASSERT_TRUE(LoopbackWritesDone(clientKey));
  EXPECT_TRUE(Center().Terminate(clientKey));
  EXPECT_FALSE(Center().Terminate(clientKey));
  ASSERT_TRUE(client.WaitFor([](const PeerState& s) { return s.Disconnects.size() == 1; }));
  ASSERT_TRUE(server.WaitFor([](const PeerState& s) { return s.Disconnects.size() == 1; }));
  EXPECT_EQ(client.State().Disconnects.at(0).CloseCause, 17);
  EXPECT_FALSE(Center().Send(clientKey, sent[0]));
}

// Frames queued while the previous write completes go out without waiting
// for a later send: every burst arrives although nothing follows it.
TEST(LoopbackTest, BurstsArriveWithoutAFollowingSend) {
  Peer server;
  Peer client;
  SESSION_KEY key;
  ASSERT_TRUE(Pair(Tesk::SESSION_TYPE_SERVER_TO_SERVER, server, client, key));
  size_t sent = 0;
  for (uint32_t burst = 0; burst < 200; ++burst) {
    for (uint32_t i = 0; i <= burst % 4; ++i) {
      ASSERT_TRUE(Center().Send(key, MakePacket(1, Compressible(20, static_cast<uint32_t>(sent)))));
      ++sent;
    }
    ASSERT_TRUE(server.WaitFor([sent](const PeerState& s) { return s.Packets.size() == sent; }, 5000ms))
        << "burst " << burst;
  }
  const std::vector<PacketEvent> packets = server.State().Packets;
  for (size_t i = 0; i < packets.size(); ++i) {
    EXPECT_EQ(packets[i].Data, Body(MakePacket(1, Compressible(20, static_cast<uint32_t>(i))))) << i;
  }
}

// Several threads terminating one session: exactly one succeeds, and the
// session closes once.
TEST(LoopbackTest, ConcurrentTerminationsCloseOnce) {
  Peer server;
  Peer client;
  SESSION_KEY key;
  ASSERT_TRUE(Pair(Tesk::SESSION_TYPE_ZQ, server, client, key));
  std::atomic<int> succeeded{0};
  std::vector<std::thread> threads;
  for (int i = 0; i < 4; ++i) {
    threads.emplace_back([&] {
      Center().Send(key, MakePacket(2, Compressible(5000, 1)));
      if (Center().Terminate(key)) ++succeeded;
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(succeeded, 1);
  ASSERT_TRUE(client.WaitFor([](const PeerState& s) { return s.Disconnects.size() == 1; }));
  ASSERT_TRUE(server.WaitFor([](const PeerState& s) { return s.Disconnects.size() == 1; }));
  std::this_thread::sleep_for(20ms);
  EXPECT_EQ(client.State().Disconnects.size(), 1u);
}

}  // namespace
}  // namespace nettest
