// A map server and its centre on the real core over 127.0.0.1: the centre
// sends its key block, the map answers with its greeting and is attached;
// a key block the map refuses ends the connection.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "base/text/Stream.h"
#include "net/core/CSession_Base.h"
#include "net/core/RegistCodes.h"
#include "net/core/SessionTypes.h"
#include "net/framework/CProcessConfig.h"
#include "net/tests/NetTestSupport.h"
#include "testing/Fixture.h"

namespace {

// Runs two real enciphered workers against each other and drives one configuration object per side
// from their callbacks. The callbacks share one locked state with the test thread: a test picks
// the key the centre will send, asks the map to connect and then polls that state. Opening the
// connection makes the centre send its key block, the map's configuration answers it, and the
// centre's configuration attaches the session from that answer. SetUp has to publish both
// configurations before a connect is asked for, and TearDown waits for both disconnects before it
// withdraws them.
enum class CentreKey { Whole, Truncated, Refused };

// What the callbacks of the two workers reach; the test sets and clears it.
struct ServerLoopback {
  std::mutex lock;
  CProcessConfig* centre = nullptr;
  CProcessConfig* map = nullptr;
  // Read by CentreConnected when the session opens, so a test has to set it after SetUp, which
  // resets it to Whole, and before it asks for the connection.
  CentreKey key = CentreKey::Whole;
  std::vector<vtest::Bytes> centreReceived;
  std::vector<uint16_t> mapReceivedTypes;
  int mapDisconnects = 0;
  int centreDisconnects = 0;
};

// Allocated on first use and not deleted, so a worker callback that runs while the program exits
// still finds a live mutex.
ServerLoopback& Loopback() {
  static ServerLoopback* const loopback = new ServerLoopback();
  return *loopback;
}

void CentreConnected(Tesk::CSession_Base* session) {
  std::lock_guard<std::mutex> guard(Loopback().lock);
  Kt::Stream packet(CProcessConfig::kKeyPacket);
  std::vector<uint8_t> block;
  session->GetEncodeKey(block);
  // The length field announces the whole block but only ten bytes follow, so the map runs out of
  // data while it reads. The refused block below loses its last byte before it is pushed: its
  // length and its bytes agree, and it is the size itself that is wrong.
  if (Loopback().key == CentreKey::Truncated) {
    packet.Push(static_cast<uint32_t>(block.size()));
    packet.Push(block.data(), 10);
  } else {
    if (Loopback().key == CentreKey::Refused) block.pop_back();
    packet.Push(block);
  }
  session->VSend(packet);
}

void CentreReceived(Tesk::CSession_Base* session, Kt::Stream* packet) {
  std::lock_guard<std::mutex> guard(Loopback().lock);
  // The copy runs from the start of the buffer to the write position, so it holds the packet type
  // too and does not depend on what is popped afterwards.
  Loopback().centreReceived.emplace_back(packet->Data().begin(), packet->Data().begin() + packet->WrPos());
  uint16_t type = 0;
  SERVER_IDENTITY identity;
  if (Loopback().centre != nullptr && packet->Pop(type) && type == CProcessConfig::kGreetingPacket &&
      packet->Pop(identity)) {
    Loopback().centre->Locked_OnGreetingServer(identity, session);
  }
}

void CentreDisconnected(Tesk::CSession_Base* session) {
  std::lock_guard<std::mutex> guard(Loopback().lock);
  ++Loopback().centreDisconnects;
  // The detaching happens under the same hold of the lock as the count above. Whoever sees the
  // count raised can therefore rely on the configuration having handled the disconnect already.
  if (Loopback().centre != nullptr) Loopback().centre->Locked_OnDisconnectServer(session, nullptr);
}

void MapConnected(Tesk::CSession_Base* /*session*/) {}

void MapReceived(Tesk::CSession_Base* session, Kt::Stream* packet) {
  std::lock_guard<std::mutex> guard(Loopback().lock);
  uint16_t type = 0;
  if (!packet->Pop(type)) return;
  // The type is popped and recorded first; the configuration then gets the stream positioned at
  // the key's length field, which is where its reading starts.
  Loopback().mapReceivedTypes.push_back(type);
  if (type == CProcessConfig::kKeyPacket && Loopback().map != nullptr) {
    Loopback().map->Recv_PT_A_ENCRYPT_KEY(session, *packet);
  }
}

void MapDisconnected(Tesk::CSession_Base* session) {
  std::lock_guard<std::mutex> guard(Loopback().lock);
  ++Loopback().mapDisconnects;
  if (Loopback().map != nullptr) Loopback().map->Locked_OnDisconnectServer(session, nullptr);
}

// The two enciphered workers, registered once for the program.
struct LoopbackWorkers {
  LoopbackWorkers() {
    tagInitCoreDesc acceptor;
    acceptor.SessionType = Tesk::SESSION_TYPE_ENCIPHERED;
    // Port 0 lets the system pick a free port. The real one is read back with GetListenAddr and
    // reaches the map through its CENTER_ADDR argument.
    acceptor.BindAddr.Set("127.0.0.1", 0);
    acceptor.OnConnect = &CentreConnected;
    acceptor.OnRecv = &CentreReceived;
    acceptor.OnDisconnect = &CentreDisconnected;
    const tagRegistResult accepted = nettest::RegistAndWait(Tesk::REGIST_ACCEPTOR, acceptor);
    nettest::Center().GetListenAddr(accepted.WorkerGuid, centreAddr);
    tagInitCoreDesc connector;
    connector.SessionType = Tesk::SESSION_TYPE_ENCIPHERED;
    connector.OnConnect = &MapConnected;
    connector.OnRecv = &MapReceived;
    connector.OnDisconnect = &MapDisconnected;
    const tagRegistResult connected = nettest::RegistAndWait(Tesk::REGIST_CONNECTOR, connector);
    mapConnector = connected.WorkerGuid;
    registered = accepted.Result == Tesk::REGIST_RESULT_SUCCESS && connected.Result == Tesk::REGIST_RESULT_SUCCESS;
  }

  Tesk::tagAddress centreAddr;
  Kt::GUID mapConnector;
  bool registered = false;
};

// The first call registers both workers and waits for the results; later tests reuse them, with
// their own configurations behind the same callbacks.
const LoopbackWorkers& Workers() {
  static const LoopbackWorkers workers;
  return workers;
}

// Tests the condition before the clock, so it is evaluated at least once. Callers must not hold
// the loopback's lock here: the conditions take it themselves, and the callbacks need it to make
// progress.
bool WaitUntil(const std::function<bool()>& done) {
  const auto limit = std::chrono::steady_clock::now() + nettest::kWait;
  while (!done()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

class ServerLoopbackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Workers().registered);
    const wchar_t* centreArgs[] = {L"centre", L"/SERVER_NO=1", L"/REALM=1"};
    centre_.Locked_SetServerType(CProcessConfig::kCenter);
    ASSERT_TRUE(centre_.ParseArg(3, centreArgs));
    TBL_SERVERLIST info;
    info.kIdentity = kMap;
    ASSERT_TRUE(centre_.Locked_AddServerInfo(info));

    const std::wstring centreAddr = L"/CENTER_ADDR=127.0.0.1:" + std::to_wstring(Workers().centreAddr.Port);
    const wchar_t* mapArgs[] = {L"map", L"/SERVER_NO=2", L"/REALM=1", L"/CHANNEL=1", centreAddr.c_str()};
    map_.Locked_SetServerType(CProcessConfig::kMap);
    ASSERT_TRUE(map_.ParseArg(5, mapArgs));
    map_.SetCoreCenter(&nettest::Center());
    // The slot's key names the worker that is to open the connection, so it must be set before
    // Locked_ConnectCenter.
    map_.CenterSlot().kSessionKey.SetWorkerGuid(Workers().mapConnector);

    // Publishing comes last, when both configurations are complete. The counts start from zero
    // again, as a disconnect left over from an earlier test would satisfy Sessions() at once.
    std::lock_guard<std::mutex> guard(Loopback().lock);
    Loopback().centre = &centre_;
    Loopback().map = &map_;
    Loopback().key = CentreKey::Whole;
    Loopback().centreReceived.clear();
    Loopback().mapReceivedTypes.clear();
    Loopback().mapDisconnects = 0;
    Loopback().centreDisconnects = 0;
  }

  void TearDown() override {
    // Whatever is still open goes before the configurations do.
    nettest::Center().Terminate(map_.CenterSlot().kSessionKey);
    WaitUntil([] { return Sessions(); });
    // The pointers are cleared under the lock, so no callback is inside a configuration at that
    // moment and later ones find null before the members are destroyed.
    std::lock_guard<std::mutex> guard(Loopback().lock);
    Loopback().centre = nullptr;
    Loopback().map = nullptr;
  }

  static bool Sessions() {
    std::lock_guard<std::mutex> guard(Loopback().lock);
    return Loopback().mapDisconnects > 0 && Loopback().centreDisconnects > 0;
  }

  bool MapAttached() {
    TBL_SERVERLIST info;
    return centre_.Locked_GetServerInfo(kMap, info) == Kt::S_OK && info.pkSession != nullptr;
  }

  static constexpr SERVER_IDENTITY kMap{1, 1, 2, 2};
  CProcessConfig centre_;
  CProcessConfig map_;
};

TEST_F(ServerLoopbackTest, KeyExchangeGreetingAndAttach) {
  ASSERT_TRUE(map_.Locked_ConnectCenter());
  EXPECT_FALSE(map_.Locked_ConnectCenter());  // the request is outstanding
  ASSERT_TRUE(WaitUntil([this] { return MapAttached(); }));
  {
    std::lock_guard<std::mutex> guard(Loopback().lock);
    // One key packet one way and one greeting the other is the whole exchange. The greeting is 34
    // bytes: type 2, identity 8, length 4 and ten two-byte characters.
    ASSERT_EQ(Loopback().mapReceivedTypes, std::vector<uint16_t>{CProcessConfig::kKeyPacket});
    ASSERT_EQ(Loopback().centreReceived.size(), 1u);
    EXPECT_EQ(Loopback().centreReceived[0],
              vtest::HexBytes("01 00 01 00 01 00 02 00 02 00 0a 00 00 00"
                              "31 00 30 00 2e 00 30 00 34 00 2e 00 30 00 36 00 2e 00 31 00"));
  }
  EXPECT_TRUE(centre_.Locked_SendToServer(kMap, Kt::Stream(4321)));
  ASSERT_TRUE(WaitUntil([] {
    std::lock_guard<std::mutex> guard(Loopback().lock);
    return Loopback().mapReceivedTypes.size() == 2;
  }));
  EXPECT_EQ(Loopback().mapReceivedTypes.back(), 4321);

  // The map goes: both sides forget the session.
  ASSERT_TRUE(nettest::Center().Terminate(map_.CenterSlot().kSessionKey));
  ASSERT_TRUE(WaitUntil([] { return Sessions(); }));
  EXPECT_FALSE(MapAttached());
  EXPECT_TRUE(map_.CenterSlot().kConnectGuid.IsNull());
  EXPECT_FALSE(centre_.Locked_SendToServer(kMap, Kt::Stream(4321)));
}

TEST_F(ServerLoopbackTest, AKeyTheMapRefusesEndsTheConnection) {
  {
    std::lock_guard<std::mutex> guard(Loopback().lock);
    // The connection is not asked for yet, so CentreConnected is sure to see this value.
    Loopback().key = CentreKey::Refused;
  }
  ASSERT_TRUE(map_.Locked_ConnectCenter());
  ASSERT_TRUE(WaitUntil([] { return Sessions(); }));
  EXPECT_FALSE(MapAttached());
  EXPECT_TRUE(map_.CenterSlot().kConnectGuid.IsNull());
  std::lock_guard<std::mutex> guard(Loopback().lock);
  EXPECT_TRUE(Loopback().centreReceived.empty());
}

TEST_F(ServerLoopbackTest, AKeyPacketCutShortLeavesTheConnectionOpenAndUngreeted) {
  {
    std::lock_guard<std::mutex> guard(Loopback().lock);
    Loopback().key = CentreKey::Truncated;
  }
  ASSERT_TRUE(map_.Locked_ConnectCenter());
  // The map has read the key packet once its type is recorded: both happen
  // under the loopback's lock.
  ASSERT_TRUE(WaitUntil([] {
    std::lock_guard<std::mutex> guard(Loopback().lock);
    return !Loopback().mapReceivedTypes.empty();
  }));
  EXPECT_FALSE(map_.CenterSlot().kConnectGuid.IsNull());
  {
    std::lock_guard<std::mutex> guard(Loopback().lock);
    EXPECT_EQ(Loopback().mapDisconnects, 0);
    EXPECT_TRUE(Loopback().centreReceived.empty());
  }
  EXPECT_FALSE(MapAttached());
  // A truncated packet does not end the session, so the test has to end it before the slot can
  // become idle.
  ASSERT_TRUE(nettest::Center().Terminate(map_.CenterSlot().kSessionKey));
  ASSERT_TRUE(WaitUntil([] { return Sessions(); }));
  EXPECT_TRUE(map_.CenterSlot().kConnectGuid.IsNull());
}

}  // namespace
