// A party member's offer to share a quest (12555 reaches the quest port):
// one yes/no box per quest, the box's answer sent once as 12556, a member
// outside the party told, and an offer whose box never showed not held.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "client/app/tests/PacketCapture.h"
#include "client/features/quest/QdQuestMan.h"
#include "client/features/quest/QuestInstall.h"
#include "client/features/quest/QuestSeams.h"
#include "client/features/quest/tests/EventScriptTestSupport.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/ports/IQuestPort.h"
#include "client/net/tests/OneMemberParty.h"
#include "client/net/tests/ReportLog.h"
#include "client/script/QdTextLookup.h"
#include "client/uiscript/IUIQuestPort.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "testing/Fixture.h"

namespace {

// Plays a party member's offer from both ends: Offer enters through the quest port, and Answer
// returns the player's choice through the UI's quest port. In between, the showYesNoBox seam
// records each box instead of opening a window, and PacketCapture holds what is sent. An offer
// that showed its box keeps its quest waiting, and while it waits a second offer of that quest
// opens nothing. An answer or the manager's Clear ends the wait.
constexpr int32_t kOfferBox = 39;
constexpr int32_t kSharedQuest = 1971;
const Kt::GUID kStranger(L"00000000-0000-0000-0000-0000000000FF");

// Keeps the text numbers of the box lines in the order they were reported, so a test can compare
// the whole list and also notice an extra line.
class BoxLineLog : public nettest::ReportLog {
 public:
  void ShowMsgBoxLogTT(int32_t textNo) override { boxLines.push_back(textNo); }
  std::vector<int32_t> boxLines;
};

// The fields stand in the order of showYesNoBox's arguments, because the seam in SetUp fills them
// by position from a braced list.
struct ShownBox {
  std::wstring kText;
  Kt::GUID kOwner;
  int32_t iType = 0;
  int32_t iValue = 0;
};

class QuestShareOffersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Installed first, so the party, report and box callback set below are the ones in force
    // whatever the installation has put there.
    InstallQuest();
    m_kParty.member = Kt::GUID(L"01234567-89AB-CDEF-0123-456789ABCDEF");
    Ports().party = &m_kParty;
    Ports().report = &m_kReport;
    QuestSeams::Get().showYesNoBox = [this](const std::wstring& kText, const Kt::GUID& kOwner, int32_t iType,
                                            int32_t iValue) { m_kBoxes.push_back({kText, kOwner, iType, iValue}); };
    m_pkSavedTexts = g_pkTT;
    // The first %s takes the quest's title and the second the member's name, so the offer of 1971
    // reads "Share The herbs from Mira?".
    m_kTexts.SetText(401430, L"Share %s from %s?");
    m_kTexts.SetText(questtest::TestQuestTitle(kSharedQuest), L"The herbs");
    g_pkTT = &m_kTexts;
    questtest::LoadTestQuests({{kSharedQuest, 1}});
  }
  void TearDown() override {
    // The manager is a single instance that outlives the test. An offer left waiting in it would
    // make the next test's first offer of 1971 open no box.
    QdQuestMan::Instance().Clear();
    QdQuestMan::Instance().RemoveQuest(kSharedQuest);
    questtest::ClearTestQuestTable();
    // The global pointer must leave m_kTexts before the fixture is destroyed; the box callback
    // below is cleared for the same reason, as it captures this.
    g_pkTT = m_pkSavedTexts;
    QuestSeams::Get().showYesNoBox = nullptr;
    Ports() = DispatchPorts();
    FeaturePorts() = UIFeaturePorts();
  }
  static void Offer(const Kt::GUID& kFrom, int32_t iQuestNo) { Ports().quest->AskSharedQuest(kFrom, iQuestNo); }
  // The answer names the party member as the one who offered, whoever the test's offer came from.
  void Answer(int32_t iQuestNo, int32_t iAccept) {
    FeaturePorts().quests->AnswerQuestShare(m_kParty.member, iQuestNo, iAccept);
  }

  nettest::OneMemberParty m_kParty;
  BoxLineLog m_kReport;
  QdTextLookup m_kTexts;
  QdTextLookup* m_pkSavedTexts = nullptr;
  std::vector<ShownBox> m_kBoxes;
  PacketCapture m_kPackets;
};

TEST_F(QuestShareOffersTest, AnOfferAsksOnceAndItsAnswerIsSentOnce) {
  Offer(m_kParty.member, kSharedQuest);
  Offer(m_kParty.member, kSharedQuest);
  ASSERT_EQ(m_kBoxes.size(), 1u) << "a second offer of a quest waiting for its answer opens no box";
  EXPECT_EQ(m_kBoxes[0].kText, L"Share The herbs from Mira?");
  EXPECT_EQ(m_kBoxes[0].kOwner, m_kParty.member);
  EXPECT_EQ(m_kBoxes[0].iType, kOfferBox);
  EXPECT_EQ(m_kBoxes[0].iValue, kSharedQuest);

  Answer(kSharedQuest, 1);
  // The first answer ended the wait, so this one finds no offer and adds no second packet.
  Answer(kSharedQuest, 1);
  // 12556: answer 1, quest 1971, the member's GUID.
  EXPECT_EQ(PacketCapture::Sent(),
            (std::vector<vtest::Bytes>{
                vtest::HexBytes("0C 31 01 B3 07 00 00 67 45 23 01 AB 89 EF CD 01 23 45 67 89 AB CD EF")}));
}

TEST_F(QuestShareOffersTest, ARefusalIsSentAndTheNextOfferAsksAgain) {
  Offer(m_kParty.member, kSharedQuest);
  // A refusal goes out in the same form as a yes, with 00 in place of 01 after the packet type,
  // and it ends the wait too. That is why the next offer opens a second box.
  Answer(kSharedQuest, 0);
  Offer(m_kParty.member, kSharedQuest);
  EXPECT_EQ(m_kBoxes.size(), 2u);
  EXPECT_EQ(PacketCapture::Sent(),
            (std::vector<vtest::Bytes>{
                vtest::HexBytes("0C 31 00 B3 07 00 00 67 45 23 01 AB 89 EF CD 01 23 45 67 89 AB CD EF")}));
}

TEST_F(QuestShareOffersTest, OffersWhoseBoxNeverShowedDoNotHoldTheNextOne) {
  // The stranger's GUID is not the party member's, so the offer ends with a line to the player and
  // leaves nothing waiting.
  Offer(kStranger, kSharedQuest);
  EXPECT_EQ(m_kReport.boxLines, std::vector<int32_t>{401405}) << "a member outside the party is told";
  Offer(m_kParty.member, 1972);
  EXPECT_TRUE(m_kBoxes.empty()) << "an unknown quest asks nothing";
  Answer(kSharedQuest, 1);
  EXPECT_TRUE(PacketCapture::Sent().empty()) << "nothing waited for an answer";

  Offer(m_kParty.member, kSharedQuest);
  EXPECT_EQ(m_kBoxes.size(), 1u) << "the stranger's offer did not keep the quest waiting";
}

TEST_F(QuestShareOffersTest, TheManagersResetDropsTheWaitingOffers) {
  Offer(m_kParty.member, kSharedQuest);
  QdQuestMan::Instance().Clear();
  // Clear drops the offer without sending a refusal for it: the capture is empty for the whole
  // test, not just after this answer.
  Answer(kSharedQuest, 1);
  EXPECT_TRUE(PacketCapture::Sent().empty());
}

}  // namespace
