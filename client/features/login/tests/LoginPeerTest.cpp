// The login road to the character entry against a scripted peer on the real
// network core at 127.0.0.1: a table of steps, each the packet the client
// must send (type and a check of its body) and the peer's answer, through
// the dispatcher's own handlers for the hand-over (10), the switch log-in
// answer (12) and the character list (4120). No log holds the password.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "client/app/QdClientNetwork.h"
#include "client/app/QdLoginSettings.h"
#include "client/app/QdRemoteManager.h"
#include "client/features/login/LoginRoadInstall.h"
#include "client/features/login/LoginWindows.h"
#include "client/features/login/QdLoginRoad.h"
#include "client/features/login/tests/LoginTestSupport.h"
#include "client/net/ports/DispatchPorts.h"
#include "engine/system/NiLogger.h"
#include "net/core/CCoreCenter.h"
#include "net/core/CSession_Base.h"
#include "net/core/RegistCodes.h"
#include "net/core/tagInitCoreDesc.h"
#include "xui/base/CXUI_Wnd.h"

namespace logintest {
namespace {

using namespace std::chrono_literals;

constexpr char kPeerPassword[] = "Pw-7f3a9c";
constexpr uint16_t kKeyExchange = 70;

uint16_t FreeLoopbackPort() {
  const int iProbe = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in kAddr{};
  kAddr.sin_family = AF_INET;
  kAddr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(iProbe, reinterpret_cast<const sockaddr*>(&kAddr), sizeof(kAddr));
  socklen_t uiSize = sizeof(kAddr);
  getsockname(iProbe, reinterpret_cast<sockaddr*>(&kAddr), &uiSize);
  close(iProbe);
  return ntohs(kAddr.sin_port);
}

// True once something listens on the loopback port.
bool IsListening(uint16_t usPort) {
  const int iProbe = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in kAddr{};
  kAddr.sin_family = AF_INET;
  kAddr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  kAddr.sin_port = htons(usPort);
  const bool bListening = connect(iProbe, reinterpret_cast<const sockaddr*>(&kAddr), sizeof(kAddr)) == 0;
  close(iProbe);
  return bListening;
}

bool Contains(const vtest::Bytes& kBytes, const vtest::Bytes& kPart) {
  return std::search(kBytes.begin(), kBytes.end(), kPart.begin(), kPart.end()) != kBytes.end();
}

vtest::Bytes Utf16(const std::u16string& kText) {
  vtest::Bytes kBytes;
  vtest::PutUtf16(kBytes, kText);
  return kBytes;
}

// One step of the road: what the client sends, and what the peer answers.
struct PeerStep {
  uint16_t usType;
  std::function<bool(const vtest::Bytes& kBody)> kCheck;
  std::vector<Kt::Stream> kAnswers;
};

// Both servers of the road: every session's first packet is its key block;
// each packet received must be the next step's.
class ScriptedPeer {
 public:
  static ScriptedPeer& Instance() {
    static ScriptedPeer kPeer;
    return kPeer;
  }

  void SetSteps(std::vector<PeerStep> kSteps) {
    std::lock_guard<std::mutex> kGuard(m_kLock);
    m_kSteps = std::move(kSteps);
    m_uiNext = 0;
    m_kFaults.clear();
  }

  size_t StepsDone() {
    std::lock_guard<std::mutex> kGuard(m_kLock);
    return m_uiNext;
  }

  std::string Faults() {
    std::lock_guard<std::mutex> kGuard(m_kLock);
    return m_kFaults;
  }

  static void OnConnect(Tesk::CSession_Base* pkSession) {
    std::vector<uint8_t> kBlock;
    if (!pkSession->IsKeyReady() || pkSession->GetEncodeKey(kBlock) != 0) return;
    Kt::Stream kPacket(kKeyExchange);
    kPacket.Push(kBlock);
    pkSession->VSend(kPacket);
  }

  static void OnRecv(Tesk::CSession_Base* pkSession, Kt::Stream* pkPacket) {
    ScriptedPeer& kPeer = Instance();
    std::vector<Kt::Stream> kAnswers;
    {
      std::lock_guard<std::mutex> kGuard(kPeer.m_kLock);
      const vtest::Bytes kBytes(pkPacket->Data().begin(), pkPacket->Data().end());
      const uint16_t usType = kBytes.size() >= 2 ? static_cast<uint16_t>(kBytes[0] | (kBytes[1] << 8)) : 0;
      if (kPeer.m_uiNext >= kPeer.m_kSteps.size()) {
        kPeer.m_kFaults += "unexpected " + std::to_string(usType) + "; ";
        return;
      }
      PeerStep& kStep = kPeer.m_kSteps[kPeer.m_uiNext];
      const vtest::Bytes kBody(kBytes.begin() + std::min<size_t>(2, kBytes.size()), kBytes.end());
      if (usType != kStep.usType || !kStep.kCheck(kBody)) {
        kPeer.m_kFaults += "step " + std::to_string(kPeer.m_uiNext) + " got " + std::to_string(usType) + "; ";
        return;
      }
      ++kPeer.m_uiNext;
      kAnswers = kStep.kAnswers;
    }
    for (const Kt::Stream& kAnswer : kAnswers) pkSession->VSend(kAnswer);
  }

  static void OnDisconnect(Tesk::CSession_Base*) {}

 private:
  std::mutex m_kLock;
  std::vector<PeerStep> m_kSteps;
  size_t m_uiNext = 0;
  std::string m_kFaults;
};

struct PeerCore {
  // The packet queue of the main loop; it lives as long as the core.
  QdRemoteManager kRemote;
  uint16_t usLoginPort = 0;
  uint16_t usSwitchPort = 0;
  Tesk::SESSION_KEY kLoginKey;
  Tesk::SESSION_KEY kSwitchKey;
  bool bReady = false;
};

// The client's network core, started once for the program, and the peer's
// two acceptors on it.
bool& PeerCoreStarted() {
  static bool bStarted = false;
  return bStarted;
}

PeerCore& StartPeerCore() {
  static PeerCore kCore;
  bool& bStarted = PeerCoreStarted();
  if (bStarted) return kCore;
  bStarted = true;
  g_pkRemoteManager = &kCore.kRemote;
  // Other tests leave keys of their own; the registration results fill these.
  g_kNetwork.SetLoginSessionKey(Tesk::SESSION_KEY());
  g_kNetwork.SetSwitchSessionKey(Tesk::SESSION_KEY());
  QdClientNetwork::PrepareCore();
  if (!g_kNetwork.Init()) return kCore;
  for (uint16_t* pusPort : {&kCore.usLoginPort, &kCore.usSwitchPort}) {
    *pusPort = FreeLoopbackPort();
    tagInitCoreDesc kDesc;
    kDesc.BindAddr.Set("127.0.0.1", *pusPort);
    kDesc.OnConnect = &ScriptedPeer::OnConnect;
    kDesc.OnRecv = &ScriptedPeer::OnRecv;
    kDesc.OnDisconnect = &ScriptedPeer::OnDisconnect;
    kDesc.WorkerCount = 1;
    Kt::TSingleton<Tesk::CCoreCenter>::Instance().Regist(Tesk::REGIST_ACCEPTOR, &kDesc);
  }
  // The connectors' worker GUIDs arrive with their registration results.
  for (int i = 0; i < 500 && (g_kNetwork.GetLoginSessionKey().WorkerGuid.IsNull() ||
                              g_kNetwork.GetSwitchSessionKey().WorkerGuid.IsNull());
       ++i) {
    std::this_thread::sleep_for(10ms);
  }
  kCore.kLoginKey = g_kNetwork.GetLoginSessionKey();
  kCore.kSwitchKey = g_kNetwork.GetSwitchSessionKey();
  for (int i = 0; i < 500 && !(IsListening(kCore.usLoginPort) && IsListening(kCore.usSwitchPort)); ++i) {
    std::this_thread::sleep_for(10ms);
  }
  kCore.bReady = !kCore.kSwitchKey.WorkerGuid.IsNull() && IsListening(kCore.usLoginPort);
  return kCore;
}

// The core stops before the program's singletons go.
class PeerCoreEnvironment : public ::testing::Environment {
 public:
  void TearDown() override {
    if (!PeerCoreStarted()) return;
    g_kNetwork.Close();
    g_pkRemoteManager = nullptr;
  }
};

const ::testing::Environment* const kPeerCoreEnvironment = ::testing::AddGlobalTestEnvironment(new PeerCoreEnvironment);

class LoginPeerTest : public LoginTest {
 protected:
  void SetUp() override {
    PeerCore& kCore = StartPeerCore();
    ASSERT_TRUE(kCore.bReady);
    LoginTest::SetUp();
    QdClientNetwork::SetSender(nullptr);
    g_kNetwork.SetLoginSessionKey(kCore.kLoginKey);
    g_kNetwork.SetSwitchSessionKey(kCore.kSwitchKey);
    ASSERT_TRUE(PacketDispatchReady());
    InstallLoginRoad();
    RecordScripts({"IsNeedManyRealmUI", "CheckRealmDisplayLimit", "OnBuild_Realm", "UseContentsConfig",
                   "ChangeRealmImgInChannelUI"});
    RunScript("answers.IsNeedManyRealmUI = false answers.CheckRealmDisplayLimit = 0 answers.OnBuild_Realm = 0");
    m_iLogFile = NiLogger::OpenLogFile((m_kFolder / "client.log").c_str(), NiLogger::OPEN_OVERWRITE, true, false);
    for (int i = 0; i < NiLogger::MAX_CHANNELS; ++i) NiLogger::SetOutputToLogFile(i, m_iLogFile);
  }

  void TearDown() override {
    for (int i = 0; i < NiLogger::MAX_CHANNELS; ++i) NiLogger::SetOutputToLogFile(i, -1);
    NiLogger::CloseLogFile(m_iLogFile);
    g_kNetwork.DisConnectSwitchServer();
    g_kNetwork.DisConnectLoginServer();
    // The core tells of the login session's close on its own thread: a
    // notice that came during the next test would clear the connection flag
    // it set. The wait ends when the notice has come (at most 5 s).
    for (int i = 0; i < 500 && !g_kNetwork.IsLoginSessionLost(); ++i) std::this_thread::sleep_for(10ms);
    QdLoginSettings::Instance().Reset();
    LoginTest::TearDown();
  }

  // Runs the packet pump of the main loop until the peer finished its steps
  // and the condition holds.
  bool PumpUntil(size_t uiSteps, const std::function<bool()>& kDone) {
    for (int i = 0; i < 1000; ++i) {
      StartPeerCore().kRemote.UpdateInput();
      if (ScriptedPeer::Instance().StepsDone() >= uiSteps && kDone()) return true;
      if (!ScriptedPeer::Instance().Faults().empty()) return false;
      std::this_thread::sleep_for(5ms);
    }
    return false;
  }

  int m_iLogFile = -1;
};

Kt::Stream Answer(uint16_t usType, const vtest::Bytes& kBody) {
  Kt::Stream kPacket(usType);
  kPacket.Push(kBody.data(), kBody.size());
  return kPacket;
}

// The switch hand-over, field by field: the log-in record (ID, password,
// area, two 30-byte versions, realm, channel, patch), the session key pair,
// address, 8-byte block, u32, flag, two u32; then u32, the switch address
// (127.0.0.1 and the port) and the switch key.
vtest::Bytes HandOverRecord(uint16_t usSwitchPort, const Kt::GUID& kSwitchKey) {
  vtest::Bytes kBody;
  PutText(kBody, u"tester");
  PutText(kBody, u"Pw-7f3a9c");
  vtest::PutU32(kBody, 0);
  kBody.insert(kBody.end(), 60, 0);
  vtest::PutU16(kBody, 1);
  vtest::PutU16(kBody, 2);
  vtest::PutU64(kBody, 0);
  kBody.insert(kBody.end(), 32 + 6 + 8, 0);
  vtest::PutU32(kBody, 0);
  kBody.push_back(1);
  vtest::PutU32(kBody, 0);
  vtest::PutU32(kBody, 0);
  vtest::PutU32(kBody, 0);
  kBody.insert(kBody.end(), {0x7F, 0x00, 0x00, 0x01});
  vtest::PutU16(kBody, usSwitchPort);
  PutGuid(kBody, kSwitchKey);
  return kBody;
}

// Realm 1 "R1" open, channel 2 "C2" with 100 places and 10 players.
vtest::Bytes OneRealmList() {
  return vtest::HexBytes(
      "01 01 00 01 00 02 00 00 00 52 00 31 00 01 01 00 01 00"
      "02 00 02 00 00 00 43 00 32 00 01 64 00 00 00 0a 00 00 00 00");
}

TEST_F(LoginPeerTest, TheRoadLeadsFromTheLoginToTheCharacterEntry) {
  const PeerCore& kCore = StartPeerCore();
  const Kt::GUID kSwitchKey = FilledGuid(0x3C);
  const Kt::GUID kCharacter = FilledGuid(0x42);
  SSelectCharacter kFacts;
  kFacts.bPlayer = true;
  kFacts.iRecentMap = 9;
  m_kWorld.kCharacters[kCharacter] = kFacts;
  const vtest::Bytes kHandOver = HandOverRecord(kCore.usSwitchPort, kSwitchKey);
  vtest::Bytes kEntry = {0x20, 0x10};
  PutGuid(kEntry, kCharacter);
  kEntry.push_back(0);
  const vtest::Bytes kPassword = Utf16(u"Pw-7f3a9c");
  vtest::Bytes kSwitchKeyBytes;
  PutGuid(kSwitchKeyBytes, kSwitchKey);
  ScriptedPeer::Instance().SetSteps({
      {18, [&](const vtest::Bytes& kBody) { return Contains(kBody, kPassword) && (Contains(kBody, Utf16(u"TESTER")) || Contains(kBody, Utf16(u"tester"))); },
       {Answer(13901, OneRealmList())}},
      {13904, [](const vtest::Bytes& kBody) { return kBody == vtest::HexBytes("01 00"); },
       {Answer(13902, OneRealmList())}},
      {3, [](const vtest::Bytes& kBody) { return kBody == vtest::HexBytes("01 00 02 00"); }, {Answer(10, kHandOver)}},
      {11,
       [&](const vtest::Bytes& kBody) {
         return Contains(kBody, kPassword) && vtest::Bytes(kBody.end() - 16, kBody.end()) == kSwitchKeyBytes;
       },
       {Answer(12, vtest::HexBytes("01 00 00 00"))}},
      {4132, [](const vtest::Bytes& kBody) { return kBody.empty(); }, {Answer(4120, vtest::HexBytes("00 00 00 00"))}},
      {4128, [&](const vtest::Bytes& kBody) { return vtest::Bytes(kEntry.begin() + 2, kEntry.end()) == kBody; }, {}},
  });
  SetServiceRegion("CHINA");  // the command line's address and port count there
  QdLoginSettings::Instance().SetServerAddress(L"127.0.0.1");
  QdLoginSettings::Instance().SetServerPort(kCore.usLoginPort);
  Open(L"LoginDlg");
  ASSERT_TRUE(QdLoginRoad::Instance().TryLogin(L"tester", UNI(kPeerPassword), false, true));
  // The channel list proposes channel 2.
  ASSERT_TRUE(PumpUntil(2, [] { return g_kNetwork.GetSelectedChannel() == 2; }))
      << ScriptedPeer::Instance().Faults() << " steps " << ScriptedPeer::Instance().StepsDone() << " flags "
      << static_cast<int>(g_kNetwork.GetFlags()) << " selected " << g_kNetwork.GetSelectedRealm();
  EXPECT_EQ(Active(L"LoginDlg"), nullptr);
  // The player connects to the proposed channel.
  XUI::CXUI_Wnd* pkConnect = Active(L"FRM_DEFAULT_CHANNEL")->GetControl(L"BTN_CONNECT");
  EXPECT_EQ(loginui::WindowNumber(pkConnect), 2);
  QdLoginRoad::Instance().SendChannel(pkConnect);
  // The character list leaves the client on the switch alone, the chosen
  // realm and channel its connected ones.
  ASSERT_TRUE(PumpUntil(5, [] { return g_kNetwork.GetConnectedChannel() == 2; }))
      << ScriptedPeer::Instance().Faults() << " steps " << ScriptedPeer::Instance().StepsDone() << " flags "
      << static_cast<int>(g_kNetwork.GetFlags());
  EXPECT_EQ(g_kNetwork.GetFlags(), QdClientNetwork::FLAG_SWITCH);
  EXPECT_EQ(g_kNetwork.GetConnectedRealm(), 1);
  EXPECT_EQ(g_kNetwork.GetSelectedChannel(), 0);
  // The log-in session is gone; the account stays for a channel change.
  EXPECT_EQ(g_kNetwork.GetAccountID(), L"tester");
  EXPECT_EQ(g_kNetwork.GetPassword(), UNI(kPeerPassword));
  ASSERT_TRUE(QdLoginRoad::Instance().SendSelectCharacter(kCharacter));
  ASSERT_TRUE(PumpUntil(6, [] { return true; })) << ScriptedPeer::Instance().Faults();
  EXPECT_EQ(ScriptedPeer::Instance().Faults(), "");
  NiLogger::FlushAllLogFiles();
  const std::string kLog = vtest::ReadFile(m_kFolder / "client.log");
  EXPECT_NE(kLog.find("OnConnectFromLogin"), std::string::npos) << "the network wrote its log";
  EXPECT_EQ(kLog.find(kPeerPassword), std::string::npos);
  const std::string kOptions = vtest::ReadFile(m_kFolder / "Config.xml");
  EXPECT_NE(kOptions.find("tester"), std::string::npos);
  EXPECT_EQ(kOptions.find(kPeerPassword), std::string::npos);
}

}  // namespace
}  // namespace logintest
