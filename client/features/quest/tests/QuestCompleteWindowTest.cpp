// The quest completion notice from a ready list of lines: its layout, and
// the lines and the end handed to the window's script on their timers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/actor/QdActor.h"
#include "client/features/quest/QdQuestMan.h"
#include "client/features/quest/QdQuestPort.h"
#include "client/features/quest/tests/QuestWindowTestSupport.h"
#include "client/script/QdTextLookup.h"
#include "client/script/feature/QdEventTimer.h"
#include "client/world/actions/QdAction.h"
#include "client/world/actions/tests/PlayerPilotRegistry.h"
#include "rules/player/QdPlayer.h"
#include "rules/quest/QdMyQuest.h"
#include "rules/quest/QdQuestInfo.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/units/tests/FakeUnit.h"
#include <tinyxml.h>
#include "xui/tests/XuiFixture.h"

namespace questcomplete {
namespace {

// Opens the completion window by two roads: ShowQuestCompleteWindow takes finished lines, while
// ShowQuestComplete takes a quest number and shows the lines that the quest's reward row, its XML
// and the text table yield. Either way the window comes with named global timers, one per line and
// one for the end, and the tests fire them by moving a fake clock. The quest manager, tables,
// timers and text pointer are program-wide, so TearDown resets what the tests touched.
constexpr const char* kLayout = R"(<XUI><FORM ID="SFRM_QUEST_COMPLETE" W="300" H="200">
  <FORM ID="IMG_BG1" W="300" H="50"/><FORM ID="IMG_BG2" W="300" H="10"/>
  <FORM ID="IMG_BG3" X="4" Y="0" W="300" H="20"/></FORM></XUI>)";

// The fake clock stands still until a test moves it, so timers come due at exact moments without
// waiting.
float g_fNow = 0.0f;
float Now() { return g_fNow; }

class QuestCompleteWindowTest : public xuitest::XuiTest {
 protected:
  void SetUp() override {
    XuiTest::SetUp();
    ASSERT_TRUE(Load(kLayout));
    g_fNow = 0.0f;
    QdEventTimer::SetClock(&Now);
  }
  void TearDown() override {
    // The manager remembers which completions it has told; 2061 is forgotten so that a repeated
    // run starts fresh.
    QdQuestMan::Instance().EraseShownCompletion(2061);
    QdQuestMan::Instance().m_iSelect1 = 0;
    IPilotRegistry::SetCurrent(nullptr);
    Kt::TSingleton<CTableDataManager>::Instance().Clear();
    // The text table is a fixture member, so the global pointer to it must not stay behind.
    g_pkTT = nullptr;
    QdEventTimer::Instance().DelAllTimer();
    QdEventTimer::SetClock(nullptr);
    XuiTest::TearDown();
  }
  QdTextLookup m_kTexts;
  questtest::QuestUnit m_kPlayer;
  actiontest::PlayerPilot m_kPilot;
  actiontest::PlayerRegistry m_kRegistry;

  // A quest of type 1 with its reward row and its XML's own elements.
  static void LoadQuest(int32_t iQuestNo, int32_t iExp, int32_t iMoney, int32_t iValue2, const std::string& kBody) {
    DefTables kSlots;
    tagTblDefQuestReward kRow;
    // The reward values go by position in f4: 1 is the type, 2 the experience, 3 the money and 9
    // the second value, which is told as points.
    kRow.f2 = iQuestNo;
    kRow.f4[1] = 1;
    kRow.f4[2] = iExp;
    kRow.f4[3] = iMoney;
    kRow.f4[9] = iValue2;
    tabletest::At<tablepos::kDefQuestReward>(kSlots).emplace(tagTBL_KEY<int>(iQuestNo), kRow);
    // A failed ASSERT leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop the test as well.
    ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), kSlots));
    TiXmlDocument kXml;
    kXml.Parse(("<QUEST><ID>" + std::to_string(iQuestNo) + "</ID>" + kBody + "</QUEST>").c_str());
    QdQuestMan::Instance().ParseXml(kXml.RootElement());
  }
  // The texts given, and the unit as the local player.
  void Prepare(const std::vector<std::pair<int32_t, std::wstring>>& kTexts, CUnit& kPlayer) {
    for (const auto& [iNo, kText] : kTexts) m_kTexts.SetText(iNo, kText);
    g_pkTT = &m_kTexts;
    // The unit is kept by pointer: a test that passes a local one has to clear the registry before
    // that unit goes out of scope.
    m_kPilot.unit = &kPlayer;
    m_kRegistry.pilot = &m_kPilot;
    IPilotRegistry::SetCurrent(&m_kRegistry);
  }
  static bool Pending(const std::string& kName) { return QdEventTimer::Instance().IsGlobalTimer(kName.c_str()); }
  static void TickAt(float fNow) {
    // The clock moves first, because Update is given the time read back through it.
    g_fNow = fNow;
    QdEventTimer::Instance().Update(QdEventTimer::Now());
  }
};

TEST_F(QuestCompleteWindowTest, FiveLinesComeAFifthOfASecondApartAndTheEndAtFourPointTwo) {
  QdQuestMan::Instance().ShowQuestCompleteWindow(
      {L"Experience 10", L"Gold 1", L"Sword 'of' doom", L"Two\nlines", L"Shield"});
  XUI::CXUI_Wnd* pkWnd = manager->FindOpen(L"SFRM_QUEST_COMPLETE");
  ASSERT_NE(pkWnd, nullptr);
  EXPECT_EQ(pkWnd->GetControl(L"IMG_BG2")->Height(), 30);
  // The 80 is the 50 of IMG_BG1 plus the 30 to which IMG_BG2 has grown from its 10. The layout's Y
  // of 0 is replaced, its X of 4 kept.
  EXPECT_EQ(pkWnd->GetControl(L"IMG_BG3")->Location().y, 80) << "below the first image and the gap";
  EXPECT_EQ(pkWnd->GetControl(L"IMG_BG3")->Location().x, 4);
  EXPECT_EQ(QdEventTimer::Instance().GetCount(), 6u);
  // Line i is due at 0.5 + 0.2 * i seconds. Each timer is checked just before and just after its
  // moment, so one that came early or late would fail.
  const float kDue[] = {0.5f, 0.7f, 0.9f, 1.1f, 1.3f};
  for (int i = 0; i < 5; ++i) {
    const std::string kName = "EVENT_SFRM_QUEST_COMPLETE_" + std::to_string(i);
    TickAt(kDue[i] - 0.01f);
    EXPECT_TRUE(Pending(kName)) << i;
    TickAt(kDue[i] + 0.001f);
    EXPECT_FALSE(Pending(kName)) << i;
  }
  TickAt(4.19f);
  EXPECT_TRUE(Pending("EVENT_END_SFRM_QUEST_COMPLETE"));
  TickAt(4.21f);
  EXPECT_FALSE(Pending("EVENT_END_SFRM_QUEST_COMPLETE"));
}

// 2061: 300 experience, 1234567 money and two items, which go unnamed
// without the window port that names items. Told once; the same again
// tells nothing.
TEST_F(QuestCompleteWindowTest, AFinishedQuestTellsItsRewardsOnce) {
  ASSERT_NO_FATAL_FAILURE(LoadQuest(2061, 300, 1234567, 0,
                                    "<REWARD><SELECT1 COUNT='1'><ITEM COUNT='1'>11</ITEM>"
                                    "<ITEM COUNT='3'>12</ITEM></SELECT1></REWARD>"));
  Prepare({{450011, L"Experience %d"}, {450012, L"Gold %s"}, {450013, L"Item %s"}, {450014, L"%s x %d"},
           {700051, L"%I64dg"}, {700050, L"%I64ds"}, {700049, L"%I64dc"}},
          m_kPlayer);
  // The second item is chosen, yet no item line follows, so only experience and money are expected
  // below.
  QdQuestMan::Instance().m_iSelect1 = 2;
  std::vector<std::wstring> kLines;
  ASSERT_TRUE(QdQuestMan::Instance().BuildRewardLines(*QdQuestMan::Instance().GetQuest(2061), kLines));
  // 1234567 copper split by hundreds: 67 copper remain, then 45 silver, then 123 gold.
  EXPECT_EQ(kLines, (std::vector<std::wstring>{L"Experience 300", L"Gold 123g45s67c"}));
  QdQuestMan::Instance().EraseShownCompletion(2061);
  QdQuestMan::Instance().ShowQuestComplete(2061);
  EXPECT_EQ(QdEventTimer::Instance().GetCount(), 3u) << "two lines and the end";
  // The first notice's timers are removed so that a count of 0 after the second call means that it
  // set none.
  QdEventTimer::Instance().DelAllTimer();
  QdQuestMan::Instance().ShowQuestComplete(2061);
  EXPECT_EQ(QdEventTimer::Instance().GetCount(), 0u) << "told once";
  // The item change that resets the quest takes it from the history.
  QdQuestPort().RemoveQuestHistory(2061);
  QdQuestMan::Instance().ShowQuestComplete(2061);
  EXPECT_EQ(QdEventTimer::Instance().GetCount(), 3u) << "told again";
}

// 2062 under the play-time limit at 1 %: 300 experience tell 3, the second
// value 80 tells 1 (0.8 is raised), 250 copper tell 2.
TEST_F(QuestCompleteWindowTest, ThePlayTimeLimitCutsTheToldRewards) {
  ASSERT_NO_FATAL_FAILURE(LoadQuest(2062, 300, 250, 80, ""));
  QdPlayer kPlayer;
  kPlayer.SetPlayFlag(QdPlayerPlayTime::kUse);
  kPlayer.SetRate1(1);
  // Only the copper text is supplied, which is enough: the cut money has no silver or gold part.
  Prepare({{450011, L"Experience %d"}, {450270, L"Points %d"}, {450012, L"Gold %s"}, {700049, L"%I64dc"}}, kPlayer);
  const QdQuestInfo* pkQuest = QdQuestMan::Instance().GetQuest(2062);
  ASSERT_NE(pkQuest, nullptr);
  std::vector<std::wstring> kLines;
  ASSERT_TRUE(QdQuestMan::Instance().BuildRewardLines(*pkQuest, kLines));
  // The money loses its fraction, 2.5 becoming 2, while the second value's 0.8 goes up to 1.
  EXPECT_EQ(kLines, (std::vector<std::wstring>{L"Experience 3", L"Points 1", L"Gold 2c"}));
  // kPlayer is local and dies before TearDown runs, so the registry lets go of it here.
  IPilotRegistry::SetCurrent(nullptr);
}

TEST_F(QuestCompleteWindowTest, NoLinesStillEndTheWindow) {
  QdQuestMan::Instance().ShowQuestCompleteWindow({});
  EXPECT_NE(manager->FindOpen(L"SFRM_QUEST_COMPLETE"), nullptr);
  EXPECT_EQ(QdEventTimer::Instance().GetCount(), 1u);
  // Without lines the end is due by 3.21 seconds, against 4.2 with five of them.
  TickAt(3.21f);
  EXPECT_EQ(QdEventTimer::Instance().GetCount(), 0u);
}

// While the player's actor plays its class promotion (by the action's
// number or its id) no notice opens over it; another action lets it open.
TEST_F(QuestCompleteWindowTest, NoNoticeOpensOverTheClassPromotion) {
  NiPointer<QdActor> spActor = new QdActor;
  m_kPilot.actor = spActor;
  m_kPilot.unit = &m_kPlayer;
  m_kRegistry.pilot = &m_kPilot;
  IPilotRegistry::SetCurrent(&m_kRegistry);
  const struct {
    int32_t actionNo;
    const char* id;
    bool shown;
  } cases[] = {
      {100009801, "a_other", false},
      {100009901, "a_other", false},
      {1, "a_class_promotion_human", false},
      {1, "a_class_promotion_dragonian", false},
      {1, "a_idle", true},
  };
  // The row that opens the notice has to stay last: nothing closes the window or its timers
  // between rows, so a refused row after it would still find them.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    auto* pkAction = new QdAction;
    pkAction->SetActionNo(c.actionNo);
    pkAction->SetID(c.id);
    spActor->CastingComplete(pkAction);
    QdQuestMan::Instance().ShowQuestCompleteWindow({L"Experience 10"});
    EXPECT_EQ(manager->FindOpen(L"SFRM_QUEST_COMPLETE") != nullptr, c.shown);
    EXPECT_EQ(QdEventTimer::Instance().GetCount(), c.shown ? 2u : 0u);
  }
  // The actor belongs to this test, so the pilot gives it up before the test returns.
  m_kPilot.actor = nullptr;
}

}  // namespace
}  // namespace questcomplete
