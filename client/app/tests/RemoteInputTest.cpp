/*
 * Feeds packets and disconnect notices to a QdRemoteManager and checks what comes out when
 * UpdateInput runs, which stands for one frame. Packets without a handler reach the input
 * observers; others change global state such as the disconnect reason, the login windows or the
 * synchronized clock. Outgoing packets are caught by a recording sender, and a manual clock makes
 * the latency sums exact. Much of the state is global, so the fixture sets it before a test and
 * clears it afterwards.
 */
#include <gtest/gtest.h>

#include <tinyxml.h>

#include <algorithm>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "base/util/ClockService.h"
#include "client/actor/QdActorSyncClock.h"
#include "client/app/QdClientDisplayHooks.h"
#include "client/app/QdClientHooks.h"
#include "client/app/QdClientNetwork.h"
#include "client/app/QdErrorCodeTable.h"
#include "client/app/QdIInputObserver.h"
#include "client/app/QdInput.h"
#include "client/app/QdLauncherArgs.h"
#include "client/app/QdRemoteManager.h"
#include "client/app/tests/AppTestSupport.h"
#include "client/world/render/QdRenderMan.h"
#include "client/world/render/tests/RenderTestSupport.h"
#include "net/core/SESSION_KEY.h"
#include "rules/time/QdGameClock.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

// A type nothing handles, so its packets go on to the observers, under the key 60001 + 100000 =
// 160001.
constexpr uint16_t kUnhandledType = 60001;

// The remote keys the observers receive, with the first payload word.
class RemoteObserver : public QdIInputObserver {
 public:
  RemoteObserver() : QdIInputObserver(1) {}
  bool ProcessInput(QdInput* pkInput) override {
    uint32_t uiWord = 0;
    // Takes the word out of the packet itself, so a second read would find what follows it.
    if (pkInput->GetPacket()) pkInput->GetPacket()->Pop(uiWord);
    m_kSeen.push_back({pkInput->GetUKey(), uiWord});
    return true;
  }
  struct Seen {
    uint32_t uiKey;
    uint32_t uiWord;
  };
  std::vector<Seen> m_kSeen;
};

// The packets the client network sends, by session.
std::vector<std::pair<Tesk::SESSION_KEY, std::vector<uint8_t>>>& SentPackets() {
  // The sender is a plain function without an object, so it can reach the record only through a
  // static.
  static std::vector<std::pair<Tesk::SESSION_KEY, std::vector<uint8_t>>> kSent;
  return kSent;
}

bool RecordSend(const Tesk::SESSION_KEY& kKey, const Kt::Stream& kPacket) {
  SentPackets().push_back({kKey, kPacket.Data()});
  return true;
}

class RemoteInputTest : public ::testing::Test {
 protected:
  // The observer is reset, added and applied in this order, and the sent packets of an earlier
  // test are dropped. The default session key means that there is no switch session yet.
  void SetUp() override {
    QdIInputManager::ResetObservers();
    QdIInputManager::AddInputObserver(&m_kObserver);
    QdIInputManager::ApplyObservers();
    QdActorSyncClock::Reset();
    SentPackets().clear();
    QdClientNetwork::SetSender(&RecordSend);
    g_kNetwork.SetFlags(0);
    g_kNetwork.SetSwitchSessionKey(Tesk::SESSION_KEY());
    g_pkRemoteManager = &m_kManager;
  }
  // The manager and the observer are members and die after this, so the globals that point to them
  // are cleared first. The error table is created by one test only; deleting null in the others
  // does nothing.
  void TearDown() override {
    g_pkRemoteManager = nullptr;
    QdClientNetwork::SetSender(nullptr);
    QdIInputManager::ResetObservers();
    delete g_pkErrorCodeTable;
    g_pkErrorCodeTable = nullptr;
    g_kDisconnectReason.clear();
    g_bSwitchDisconnected = false;
  }
  static Kt::Stream Packet(uint16_t usType, uint32_t uiWord) {
    Kt::Stream kPacket(usType);
    kPacket.Push(uiWord);
    return kPacket;
  }

  // Declared first, so it exists before the manager and outlives it.
  Kt::ManualClock m_kClock;
  RemoteObserver m_kObserver;
  QdRemoteManager m_kManager;
};

TEST_F(RemoteInputTest, PacketsOfManyThreadsKeepTheirOrderAndLaterOnesWaitAFrame) {
  constexpr uint32_t kPerThread = 500;
  std::vector<std::thread> kThreads;
  for (uint32_t t = 0; t < 4; ++t) {
    kThreads.emplace_back([this, t] {
      for (uint32_t i = 0; i < kPerThread; ++i) {
        // The thread goes into the high half and the running number into the low: thread 2, packet
        // 5 is 0x20005. 500 numbers fit the 16 bits.
        Kt::Stream kPacket = Packet(kUnhandledType, t << 16 | i);
        m_kManager.AddPacket(kPacket);
      }
    });
  }
  for (std::thread& kThread : kThreads) kThread.join();
  m_kManager.UpdateInput();
  ASSERT_EQ(m_kObserver.m_kSeen.size(), 4 * kPerThread);
  // The threads may interleave in any way, so there is one counter for each, and only the order
  // within a thread is checked.
  uint32_t auiNext[4] = {};
  for (const RemoteObserver::Seen& kSeen : m_kObserver.m_kSeen) {
    EXPECT_EQ(kSeen.uiKey, kUnhandledType + 100000u);
    const uint32_t t = kSeen.uiWord >> 16;
    // An ASSERT, because t is the index into the array on the next line.
    ASSERT_LT(t, 4u);
    EXPECT_EQ(kSeen.uiWord & 0xFFFF, auiNext[t]++) << "in arrival order";
  }
  EXPECT_EQ(m_kManager.PendingCount(), 0u);
}

// The first packet's handling adds a scene; the second finds it in place.
class SceneAddingObserver : public QdIInputObserver {
 public:
  explicit SceneAddingObserver(const std::vector<std::string>& kLog) : QdIInputObserver(1), m_kLog(kLog) {}
  bool ProcessInput(QdInput*) override {
    if (m_iPackets++ == 0) {
      QdRenderMan::GetInstance().AddScene("ui", false);
    } else {
      m_bSceneInPlace = std::find(m_kLog.begin(), m_kLog.end(), "ui:add") != m_kLog.end();
    }
    return true;
  }
  bool m_bSceneInPlace = false;

 private:
  const std::vector<std::string>& m_kLog;
  int m_iPackets = 0;
};

TEST_F(RemoteInputTest, TheScenesAPacketAddsAreInPlaceForTheNextPacket) {
  InstallClientDisplayHooks();
  std::vector<std::string> kLog;
  QdRenderMan& kScenes = QdRenderMan::GetInstance();
  // The factory and the scenes it makes refer to kLog, a local. That is why the scenes are removed
  // and the factory is unset before the test ends.
  kScenes.SetSceneFactory([&kLog](const char*, bool, QdRenderMan*, bool&) -> QdIXmlObject* {
    return new rendertest::RecordingScene("ui", 100, kLog);
  });
  SceneAddingObserver kAdder(kLog);
  QdIInputManager::ResetObservers();
  QdIInputManager::AddInputObserver(&kAdder);
  QdIInputManager::ApplyObservers();
  for (uint32_t uiWord : {1u, 2u}) {
    Kt::Stream kPacket = Packet(kUnhandledType, uiWord);
    // Both packets wait for the same UpdateInput, so the scene has to be put in place between two
    // packets of one frame, not at its end.
    m_kManager.AddPacket(kPacket);
  }
  m_kManager.UpdateInput();
  EXPECT_TRUE(kAdder.m_bSceneInPlace);
  kScenes.RemoveAllScene(nullptr);
  kScenes.InvalidateSceneContainer();
  kScenes.SetSceneFactory(nullptr);
  // Takes back the display hooks installed at the top.
  ClientHooks() = QdClientHooks();
}

TEST_F(RemoteInputTest, ShortPacketsAreOfTypeZero) {
  // One byte cannot hold the two-byte type. Such a packet is still delivered, as type 0 with the
  // key 100000, and so is an empty one.
  Kt::Stream kOneByte;
  kOneByte.Push(uint8_t{7});
  m_kManager.AddPacket(kOneByte);
  Kt::Stream kEmpty;
  m_kManager.AddPacket(kEmpty);
  m_kManager.UpdateInput();
  ASSERT_EQ(m_kObserver.m_kSeen.size(), 2u);
  EXPECT_EQ(m_kObserver.m_kSeen[0].uiKey, 100000u);
  EXPECT_EQ(m_kObserver.m_kSeen[1].uiKey, 100000u);
}

TEST_F(RemoteInputTest, TheClockRecordIsReadAtOnceAndTheRestQueuedAsType58) {
  Kt::Stream kPacket(QdRemoteManager::PT_CLOCK_SYNC);
  // Puts the clock record between the type and the payload, where PreProcessPacket expects it.
  Kt::TSingleton<QdGameClock>::Instance().WriteSyncTime(1, kPacket);
  kPacket.Push(uint8_t{'A'});
  kPacket.Push(uint8_t{'B'});
  EXPECT_FALSE(m_kManager.PreProcessPacket(kPacket));
  // The record is gone and the type is 58, low byte first, with A and B untouched. The read
  // position is back at 0, so the next reader starts with the type.
  EXPECT_EQ(kPacket.Data(), (std::vector<uint8_t>{58, 0, 'A', 'B'}));
  EXPECT_EQ(kPacket.RdPos(), 0u);
}

TEST_F(RemoteInputTest, TheDisconnectReasonTravelsInTheNoticeToTheMainThread) {
  TiXmlDocument kErrors;
  kErrors.Parse("<ERROR><ERRNO value=\"5\" name=\"E\"><DESCRIPTION>Server full</DESCRIPTION></ERRNO></ERROR>");
  g_pkErrorCodeTable = new QdErrorCodeTable;
  ASSERT_TRUE(g_pkErrorCodeTable->ParseXml(kErrors.RootElement()));
  Kt::Stream kReason(QdRemoteManager::PT_DISCONNECT_REASON);
  kReason.Push(uint32_t{0});
  // Codes are offset by 100: 105 - 100 = 5, the ERRNO in the table above.
  kReason.Push(uint8_t{105});
  m_kManager.AddPacket(kReason);
  EXPECT_EQ(m_kManager.PendingCount(), 0u) << "handled at once";
  EXPECT_EQ(g_kDisconnectReason, L"") << "not written on the network thread";
  // The reason waits in the manager until a notice carries it; only UpdateInput, on the main
  // thread, writes the global.
  m_kManager.AddDisconnectNotice(1);
  m_kManager.UpdateInput();
  EXPECT_EQ(g_kDisconnectReason, L"Server full");
  EXPECT_TRUE(g_bSwitchDisconnected);
  Kt::Stream kEmpty(QdRemoteManager::PT_DISCONNECT_REASON);
  kEmpty.Push(uint32_t{0});
  kEmpty.Push(uint8_t{0});
  m_kManager.AddPacket(kEmpty);
  m_kManager.AddDisconnectNotice(1);
  m_kManager.UpdateInput();
  EXPECT_EQ(g_kDisconnectReason, L"") << "no code and no text empty the reason";
  // An error number below 100 names no table entry (it used to wrap to a
  // huge index); a field a cut reason lacks reads as 0, which empties it.
  Kt::Stream kLow(QdRemoteManager::PT_DISCONNECT_REASON);
  kLow.Push(uint32_t{0});
  kLow.Push(uint8_t{5});
  m_kManager.AddPacket(kLow);
  m_kManager.AddDisconnectNotice(1);
  m_kManager.UpdateInput();
  EXPECT_EQ(g_kDisconnectReason, L"");
  Kt::Stream kFull(QdRemoteManager::PT_DISCONNECT_REASON);
  kFull.Push(uint32_t{0});
  kFull.Push(uint8_t{105});
  // A full reason goes in first and is not yet delivered. The empty result therefore proves that
  // the cut one replaced it, and not merely that nothing was pending.
  m_kManager.AddPacket(kFull);
  Kt::Stream kCut(QdRemoteManager::PT_DISCONNECT_REASON);
  // Two bytes where a four-byte field is expected.
  kCut.Push(uint16_t{0});
  m_kManager.AddPacket(kCut);
  m_kManager.AddDisconnectNotice(1);
  m_kManager.UpdateInput();
  EXPECT_EQ(g_kDisconnectReason, L"");
  Kt::Stream kTextOnly(QdRemoteManager::PT_DISCONNECT_REASON);
  kTextOnly.Push(uint32_t{0});
  m_kManager.AddPacket(kFull);
  m_kManager.AddPacket(kTextOnly);
  m_kManager.AddDisconnectNotice(1);
  m_kManager.UpdateInput();
  EXPECT_EQ(g_kDisconnectReason, L"") << "no error code: 0";
}

TEST_F(RemoteInputTest, ALostLoginSessionReopensTheLoginWindowsOnlyBeforeASwitchSession) {
  XUI::CXUI_Manager& kWindows = XUI::CXUI_Manager::Instance();
  TiXmlDocument kLayouts;
  kLayouts.Parse("<XUI><FORM ID=\"LoginBg\"/><FORM ID=\"LoginDlg\"/></XUI>");
  ASSERT_TRUE(kWindows.ParseDocument(kLayouts));
  // Set to false so that the true below can only come from the notice.
  QdLauncherArgs::Instance().SetUsed(false);
  // With a switch session present, losing the login session is expected and no window opens. The
  // default key further down takes that session away, and the same notice then opens both forms.
  g_kNetwork.SetSwitchSessionKey(Tesk::SESSION_KEY(Kt::GUID::Create(), Kt::GUID::Create()));
  m_kManager.AddDisconnectNotice(0);
  m_kManager.UpdateInput();
  EXPECT_TRUE(QdLauncherArgs::Instance().IsUsed());
  EXPECT_EQ(kWindows.FindActive(L"LoginBg"), nullptr);
  g_kNetwork.SetSwitchSessionKey(Tesk::SESSION_KEY());
  m_kManager.AddDisconnectNotice(0);
  m_kManager.UpdateInput();
  EXPECT_NE(kWindows.FindActive(L"LoginBg"), nullptr);
  EXPECT_NE(kWindows.FindActive(L"LoginDlg"), nullptr);
  EXPECT_FALSE(g_bSwitchDisconnected);
  kWindows.CloseAll();
  kWindows.DestroyAll();
  kWindows.ClearTemplates();
  // The window types go with the windows; later tests need them.
  kWindows.RegistBuiltinTypes();
}

// The server going closes the switch session and a log-in session still
// open (the one of a refused log-in) together: their two notices come in
// one frame, the switch's first, and the flush stays due.
TEST_F(RemoteInputTest, ALoginNoticeAfterTheSwitchsInOneFrameKeepsTheFlushDue) {
  // Notice 1 sets the flag; notice 0, handled after it in the same frame, must not clear it.
  g_kNetwork.SetSwitchSessionKey(Tesk::SESSION_KEY(Kt::GUID::Create(), Kt::GUID::Create()));
  m_kManager.AddDisconnectNotice(1);
  m_kManager.AddDisconnectNotice(0);
  m_kManager.UpdateInput();
  EXPECT_TRUE(g_bSwitchDisconnected);
}

// The reply is processed whenever it arrives: one before any request
// counts its round trip from the request time 0.
TEST_F(RemoteInputTest, TheLatencyFoldsHalfRoundTripsOfEveryReply) {
  Kt::Stream kReply(PT_M_C_ANS_SYNC_TIME);
  kReply.Push(uint32_t{5000});
  m_kClock.SetTick(40000);
  m_kManager.AddPacket(kReply);
  m_kManager.UpdateInput();
  // The first reply is taken whole, with nothing to average: (40000 - 0) / 2 = 20000. The
  // synchronized time is this latency plus the 5000 in the reply.
  EXPECT_EQ(QdActorSyncClock::GetAverageLatency(), 40000u / 2) << "no request was out: from 0";
  EXPECT_EQ(QdActorSyncClock::GetSynchronizedTime(), 20000u + 5000u);
  m_kManager.SetUseSyncTime(true);
  m_kManager.UpdateInput();
  ASSERT_EQ(SentPackets().size(), 1u);
  // The request is its type alone, 0x333E with the low byte first.
  EXPECT_EQ(SentPackets()[0].second, (std::vector<uint8_t>{0x3E, 0x33}));
  EXPECT_EQ(QdActorSyncClock::GetSyncRequestTime(), 40000u) << "its send time noted";
  m_kClock.Advance(200);
  m_kManager.AddPacket(kReply);
  m_kManager.UpdateInput();
  // L/2 + h/2 with L 20000 and h 200 / 2.
  EXPECT_EQ(QdActorSyncClock::GetAverageLatency(), 10000u + 50u);
  EXPECT_EQ(QdActorSyncClock::GetSynchronizedTime(), 10050u + 5000u);
  // The clock is now at 50200, 10200 after the request at 40000, so a new request is due and its
  // time becomes 50200.
  m_kClock.Advance(10000);
  m_kManager.UpdateInput();
  ASSERT_EQ(SentPackets().size(), 2u) << "the next request after 10 s";
  m_kClock.Advance(61);
  m_kManager.AddPacket(kReply);
  m_kManager.UpdateInput();
  // Integer halves at each step: 61 / 2 = 30, then 10050 / 2 + 30 / 2 = 5025 + 15 = 5040.
  EXPECT_EQ(QdActorSyncClock::GetAverageLatency(), 10050u / 2 + 30u / 2);
}

// No packet is refused: however many wait, the next frame takes them all.
TEST_F(RemoteInputTest, EveryPacketIsQueuedAndTakenByTheNextFrame) {
  Kt::Stream kPacket = Packet(kUnhandledType, 1);
  // More than the 65535 a 16-bit count could hold.
  for (size_t i = 0; i < 70000; ++i) m_kManager.AddPacket(kPacket);
  EXPECT_EQ(m_kManager.PendingCount(), 70000u);
  m_kManager.UpdateInput();
  EXPECT_EQ(m_kManager.PendingCount(), 0u);
}

TEST_F(RemoteInputTest, TheSlotTableKeepsTheFirstScriptOfAKeyAndReportsBadSlots) {
  TiXmlDocument kDocument;
  kDocument.Parse(
      "<REMOTEINPUT><SLOT KEY=\"100123\" SCRIPT=\"First\"/><SLOT KEY=\"100123\" SCRIPT=\"Second\"/>"
      "<SLOT KEY=\"0\" SCRIPT=\"Zero\"/><SLOT KEY=\"100200\"/><SLOT KEY=\"100300\" SCRIPT=\"S\" X=\"1\"/>"
      "<OTHER/></REMOTEINPUT>");
  apptest::ChannelCapture kErrors(8);
  QdRemoteManager kManager;
  EXPECT_TRUE(kManager.ParseXml(kDocument.RootElement()));
  // Of the five slots two remain. The second 100123 is a repeat, key 0 and the slot without a
  // script are not stored, and 100300 is kept although its extra attribute X is reported. None of
  // this, nor the unknown OTHER element, makes ParseXml return false.
  EXPECT_EQ(kManager.Slots().size(), 2u);
  EXPECT_EQ(kManager.Slots().at(100123), "First");
  EXPECT_EQ(kManager.Slots().at(100300), "S");
  EXPECT_TRUE(kErrors.Contains("Incorrect Config Set"));
  EXPECT_TRUE(kErrors.Contains("Incoreect Attr 'X'"));
}

}  // namespace
