// The state a content quest shows for the player and the order quests are
// listed in.
#include "client/features/contentquest/QdContentQuestState.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "client/features/contentquest/tests/ContentQuestTestSupport.h"
#include "rules/quest/tagUserQuestState.h"
#include "rules/units/tests/FakeUnit.h"

namespace contentquest {
namespace {

// The quests are loaded once and shared by the tests, while each test gets its own player because
// the scope is a member of the fixture.
class ContentQuestStateTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(LoadContentQuests()); }
  // Puts the quest among the player's running ones with the given state. The assertion leaves only
  // this helper, yet still marks the test as failed.
  void Take(int32_t iQuestNo, uint8_t byState) {
    tagUserQuestState kState(iQuestNo, byState);
    ASSERT_NE(m_kPlayer.player.quests.AddIngQuest(&kState, 5), nullptr);
  }

  PlayerScope m_kPlayer;
};

// Each quest takes another path: the wolves are running, the random quest has ended, and herbs and
// bridge are untouched. The bridge alone is loaded without bAnyClass, and the result of its begin
// check, 17, is handed through instead of 1.
TEST_F(ContentQuestStateTest, TheDisplayStateComesFromCompletionProgressAndTheBeginCheck) {
  const CUnit* pkPlayer = &m_kPlayer.player;
  Take(kWolves, 4);
  m_kPlayer.player.quests.AddEndQuest(kRandom, L"test");
  EXPECT_EQ(QdContentQuestState::GetQuestDisplayState(pkPlayer, kHerbs), 1);
  EXPECT_EQ(QdContentQuestState::GetQuestDisplayState(pkPlayer, kBridge), 17);
  EXPECT_EQ(QdContentQuestState::GetQuestDisplayState(pkPlayer, kWolves), 4);
  EXPECT_EQ(QdContentQuestState::GetQuestDisplayState(pkPlayer, kRandom), 255);
  EXPECT_EQ(QdContentQuestState::GetQuestDisplayState(nullptr, kHerbs), 0);
  const FakeUnit kNoQuests;
  EXPECT_EQ(QdContentQuestState::GetQuestDisplayState(&kNoQuests, 0), 0);
}

// The wolves have both a running state of 3 and a reported 240, and 3 wins. The bridge is reported
// as 1 and also ended, and the report wins. The herbs are ended only and give 255, and the random
// quest has none of the three and gives 0.
TEST_F(ContentQuestStateTest, TheDailyStatePrefersProgressThenTheNpcsReportThenCompletion) {
  Take(kWolves, 3);
  m_kPlayer.player.quests.AddEndQuest(kHerbs, L"test");
  m_kPlayer.player.quests.AddEndQuest(kBridge, L"test");
  const std::map<int32_t, uint8_t> kReported = {{kWolves, 240}, {kBridge, 1}};
  const QdMyQuest* pkQuests = &m_kPlayer.player.quests;
  EXPECT_EQ(QdContentQuestState::GetDailyQuestState(kWolves, kReported, pkQuests), 3);
  EXPECT_EQ(QdContentQuestState::GetDailyQuestState(kBridge, kReported, pkQuests), 1);
  EXPECT_EQ(QdContentQuestState::GetDailyQuestState(kHerbs, kReported, pkQuests), 255);
  EXPECT_EQ(QdContentQuestState::GetDailyQuestState(kRandom, kReported, pkQuests), 0);
  // Without quest data the result is 0, although the map does hold a report for the wolves.
  EXPECT_EQ(QdContentQuestState::GetDailyQuestState(kWolves, kReported, nullptr), 0);
}

TEST_F(ContentQuestStateTest, ShownStatesAreTheFiveTheWindowsName) {
  // Runs through every value a byte can hold, so a state that becomes shown by accident is
  // noticed.
  for (int32_t iState = 0; iState < 256; ++iState) {
    const bool bShown = iState == 1 || iState == 3 || iState == 4 || iState == 240 || iState == 255;
    EXPECT_EQ(QdContentQuestState::IsShownQuestState(iState), bShown) << iState;
    EXPECT_EQ(QdContentQuestState::IsCompletedQuestState(iState), iState == 255) << iState;
  }
}

TEST_F(ContentQuestStateTest, QuestsAreListedByTheirOrderValueAndUnknownOnesByNumber) {
  EXPECT_TRUE(QdContentQuestState::CompareQuestOrder(kBridge, kHerbs));
  EXPECT_FALSE(QdContentQuestState::CompareQuestOrder(kHerbs, kBridge));
  // 9999 stands for a quest that is not loaded. It is compared from both sides, because a sort
  // needs an order that does not contradict itself.
  EXPECT_TRUE(QdContentQuestState::CompareQuestOrder(kWolves, 9999));
  EXPECT_FALSE(QdContentQuestState::CompareQuestOrder(9999, kHerbs));
  // The order values are 1 for the bridge, 2 for the herbs and 3 for the wolves. The list starts
  // fully reversed, so a sort that does nothing fails.
  std::vector<int32_t> kList = {kWolves, kHerbs, kBridge};
  QdContentQuestState::SortQuestList(kList);
  EXPECT_EQ(kList, (std::vector<int32_t>{kBridge, kHerbs, kWolves}));
}

}  // namespace
}  // namespace contentquest
