/*
 * Drives the client's network callbacks by hand, without a server. Packets are handed to the login
 * and switch receive functions with a RecordingSession, which keeps the answers sent on it, while
 * packets the client sends by session key end up in the NetworkSends list. Packets other than the
 * key exchange are counted in the fixture's remote manager. The network object, the login settings
 * and the sender are program-wide, so SetUp and TearDown put them into a known state around each
 * test.
 */
#include <ace/Thread_Manager.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "base/text/Stream.h"
#include "client/app/QdClientNetwork.h"
#include "client/app/QdLoginSettings.h"
#include "client/app/QdRemoteManager.h"
#include "client/app/tests/AppTestSupport.h"
#include "net/core/CSession_Base.h"
#include "rules/realm/SClientTryLogin.h"

namespace {

// A session that keeps what the client does with it.
class RecordingSession : public Tesk::CSession_Base {
 public:
  bool VSend(const Kt::Stream& kPacket, bool) override {
    m_kSent.push_back(kPacket.Data());
    return true;
  }
  bool VTerminate() override {
    m_bTerminated = true;
    return true;
  }
  bool IsKeyReady() const override { return m_bKeyReady; }
  bool CreateKeys() override { return true; }
  Kt::HRESULT GetEncodeKey(std::vector<uint8_t>&) override { return 0; }
  // The block is kept even when it is refused, and a length other than KEY_BLOCK_SIZE fails as a
  // real session's key set-up can.
  Kt::HRESULT SetEncodeKey(const std::vector<uint8_t>& kBlock) override {
    m_kKey = kBlock;
    return kBlock.size() == QdClientNetwork::KEY_BLOCK_SIZE ? 0 : Kt::E_FAIL;
  }
  Kt::HRESULT GetSessionInfo(Tesk::tagSessionInfo&) override { return 0; }

  std::vector<std::vector<uint8_t>> m_kSent;
  std::vector<uint8_t> m_kKey;
  bool m_bTerminated = false;
  // A test sets this to false before the connect callback to play a connection that failed.
  bool m_bKeyReady = true;
};

// The type is the first two bytes, low byte first: 18 is sent as 0x12 0x00. Fewer than two bytes
// give 0.
uint16_t TypeOf(const std::vector<uint8_t>& kBytes) {
  return kBytes.size() < 2 ? 0 : static_cast<uint16_t>(kBytes[0] | kBytes[1] << 8);
}

// Type 70 with a vector of the given length.
Kt::Stream KeyExchange(uint32_t uiLength) {
  Kt::Stream kPacket(uint16_t{70});
  // The length goes in front of the bytes as a 32-bit count, which is how the receiver learns the
  // size of the block. A length of 0 gives a count with nothing after it.
  kPacket.Push(uiLength);
  for (uint32_t i = 0; i < uiLength; ++i) kPacket.Push(static_cast<uint8_t>(i));
  return kPacket;
}

// RecordNetworkSend is a free function with no fixture to write to, so the keys are kept in a
// static list that SetUp empties.
std::vector<Tesk::SESSION_KEY>& NetworkSends() {
  static std::vector<Tesk::SESSION_KEY> kKeys;
  return kKeys;
}

bool RecordNetworkSend(const Tesk::SESSION_KEY& kKey, const Kt::Stream&) {
  NetworkSends().push_back(kKey);
  return true;
}

class ClientNetworkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QdLoginSettings::Instance().Reset();
    // The flags go to 0 before Clear, because Clear keeps the account and returns false while a
    // channel change is under way.
    g_kNetwork.SetFlags(0);
    g_kNetwork.Clear();
    g_kNetwork.SetAccountID(L"tester");
    g_kNetwork.SetPassword(L"fixture-secret");
    g_kNetwork.SetSwitchKeyGuid(Kt::GUID::Create());
    NetworkSends().clear();
    QdClientNetwork::SetSender(&RecordNetworkSend);
    g_pkRemoteManager = &m_kManager;
  }
  void TearDown() override {
    // The global points at a member of this fixture, so it is taken back before the fixture is
    // destroyed.
    g_pkRemoteManager = nullptr;
    QdClientNetwork::SetSender(nullptr);
    g_kNetwork.SetFlags(0);
    g_kNetwork.Clear();
  }

  QdRemoteManager m_kManager;
  RecordingSession m_kSession;
};

TEST_F(ClientNetworkTest, TheKeyExchangeAnswersWithExactlyOneLoginRequest) {
  Kt::Stream kPacket = KeyExchange(118);
  QdClientNetwork::OnRecvFromLogin(&m_kSession, &kPacket);
  ASSERT_EQ(m_kSession.m_kSent.size(), 1u);
  EXPECT_EQ(TypeOf(m_kSession.m_kSent[0]), 18);
  EXPECT_EQ(m_kSession.m_kKey.size(), 118u);
  EXPECT_EQ(m_kManager.PendingCount(), 0u) << "the key exchange stays on the network thread";
  // The same exchange is repeated with an account from the command line, which must replace the
  // first request's account and not add a second request.
  QdLoginSettings::Instance().ReadCommandLine(L"ID:auto/PW:pw");
  Kt::Stream kAgain = KeyExchange(118);
  QdClientNetwork::OnRecvFromLogin(&m_kSession, &kAgain);
  ASSERT_EQ(m_kSession.m_kSent.size(), 2u);
  EXPECT_EQ(TypeOf(m_kSession.m_kSent[1]), 18) << "one request with the login settings too";
}

TEST_F(ClientNetworkTest, AKeyBlockOfAnotherLengthClosesTheSessionWithoutALogin) {
  // One byte short, one byte long and empty: the block must be exactly 118 bytes.
  for (uint32_t uiLength : {117u, 119u, 0u}) {
    RecordingSession kSession;
    Kt::Stream kPacket = KeyExchange(uiLength);
    QdClientNetwork::OnRecvFromSwitch(&kSession, &kPacket);
    EXPECT_TRUE(kSession.m_bTerminated) << uiLength;
    EXPECT_TRUE(kSession.m_kSent.empty()) << uiLength;
  }
}

TEST_F(ClientNetworkTest, DuringAChannelChangeTheLoginSessionGetsTheRelogin) {
  const Kt::GUID kKey = Kt::GUID::Create();
  Kt::Stream kBody;
  kBody.Push(kKey);
  // The switch key is read from the packet body, and the flag it sets turns the next login answer
  // from type 18 into type 117.
  g_kNetwork.BeginChannelChange(kBody);
  EXPECT_EQ(g_kNetwork.GetFlags(), QdClientNetwork::FLAG_CHANNEL_CHANGE);
  Kt::Stream kPacket = KeyExchange(118);
  QdClientNetwork::OnRecvFromLogin(&m_kSession, &kPacket);
  ASSERT_EQ(m_kSession.m_kSent.size(), 1u);
  Kt::Stream kSent;
  // The recorded bytes are put back into a stream, and PosAdjust is called before the first Pop.
  // The values must then be popped in the order they were pushed: the type, then the key.
  kSent.Data() = m_kSession.m_kSent[0];
  kSent.PosAdjust();
  uint16_t usType = 0;
  Kt::GUID kSentKey;
  ASSERT_TRUE(kSent.Pop(usType) && kSent.Pop(kSentKey));
  EXPECT_EQ(usType, 117);
  EXPECT_EQ(kSentKey, kKey);
  EXPECT_FALSE(g_kNetwork.Clear()) << "the account is kept for the re-login";
  EXPECT_EQ(g_kNetwork.GetAccountID(), L"tester");
  // While the channel changes, SendPacket refuses the packet before it reaches the sender, so
  // nothing is recorded.
  EXPECT_FALSE(g_kNetwork.SendPacket(Kt::Stream(uint16_t{500})));
  EXPECT_TRUE(NetworkSends().empty());
}

TEST_F(ClientNetworkTest, PacketsGoOnTheSwitchSessionOnceItIsOpen) {
  const Tesk::SESSION_KEY kLogin(Kt::GUID::Create(), Kt::GUID::Create());
  const Tesk::SESSION_KEY kSwitch(Kt::GUID::Create(), Kt::GUID::Create());
  g_kNetwork.SetLoginSessionKey(kLogin);
  g_kNetwork.SetSwitchSessionKey(kSwitch);
  EXPECT_TRUE(g_kNetwork.SendPacket(Kt::Stream(uint16_t{500})));
  // Both bits are set here, and the switch session wins. With flags 0, as in the first send, the
  // login session is used.
  g_kNetwork.SetFlags(QdClientNetwork::FLAG_LOGIN | QdClientNetwork::FLAG_SWITCH);
  EXPECT_TRUE(g_kNetwork.SendPacket(Kt::Stream(uint16_t{500})));
  ASSERT_EQ(NetworkSends().size(), 2u);
  EXPECT_EQ(NetworkSends()[0], kLogin) << "without the switch bit, the login session whatever bit 0 says";
  EXPECT_EQ(NetworkSends()[1], kSwitch);
}

TEST_F(ClientNetworkTest, EveryOtherPacketGoesToTheRemoteManagerShortOnesAsTypeZero) {
  Kt::Stream kShort;
  // One byte cannot hold a 16-bit type, yet the packet is still queued and not dropped.
  kShort.Push(uint8_t{1});
  QdClientNetwork::OnRecvFromLogin(&m_kSession, &kShort);
  Kt::Stream kOther(uint16_t{4120});
  QdClientNetwork::OnRecvFromSwitch(&m_kSession, &kOther);
  EXPECT_EQ(m_kManager.PendingCount(), 2u);
  EXPECT_TRUE(m_kSession.m_kSent.empty());
}

TEST_F(ClientNetworkTest, AFailedSwitchConnectionDropsTheSwitchKey) {
  // With no key ready the connect callback clears the switch key and leaves the flag off. The
  // second call, with the key ready, sets the flag, and the key exchange is then answered with the
  // switch login.
  m_kSession.m_bKeyReady = false;
  QdClientNetwork::OnConnectFromSwitch(&m_kSession);
  EXPECT_TRUE(g_kNetwork.GetSwitchKeyGuid().IsNull());
  EXPECT_EQ(g_kNetwork.GetFlags() & QdClientNetwork::FLAG_SWITCH, 0);
  m_kSession.m_bKeyReady = true;
  QdClientNetwork::OnConnectFromSwitch(&m_kSession);
  EXPECT_NE(g_kNetwork.GetFlags() & QdClientNetwork::FLAG_SWITCH, 0);
  Kt::Stream kPacket = KeyExchange(118);
  QdClientNetwork::OnRecvFromSwitch(&m_kSession, &kPacket);
  ASSERT_EQ(m_kSession.m_kSent.size(), 1u);
  EXPECT_EQ(TypeOf(m_kSession.m_kSent[0]), 11);
}

// The switch login: type 11, the login record and the switch key.
TEST_F(ClientNetworkTest, TheSwitchLoginCarriesTheAccountTheLoginUsed) {
  struct Case {
    const wchar_t* pcCommandLine;
    // The account goes out in upper case. With no command line it is the tester set in SetUp; an
    // ID on the command line takes its place.
    const char* pcAccount;
  } const akCases[] = {{L"", "TESTER"}, {L"ID:demo/PW:pw", "DEMO"}};
  for (const Case& kCase : akCases) {
    SCOPED_TRACE(kCase.pcAccount);
    // The settings of the case before would otherwise still name its account.
    QdLoginSettings::Instance().Reset();
    QdLoginSettings::Instance().ReadCommandLine(kCase.pcCommandLine);
    const Kt::GUID kKey = Kt::GUID::Create();
    g_kNetwork.SetSwitchKeyGuid(kKey);
    RecordingSession kSession;
    Kt::Stream kPacket = KeyExchange(118);
    QdClientNetwork::OnRecvFromSwitch(&kSession, &kPacket);
    ASSERT_EQ(kSession.m_kSent.size(), 1u);
    Kt::Stream kSent;
    kSent.Data() = kSession.m_kSent[0];
    kSent.PosAdjust();
    uint16_t usType = 0;
    ASSERT_TRUE(kSent.Pop(usType));
    SClientTryLogin kRecord;
    kRecord.ReadFromPacket(kSent);
    Kt::GUID kSentKey;
    ASSERT_TRUE(kSent.Pop(kSentKey));
    EXPECT_EQ(usType, 11);
    EXPECT_EQ(kRecord.GetID(), std::wstring(kCase.pcAccount, kCase.pcAccount + std::strlen(kCase.pcAccount)));
    EXPECT_EQ(kSentKey, kKey);
  }
}

TEST_F(ClientNetworkTest, LostSessionsQueueTheirNotice) {
  QdClientNetwork::OnDisconnectFromLogin(&m_kSession);
  QdClientNetwork::OnDisconnectFromSwitch(&m_kSession);
  EXPECT_EQ(m_kManager.PendingCount(), 2u);
  EXPECT_TRUE(g_kNetwork.IsLoginSessionLost());
  EXPECT_TRUE(g_kNetwork.IsChannelNoticeDue()) << "the next map shows the channel's notice";
  // The notice flag sits in the program-wide network object, so it is put back for the tests that
  // follow.
  g_kNetwork.SetChannelNoticeDue(false);
}

// Shut-down closes the network before a quit during loading lets the
// loader run the network's start-up step: the step then starts no core,
// whose threads would outlive the program.
TEST(ClientNetworkStartStopTest, AClosedNetworkStartsNoCore) {
  // A local object is closed here, and not g_kNetwork, which the other tests use.
  QdClientNetwork kNetwork;
  // The count is taken first because other code may already run threads; only a difference after
  // Init would show a started core.
  const size_t uiThreads = ACE_Thread_Manager::instance()->count_threads();
  kNetwork.Close();
  EXPECT_TRUE(kNetwork.Init()) << "the step has nothing left to do";
  EXPECT_EQ(ACE_Thread_Manager::instance()->count_threads(), uiThreads);
  kNetwork.Close();
}

}  // namespace
