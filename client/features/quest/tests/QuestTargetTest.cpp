// Which monsters and objects the player's quests in progress hunt on a
// ground, and which items still serve a quest: the questions name plates,
// map objects and item icons ask the quest manager.
#include <gtest/gtest.h>

#include <string>

#include "client/actor/ActorNameServices.h"
#include "client/actor/ActorServices.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/quest/QdQuestMan.h"
#include "client/features/quest/QuestInstall.h"
#include "client/features/quest/QuestSeams.h"
#include "client/features/quest/QuestStates.h"
#include "client/features/quest/tests/EventScriptTestSupport.h"
#include "client/features/quest/tests/QuestWindowTestSupport.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/ports/IQuestPort.h"
#include "client/world/actions/tests/PlayerPilotRegistry.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"

namespace {

// Gives a player quests in progress and asks the quest manager which monster classes they hunt and
// which items still serve a quest. The quest bodies below hold the objectives, Take sets a quest's
// state and first count, and Hold puts an item in the bag. The manager finds the player through
// the current pilot registry, which leads to the pilot and on to the unit. Hunt answers follow a
// change at once, whereas IsQuestItemUnfinished reads counts that stay as they were until a
// refresh.
constexpr uint8_t kInProgress = QuestStates::kInProgress;

// 1951 hunts on ground 20 class 300 (three of them), class 400 for two of
// item 7001 and any of 600-699; 1952 hunts class 500 in mission 5 at
// difficulty 3; 1953 kills anything on ground 30; 1954, of a type whose
// completion does not count, takes item 7002 back.
const std::map<int32_t, std::string> kBodies = {
    {1951,
     "<OBJECTS><OBJECT1 COUNT=\"3\"/><OBJECT2 COUNT=\"2\"/><OBJECT3 COUNT=\"1\"/></OBJECTS><EVENTS>"
     "<MONSTER TYPE=\"INCPARAM_IN\" VALUE=\"20/1\" OBJECTNO=\"1\">300</MONSTER>"
     "<MONSTER TYPE=\"INSTDROP_IN\" VALUE=\"20/100/100/1/1/7001\" OBJECTNO=\"2\">400</MONSTER>"
     "<MONSTER TYPE=\"INCPARAM100_IN\" VALUE=\"20/1\" OBJECTNO=\"3\">600</MONSTER></EVENTS>"},
    {1952,
     "<OBJECTS><OBJECT1 COUNT=\"1\"/></OBJECTS><EVENTS>"
     "<MONSTER TYPE=\"INSTDROP_M\" VALUE=\"5/2/100/100/1/1/0\" OBJECTNO=\"1\">500</MONSTER></EVENTS>"},
    {1953,
     "<OBJECTS><OBJECT1 COUNT=\"4\"/></OBJECTS><EVENTS>"
     "<GROUND TYPE=\"KILLMONSTER\" VALUE=\"1\" OBJECTNO=\"1\">30</GROUND></EVENTS>"},
    {1954,
     "<OBJECTS><OBJECT1 COUNT=\"1\"/></OBJECTS><EVENTS>"
     "<ITEM TYPE=\"CHANGE_COUNT\" OBJECTNO=\"1\">7002</ITEM></EVENTS>"},
};

class QuestTargetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallQuest();
    questtest::LoadTestQuests({{1951, 1}, {1952, 1}, {1953, 1}, {1954, 4}}, kBodies);
    m_kPilot.unit = &m_kPlayer;
    m_kRegistry.pilot = &m_kPilot;
    // The pilot manager, made first, makes its own registry the current one.
    QdPilotMan::Get();
    IPilotRegistry::SetCurrent(&m_kRegistry);
    // 1954 is loaded but not taken, so item 7002 has a quest that wants it and none in progress.
    for (int32_t iQuestNo : {1951, 1952, 1953}) Take(iQuestNo, kInProgress);
  }
  // The registry, pilot and player are members of the fixture, so the current registry is cleared
  // before they go. The seams, the two installed callbacks, the ports and the quest table are
  // program-wide and would otherwise reach the next test.
  void TearDown() override {
    IPilotRegistry::SetCurrent(nullptr);
    QuestSeams::Get() = QuestSeams();
    ActorNameServices::Get().isQuestTarget = nullptr;
    ActorServices::Get().hasObjectQuest = nullptr;
    Ports() = DispatchPorts();
    questtest::ClearTestQuestTable();
  }
  // Drops the quest before adding it, so taking it again replaces its state instead of adding a
  // second entry. byFirstCount is the progress of the first objective: Take(1951, kInProgress, 3)
  // fills OBJECT1, whose COUNT is 3.
  void Take(int32_t iQuestNo, uint8_t byState, uint8_t byFirstCount = 0) {
    m_kPlayer.quests.DropIngQuest(iQuestNo);
    tagUserQuestState kState(iQuestNo, byState);
    kState.byParam[0] = byFirstCount;
    m_kPlayer.quests.AddIngQuest(&kState, 1);
  }
  // Writes to the same slot each time, so a later call replaces the stack: Hold(7001, 1) and then
  // Hold(7001, 2) leave two, not three. SetItemDirect returns 0 on success.
  void Hold(int32_t iItemNo, uint16_t usCount) {
    QdBase_Item kItem;
    kItem.SetItemNo(iItemNo);
    kItem.SetCount(usCount);
    ASSERT_EQ(m_kPlayer.GetInven()->SetItemDirect(kItem, SItemPos(1, 0)), 0);
  }
  static bool Target(int32_t iClass, int32_t iGround) { return QdQuestMan::Instance().IsQuestTarget(iClass, iGround); }

  questtest::QuestUnit m_kPlayer;
  actiontest::PlayerPilot m_kPilot;
  actiontest::PlayerRegistry m_kRegistry;
};

TEST_F(QuestTargetTest, AHuntedClassCountsOnItsGroundOnlyWhileItsObjectiveIsOpen) {
  struct Case {
    int32_t iClass;
    int32_t iGround;
    bool bTarget;
  };
  // 300 and 400 match exactly, so 301 and 450 fail, while the entry for 600 covers its whole
  // hundred: 699 counts and 700 does not. 500 fails on ground 20 because its quest asks for a
  // mission. Class 7 is in no body and counts on ground 30 because 1953 takes any kill there.
  for (const Case& kCase : {Case{300, 20, true}, Case{300, 21, false}, Case{301, 20, false}, Case{400, 20, true},
                            Case{450, 20, false}, Case{650, 20, true}, Case{699, 20, true}, Case{700, 20, false},
                            Case{500, 20, false}, Case{7, 30, true}, Case{7, 31, false}}) {
    EXPECT_EQ(Target(kCase.iClass, kCase.iGround), kCase.bTarget) << kCase.iClass << " on " << kCase.iGround;
  }
  Take(1951, kInProgress, 3);
  EXPECT_FALSE(Target(300, 20)) << "three hunted already";
  // The first count is still 0 of 4 here, so it is the completed state that ends the hunt and not
  // the objective.
  Take(1953, QuestStates::kCompleted);
  EXPECT_FALSE(Target(7, 30)) << "a quest ready to hand in hunts nothing";
}

TEST_F(QuestTargetTest, EnoughOfTheDropHeldEndsTheHunt) {
  // Objective 2 asks for two of item 7001. The items in the bag decide, with no kill counted: one
  // leaves the hunt open and two close it.
  Hold(7001, 1);
  EXPECT_TRUE(Target(400, 20));
  Hold(7001, 2);
  EXPECT_FALSE(Target(400, 20));
}

TEST_F(QuestTargetTest, AMissionHuntNeedsTheMissionAndItsDifficulty) {
  EXPECT_FALSE(Target(500, 0)) << "no mission known";
  // The body holds 5/2, yet the hunt is on at difficulty 3 and off at 2, so the file's second
  // number is not compared as it stands. Ground 0 is passed throughout, which shows that the
  // mission decides here.
  QuestSeams::Get().missionValues = [] { return QuestSeams::SMissionValues{5, 3, 0}; };
  EXPECT_TRUE(Target(500, 0));
  EXPECT_FALSE(Target(501, 0));
  QuestSeams::Get().missionValues = [] { return QuestSeams::SMissionValues{5, 2, 0}; };
  EXPECT_FALSE(Target(500, 0));
}

TEST_F(QuestTargetTest, NamePlatesAndMapObjectsAskOnTheWorldShown) {
  // These callbacks take just a class and get the ground from the world shown. Class 300 is hunted
  // on ground 20, so the false answers below come from the missing world and not from the quest.
  ASSERT_TRUE(ActorNameServices::Get().isQuestTarget);
  ASSERT_TRUE(ActorServices::Get().hasObjectQuest);
  EXPECT_FALSE(ActorNameServices::Get().isQuestTarget(300)) << "no world, no ground";
  EXPECT_FALSE(ActorServices::Get().hasObjectQuest(300));
}

TEST_F(QuestTargetTest, AnItemServesUntilEachCountedQuestTakingItIsCompleted) {
  QdQuestMan& kQuestMan = QdQuestMan::Instance();
  // The manager outlives each test, so the item counts are reset here and do not carry over from
  // an earlier one.
  kQuestMan.ResetQuestItemCounts(false);
  EXPECT_TRUE(kQuestMan.IsQuestItemUnfinished(7001));
  EXPECT_TRUE(kQuestMan.IsQuestItemUnfinished(7002)) << "its only quest does not count";
  EXPECT_FALSE(kQuestMan.IsQuestItemUnfinished(7003));
  // 1951 is the one loaded quest that takes 7001, so completing it uses the item up, but the
  // answer changes only after RefreshMyQuestList has the counts made again.
  m_kPlayer.quests.AddEndQuest(1951, L"test");
  EXPECT_TRUE(kQuestMan.IsQuestItemUnfinished(7001)) << "counted before the change";
  Ports().quest->RefreshMyQuestList();
  EXPECT_FALSE(kQuestMan.IsQuestItemUnfinished(7001)) << "the item change told the quests changed";
  // The same check in the other direction: the quest is no longer completed, yet the old count
  // holds until RefreshQuestTimers(true).
  m_kPlayer.quests.DeEndQuest(1951, L"test");
  EXPECT_FALSE(kQuestMan.IsQuestItemUnfinished(7001)) << "counted before the reset";
  Ports().quest->RefreshQuestTimers(true);
  EXPECT_TRUE(kQuestMan.IsQuestItemUnfinished(7001)) << "the random-quest reset refreshed the player's quests";
  // 7002 was unfinished above although no completion counts for it; without a player even that
  // item gives false.
  IPilotRegistry::SetCurrent(nullptr);
  EXPECT_FALSE(kQuestMan.IsQuestItemUnfinished(7002)) << "no player";
}

TEST_F(QuestTargetTest, AnItemBelongsToAQuestInProgressThatTakesItBack) {
  QdQuestMan& kQuestMan = QdQuestMan::Instance();
  EXPECT_TRUE(kQuestMan.HasIngQuestForItem(7001));
  EXPECT_FALSE(kQuestMan.HasIngQuestForItem(7002)) << "1954 is not taken";
  // Unlike the counts in the test above, this answer follows the player's list at once, with no
  // refresh between the drop and the question.
  m_kPlayer.quests.DropIngQuest(1951);
  EXPECT_FALSE(kQuestMan.HasIngQuestForItem(7001));
}

}  // namespace
