// The server's limits: a session that stays silent past its handshake or
// idle time is closed, and a connection past the cap is closed at once. The
// road is driven by a clock the test sets; over the loopback address the
// server's own sweep timer carries the closes out.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <memory>

#include "rules/realm/QdRealmManager.h"
#include "testing/Fixture.h"
#include "tools/testserver/tests/RoadTestSupport.h"

namespace roadtest {
namespace {

using testserver::Outgoings;
using testserver::ServerLimits;

// A clock that stands where the test puts it.
struct TestClock {
  std::shared_ptr<std::atomic<uint64_t>> now = std::make_shared<std::atomic<uint64_t>>(0);
  testserver::RoadClock Reader() const {
    return [now = now] { return now->load(); };
  }
};

Tesk::SESSION_KEY FreshKey() {
  Kt::GUID worker, session;
  worker.Generate();
  session.Generate();
  return Tesk::SESSION_KEY(worker, session);
}

bool ClosesOnly(const Outgoings& out, const Tesk::SESSION_KEY& key) {
  return out.size() == 1 && out[0].close && out[0].key == key;
}

// Without the network: the road's own bookkeeping against the clock.
class RoadLimitsTest : public testing::Test {
 protected:
  testserver::LoginRoad MakeRoad(const ServerLimits& limits) {
    return testserver::LoginRoad({}, QdRealmManager(), m_kLog, testserver::DemoMap(), limits, m_kClock.Reader());
  }
  Outgoings Connect(testserver::LoginRoad& road, const Tesk::SESSION_KEY& key) {
    return road.Connected(testserver::SessionKind::Login, key, Tesk::tagAddress("127.0.0.1", 4000), {1, 2, 3});
  }
  void At(uint64_t ms) { m_kClock.now->store(ms); }

  TestClock m_kClock;
  testserver::RoadLog m_kLog{nullptr};
};

TEST_F(RoadLimitsTest, ASilentSessionClosesAtItsHandshakeTimeAndAnIdleOneAtItsIdleTime) {
  ServerLimits limits;
  limits.handshakeMs = 5000;
  limits.idleMs = 60000;
  testserver::LoginRoad road = MakeRoad(limits);
  const Tesk::SESSION_KEY silent = FreshKey();
  const Tesk::SESSION_KEY talking = FreshKey();
  At(1000);
  Connect(road, silent);
  Connect(road, talking);
  At(2000);
  Kt::Stream bad;
  bad.Push(uint8_t{0x12});  // a whole packet, even one without a type, is heard
  EXPECT_TRUE(ClosesOnly(road.Received(talking, bad), talking));

  struct Tick {
    uint64_t at;
    const Tesk::SESSION_KEY* closed;  // null: none
  };
  const Tick ticks[] = {{5999, nullptr}, {6000, &silent}, {6001, nullptr}, {61999, nullptr}, {62000, &talking},
                        {90000, nullptr}};
  for (const Tick& tick : ticks) {
    SCOPED_TRACE(tick.at);
    At(tick.at);
    const Outgoings out = road.Expire();
    if (tick.closed == nullptr) {
      EXPECT_TRUE(out.empty()) << "each session is closed once";
    } else {
      EXPECT_TRUE(ClosesOnly(out, *tick.closed));
    }
  }
  EXPECT_TRUE(m_kLog.WaitFor("login#1 closed: silent for 5000 ms since it connected", 1, kLogWait));
  EXPECT_TRUE(m_kLog.WaitFor("login#2 closed: silent for 60000 ms since its last packet", 1, kLogWait));
}

TEST_F(RoadLimitsTest, AConnectionPastTheCapIsClosedAndAFreedPlaceIsTakenAgain) {
  ServerLimits limits;
  limits.maxConnections = 2;
  testserver::LoginRoad road = MakeRoad(limits);
  const Tesk::SESSION_KEY first = FreshKey(), second = FreshKey(), third = FreshKey(), fourth = FreshKey();
  EXPECT_FALSE(Connect(road, first).at(0).close);
  EXPECT_FALSE(Connect(road, second).at(0).close);
  EXPECT_TRUE(ClosesOnly(Connect(road, third), third)) << "no key block past the cap";
  road.Disconnected(third);  // the refused one held no place
  EXPECT_TRUE(ClosesOnly(Connect(road, fourth), fourth));
  road.Disconnected(first);
  const Outgoings again = Connect(road, fourth);
  ASSERT_EQ(again.size(), 1u);
  EXPECT_FALSE(again[0].close);
  EXPECT_TRUE(m_kLog.WaitFor("a connection from 127.0.0.1:4000 closed: 2 sessions are open", 2, kLogWait));
}

// A plain TCP peer: it connects and reads, never answering the key block.
class RawPeer {
 public:
  explicit RawPeer(uint16_t port) : m_iFd(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    m_bConnected = m_iFd >= 0 && connect(m_iFd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
  }
  ~RawPeer() {
    if (m_iFd >= 0) close(m_iFd);
  }
  RawPeer(const RawPeer&) = delete;
  RawPeer& operator=(const RawPeer&) = delete;

  bool Connected() const { return m_bConnected; }
  // The first of the peers with something to read; null when none has
  // within the wait.
  static RawPeer* FirstReadable(const std::vector<RawPeer*>& peers) {
    std::vector<pollfd> ready;
    for (const RawPeer* peer : peers) ready.push_back({peer->m_iFd, POLLIN, 0});
    const int waitMs = static_cast<int>(std::chrono::milliseconds(kRoadWait).count());
    if (poll(ready.data(), ready.size(), waitMs) <= 0) return nullptr;
    for (size_t i = 0; i < ready.size(); ++i) {
      if (ready[i].revents != 0) return peers[i];
    }
    return nullptr;
  }
  bool Send(const Bytes& bytes) { return write(m_iFd, bytes.data(), bytes.size()) == ssize_t(bytes.size()); }
  // Waits for the next read: the bytes that came (empty once the server
  // closed). False when nothing happened within the wait.
  bool Read(Bytes& bytes) {
    pollfd ready{m_iFd, POLLIN, 0};
    if (poll(&ready, 1, static_cast<int>(std::chrono::milliseconds(kRoadWait).count())) != 1) return false;
    bytes.resize(4096);
    const ssize_t got = read(m_iFd, bytes.data(), bytes.size());
    bytes.resize(got > 0 ? static_cast<size_t>(got) : 0);
    return got >= 0 || errno == ECONNRESET;
  }
  // Reads until the server closes; false when it does not within the waits.
  bool WaitClosed() {
    Bytes bytes;
    for (int reads = 0; reads < 16; ++reads) {
      if (!Read(bytes)) return false;
      if (bytes.empty()) return true;
    }
    return false;
  }

 private:
  int m_iFd;
  bool m_bConnected = false;
};

TEST(SessionLimitsTest, ASilentSocketAndAHalfSentFrameAreClosedAtTheHandshakeTime) {
  TestClock clock;
  RoadServer server(kDemoAccountsXml, kDemoRealmsXml, "", ServerLimits(), clock.Reader());
  ASSERT_TRUE(server.Started());
  RawPeer silent(server.LoginAddress().Port);
  RawPeer halfFrame(server.SwitchAddress().Port);
  ASSERT_TRUE(silent.Connected());
  ASSERT_TRUE(halfFrame.Connected());
  Bytes keyBlock;
  ASSERT_TRUE(silent.Read(keyBlock));
  EXPECT_FALSE(keyBlock.empty());
  ASSERT_TRUE(halfFrame.Read(keyBlock));
  EXPECT_FALSE(keyBlock.empty());
  ASSERT_TRUE(server.Logged(" connected from ", 2));
  ASSERT_TRUE(halfFrame.Send({0x40, 0x00, 0x00}));  // three bytes of a frame's header
  clock.now->store(ServerLimits().handshakeMs);
  EXPECT_TRUE(silent.WaitClosed());
  EXPECT_TRUE(halfFrame.WaitClosed());
  EXPECT_TRUE(server.Logged("login#1 closed: silent for 5000 ms since it connected"));
  EXPECT_TRUE(server.Logged("switch#1 closed: silent for 5000 ms since it connected"));
}

TEST(SessionLimitsTest, ALoggedInSessionIsClosedAtTheIdleTime) {
  TestClock clock;
  RoadServer server(kDemoAccountsXml, kDemoRealmsXml, "", ServerLimits(), clock.Reader());
  ASSERT_TRUE(server.Started());
  RoadClient client;
  Tesk::SESSION_KEY key;
  ASSERT_TRUE(client.Connect(server.LoginAddress(), key));
  Bytes body;
  ASSERT_TRUE(client.Next(key, body));  // the key block
  ASSERT_TRUE(client.Send(key, vtest::Fixture("tools/testserver/tests/data/try_login_ab_x.hex")));
  ASSERT_TRUE(client.Next(key, body));
  EXPECT_EQ(TypeOf(body), 13901);
  clock.now->store(ServerLimits().idleMs);
  EXPECT_TRUE(client.WaitClosed(key));
  EXPECT_TRUE(server.Logged("login#1 closed: silent for 600000 ms since its last packet"));
}

// 2,000 connections at once: the server holds as many as its cap, closes
// the rest at once, stays up, and serves a new client once they are gone.
TEST(SessionLimitsTest, TwoThousandConnectionsMeetTheCap) {
  constexpr size_t kPeers = 2000;
  rlimit files{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &files), 0);
  const rlim_t needed = 2 * kPeers + 512;  // both ends live in this process
  if (files.rlim_cur < needed && files.rlim_max >= needed) {
    files.rlim_cur = needed;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &files), 0);
  }
  ASSERT_GE(files.rlim_cur, needed) << "too few file descriptors for the test";

  TestClock clock;  // stands still: no session times out meanwhile
  RoadServer server(kDemoAccountsXml, kDemoRealmsXml, "", ServerLimits(), clock.Reader());
  ASSERT_TRUE(server.Started());
  const uint32_t cap = ServerLimits().maxConnections;
  {
    // A few connections in flight at a time, below the listening socket's
    // backlog: a connection the kernel drops would be tried again only a
    // second later.
    constexpr size_t kInFlight = 4;
    std::vector<std::unique_ptr<RawPeer>> peers;
    std::vector<RawPeer*> waiting;
    size_t served = 0, refused = 0;
    while (served + refused < kPeers) {
      while (peers.size() < kPeers && waiting.size() < kInFlight) {
        peers.push_back(std::make_unique<RawPeer>(server.LoginAddress().Port));
        ASSERT_TRUE(peers.back()->Connected()) << peers.size();
        waiting.push_back(peers.back().get());
      }
      RawPeer* answered = RawPeer::FirstReadable(waiting);
      ASSERT_NE(answered, nullptr) << "no answer to " << served + refused + 1;
      Bytes first;
      ASSERT_TRUE(answered->Read(first));
      ++(first.empty() ? refused : served);
      waiting.erase(std::find(waiting.begin(), waiting.end(), answered));
    }
    EXPECT_EQ(served, cap);
    EXPECT_EQ(refused, kPeers - cap);
    EXPECT_TRUE(server.Logged(" closed: " + std::to_string(cap) + " sessions are open", kPeers - cap));
  }
  EXPECT_TRUE(server.Logged(" disconnected", cap));
  RoadClient client;
  Tesk::SESSION_KEY key;
  ASSERT_TRUE(client.Connect(server.LoginAddress(), key));
  Bytes body;
  ASSERT_TRUE(client.Next(key, body));
  ASSERT_TRUE(client.Send(key, vtest::Fixture("tools/testserver/tests/data/try_login_ab_x.hex")));
  ASSERT_TRUE(client.Next(key, body));
  EXPECT_EQ(TypeOf(body), 13901);
}

}  // namespace
}  // namespace roadtest
