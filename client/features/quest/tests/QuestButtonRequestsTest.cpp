// The quest dialog's share and remote-complete buttons: each asks the
// server (12554, 12558) only when the quest, the party, the player's
// progress and the ground allow it, and tells every refusal.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "client/actor/QdPilotMan.h"
#include "client/app/tests/PacketCapture.h"
#include "client/features/quest/QdQuestMan.h"
#include "client/features/quest/QuestListGlobals.h"
#include "client/features/quest/QuestSeams.h"
#include "client/features/quest/tests/EventScriptTestSupport.h"
#include "client/features/quest/tests/QuestWindowTestSupport.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/ports/SChatLog.h"
#include "client/net/tests/ReportLog.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/world/QdWorld.h"
#include "client/world/actions/tests/PlayerPilotRegistry.h"
#include "rules/quest/tagUserQuestState.h"
#include "testing/Fixture.h"
#include "xui/tests/XuiFixture.h"

namespace {

// Presses the two quest buttons against a pretend player, party size and world, and checks both
// the lines told and the exact bytes sent. LoadQuests writes the flags that permit sharing and
// remote completion, and Button carries the quest number as the window's custom data. Told lines
// gather in m_kLog and packets in PacketCapture's static list, so a test with several requests
// clears them between steps. The registry, ports and party hook are program-wide and point into
// the fixture, which is why TearDown takes them back.
constexpr int32_t kQuest = 1981;
constexpr int32_t kDailyQuest = 1982;

// Box lines by number, chat lines as "number/mode".
class RequestLog : public nettest::ReportLog {
 public:
  void ShowMsgBoxLogTT(int32_t iTextNo) override { lines.push_back(std::to_string(iTextNo)); }
  void AddLogMessageTT(int32_t iTextNo, const SChatLog& kLog) override {
    lines.push_back(std::to_string(iTextNo) + "/" + std::to_string(kLog.ChatMode()));
  }
  std::vector<std::string> lines;
};

class QuestButtonRequestsTest : public xuitest::XuiTest {
 protected:
  void SetUp() override {
    XuiTest::SetUp();
    m_kPilot.unit = &m_kPlayer;
    m_kRegistry.pilot = &m_kPilot;
    QdPilotMan::Get();
    IPilotRegistry::SetCurrent(&m_kRegistry);
    Ports().report = &m_kLog;
    // The hook reads m_iMembers when it is called, so a test changes the party size by assigning
    // the member. It captures this fixture and must not outlive it.
    QuestSeams::Get().partyMemberCount = [this] { return m_iMembers; };
    m_pkButton = MakeWnd({});
  }
  void TearDown() override {
    QuestSeams::Get().partyMemberCount = nullptr;
    IPilotRegistry::SetCurrent(nullptr);
    // The quests live in the program-wide manager; they are removed so that the next test starts
    // with the flags it loads itself.
    for (int32_t iQuestNo : {kQuest, kDailyQuest}) QdQuestMan::Instance().RemoveQuest(iQuestNo);
    questtest::ClearTestQuestTable();
    Ports() = DispatchPorts();
    // The button is destroyed while the base fixture's window system is still up.
    m_pkButton.reset();
    XuiTest::TearDown();
  }
  // kQuest of type 1 and kDailyQuest of type 8, with the share and remote
  // flags given.
  static void LoadQuests(uint8_t byShareable, uint8_t byRemote) {
    // Both quests carry the same flags, so where a test sees them behave differently the cause is
    // their type, 1 or 8.
    questtest::LoadTestQuests({{kQuest, 1}, {kDailyQuest, 8}}, {}, [=](tagTblDefQuestReward& kRow) {
      kRow.f17 = byShareable;
      kRow.f35 = byRemote;
    });
  }
  void TakeQuest(int32_t iQuestNo, uint8_t byState) {
    tagUserQuestState kState(iQuestNo, byState);
    ASSERT_NE(m_kPlayer.quests.AddIngQuest(&kState, 1), nullptr);
  }
  lwUIWnd Button(int32_t iQuestNo) {
    // Every call writes to the same window, so a wrapper obtained earlier shows the latest number
    // too. Use the result before calling Button again.
    m_pkButton->SetCustomData(&iQuestNo, sizeof iQuestNo);
    return lwUIWnd(m_pkButton.get());
  }

  questtest::QuestUnit m_kPlayer;
  actiontest::PlayerPilot m_kPilot;
  actiontest::PlayerRegistry m_kRegistry;
  RequestLog m_kLog;
  PacketCapture m_kPackets;
  int32_t m_iMembers = 2;
  std::unique_ptr<xuitest::TestWnd> m_pkButton;
};

TEST_F(QuestButtonRequestsTest, ASharedQuestIsAskedForOnlyWithAPartnerAndTheQuestTaken) {
  LoadQuests(1, 0);
  struct Case {
    int32_t iMembers;
    bool bTaken;
    uint8_t byState;
    const char* pcLine;  // nullptr: no line
    bool bSent;
  };
  const Case kCases[] = {
      {0, true, 1, "401407", false},  // no party
      {1, true, 1, "401422", false},  // the player alone
      {2, false, 0, "401406", false}, // not on the quest
      {3, true, 1, nullptr, true},
      {2, true, 4, "401404", true},   // told, yet asked
  };
  for (const Case& kCase : kCases) {
    // The rows share one player. Without this the third row, which must not be on the quest, would
    // still hold it from the second.
    m_kPlayer.quests.ClearIngQuest();
    if (kCase.bTaken) TakeQuest(kQuest, kCase.byState);
    m_iMembers = kCase.iMembers;
    m_kLog.lines.clear();
    PacketCapture::Sent().clear();
    QuestListGlobals::ReqQuestShareToParty(Button(kQuest));
    EXPECT_EQ(m_kLog.lines, kCase.pcLine != nullptr ? std::vector<std::string>{kCase.pcLine}
                                                    : std::vector<std::string>{})
        << kCase.iMembers << " " << int(kCase.byState);
    // 12554: quest 1981 (0x07BD).
    EXPECT_EQ(PacketCapture::Sent(), kCase.bSent ? std::vector<vtest::Bytes>{vtest::HexBytes("0A 31 BD 07 00 00")}
                                                 : std::vector<vtest::Bytes>{})
        << kCase.iMembers << " " << int(kCase.byState);
  }
  // The last row left the quest in state 4, which by itself tells 401404. Getting 401407 instead
  // shows that the party is looked at before the quest's state.
  QuestSeams::Get().partyMemberCount = nullptr;
  m_kLog.lines.clear();
  QuestListGlobals::ReqQuestShareToParty(Button(kQuest));
  EXPECT_EQ(m_kLog.lines, std::vector<std::string>{"401407"}) << "no party answers: the player is in none";
}

TEST_F(QuestButtonRequestsTest, AQuestThatMayNotBeSharedIsToldBeforeThePartyIsAsked) {
  LoadQuests(0, 0);
  TakeQuest(kQuest, 1);
  // Having no party tells 401407 for a quest that may be shared, so the 401404 below proves that
  // the share flag is checked first.
  m_iMembers = 0;
  QuestListGlobals::ReqQuestShareToParty(Button(kQuest));
  EXPECT_EQ(m_kLog.lines, std::vector<std::string>{"401404"});
  QuestListGlobals::ReqQuestShareToParty(Button(1999));
  QuestListGlobals::ReqQuestShareToParty(lwUIWnd(nullptr));
  EXPECT_EQ(m_kLog.lines.size(), 1u) << "an unknown quest or no button asks nothing";
  EXPECT_TRUE(PacketCapture::Sent().empty());
}

TEST_F(QuestButtonRequestsTest, ARemoteCompletionIsAskedWhereTheQuestAndTheGroundAllowIt) {
  LoadQuests(1, 1);
  // Neither quest was taken beforehand, so the request does not depend on the player being on it.
  QuestListGlobals::ReqQuestRemoteComplete(Button(kQuest));
  QuestListGlobals::ReqQuestRemoteComplete(Button(kDailyQuest));
  // 12558 for 1981 (0x07BD) and 1982 (0x07BE): without a world no ground refuses.
  EXPECT_EQ(PacketCapture::Sent(), (std::vector<vtest::Bytes>{vtest::HexBytes("0E 31 BD 07 00 00"),
                                                              vtest::HexBytes("0E 31 BE 07 00 00")}));
  PacketCapture::Sent().clear();

  // Constructing the world is enough for the handler to find it; nothing registers it by hand.
  QdWorld kWorld;
  // The bit 0x04 is the one that refuses: with 0x10 alone, further down, the same daily quest is
  // sent.
  kWorld.SetAttr(0x04 | 0x10);
  QuestListGlobals::ReqQuestRemoteComplete(Button(kDailyQuest));
  EXPECT_TRUE(PacketCapture::Sent().empty());
  // This refusal goes to the chat log in mode 12, hence the slash; a message box would have left
  // the bare number.
  EXPECT_EQ(m_kLog.lines, std::vector<std::string>{"400650/12"});
  QuestListGlobals::ReqQuestRemoteComplete(Button(kQuest));
  EXPECT_EQ(PacketCapture::Sent(), std::vector<vtest::Bytes>{vtest::HexBytes("0E 31 BD 07 00 00")})
      << "a quest of another type is completed there";

  PacketCapture::Sent().clear();
  kWorld.SetAttr(0x10);
  QuestListGlobals::ReqQuestRemoteComplete(Button(kDailyQuest));
  EXPECT_EQ(PacketCapture::Sent().size(), 1u) << "a ground without the bit lets the daily kind go";
}

TEST_F(QuestButtonRequestsTest, AQuestWithoutTheRemoteFlagIsNotCompletedFromAfar) {
  LoadQuests(1, 0);
  QuestListGlobals::ReqQuestRemoteComplete(Button(kQuest));
  QuestListGlobals::ReqQuestRemoteComplete(Button(1999));
  QuestListGlobals::ReqQuestRemoteComplete(lwUIWnd(nullptr));
  EXPECT_TRUE(PacketCapture::Sent().empty());
  // Unlike the refusal by the ground, a missing remote flag is silent: no line and no packet.
  EXPECT_TRUE(m_kLog.lines.empty());
}

}  // namespace
