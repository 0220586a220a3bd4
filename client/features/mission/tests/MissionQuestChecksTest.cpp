// The quests that let the player into the scenario missions, the arcade
// trigger, the defence mission's ticket and the level-7 quest's text.
#include "client/features/mission/MissionQuestChecks.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/features/dungeon_events/tests/DungeonTestSupport.h"
#include "client/features/maps/QdWorldMapUI.h"
#include "client/features/mission/MissionSelection.h"
#include "client/features/mission/QdMissionMgr.h"
#include "client/features/mission/tests/MissionTestSupport.h"
#include "client/features/quest/tests/EventScriptTestSupport.h"
#include "client/world/objects/QdWorldNpcMgr.h"
#include "rules/quest/QdMyQuest.h"
#include "rules/tables/CTableDataManager.h"

namespace {

using questtest::TestQuestTitle;

constexpr int32_t kHerbs = 501;
constexpr int32_t kWolves = 601;
constexpr int32_t kBridge = 502;
// In the quest table only: no quest definition is made of it.
constexpr int32_t kRowOnly = 507;
// Given by the NPC below.
constexpr int32_t kElders = 7201;
// The same GUID stands in the body of quest 7201, in the placement and in the world map node. The
// level-7 text can reach the elder only while all three agree.
constexpr const char* kElderGuid = "72010000-AAAA-BBBB-CCCC-000000000001";
// The text ID of the elder's name, shared by the string node, the placement's name number and the
// map node's NAME.
constexpr int32_t kElderName = 720100;

// How the player holds a quest: on neither list, on the running list, or on the finished list.
enum class Held { None, Ing, Done };

// Sets up a player, a small quest table and the message texts for the checks. The mission
// selection, the item definitions and the quest table are shared beyond a single test, so TearDown
// empties them.
class MissionQuestChecksTest : public missiontest::MissionTest {
 protected:
  void SetUp() override {
    // The base set-up comes first because the texts, the player and the report used below belong
    // to the base fixture.
    MissionTest::SetUp();
    // Of the fillers in the grade test's list, 506 alone is loaded here, because it is the one
    // that test holds and expects to be picked. 503 to 505 only take up places.
    questtest::LoadTestQuests({{kHerbs, 1}, {kWolves, 1}, {kBridge, 1}, {506, 1}, {kElders, 1}, {kRowOnly, 99}},
                              {{kElders, "<CLIENTS><CLIENT>" + std::string(kElderGuid) + "</CLIENT></CLIENTS>"}});
    texts.SetText(TestQuestTitle(kHerbs), L"Herbs");
    texts.SetText(TestQuestTitle(kWolves), L"Wolves");
    texts.SetText(TestQuestTitle(kElders), L"Elders");
    texts.SetText(TestQuestTitle(kRowOnly), L"Ruins");
    texts.SetText(799383, L"First #QUEST#");
    texts.SetText(799384, L"No scenario");
    texts.SetText(400976, L"No ticket");
    texts.SetText(8014, L"Clear #QUESTNAME# first");
    PlacePlayer(NiPoint3(0, 0, 0));
  }
  void TearDown() override {
    questtest::ClearTestQuestTable();
    // Tests write straight into the shared selection, so a default one is assigned here. Otherwise
    // the quest lists of one test would decide the entry check of the next.
    MissionSelection::Get() = MissionSelection();
    // Replaces the tickets defined by the defence mission test with an empty set of definitions.
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build({}, {});
    MissionTest::TearDown();
  }
  // Puts the quest into exactly one state. It is taken off both lists first, so a state left by an
  // earlier row cannot linger, and for None nothing more is done.
  void Hold(int32_t iQuestNo, Held eHeld) {
    QdMyQuest& kQuests = *me->unit.GetMyQuest();
    kQuests.DropIngQuest(iQuestNo);
    kQuests.DeEndQuest(iQuestNo, L"test");
    if (eHeld == Held::Ing) kQuests.AddIngQuest(iQuestNo, 1);
    if (eHeld == Held::Done) kQuests.AddEndQuest(iQuestNo, L"test");
  }
  // Joins the reported lines, each followed by a bar, and empties the report. A result therefore
  // holds just what was reported since the last call, and an empty string means that nothing was
  // said.
  std::wstring Lines() {
    std::wstring kLines;
    for (const std::wstring& kLine : report.lines) kLines += kLine + L"|";
    report.lines.clear();
    return kLines;
  }
};

// The hint quests of levels 5 and 6 and the scenario list decide; a refusal
// names the quest to do first.
TEST_F(MissionQuestChecksTest, TheScenarioOpensOnceTheHintQuestsAreTaken) {
  // Rows differ in one condition at a time. A running level-5 quest opens the scenario even with
  // an empty scenario list (row 2). When both quests are finished the scenario list decides:
  // filled it opens (row 5), empty it refuses with text 799384 (row 6). With no hint quests the
  // refusal is silent if the scenario list is filled (row 1).
  const struct {
    std::vector<int32_t> kFirst, kSecond, kScenario;
    Held eFirst, eSecond;
    bool bEnters;
    const wchar_t* pcLines;
  } kCases[] = {
      {{}, {}, {}, Held::None, Held::None, false, L"mode 11 No scenario|"},
      {{}, {}, {1}, Held::None, Held::None, false, L""},
      {{kHerbs}, {kWolves}, {}, Held::Ing, Held::None, true, L""},
      {{kHerbs}, {}, {1}, Held::Done, Held::None, false, L"mode 11 First Herbs|"},
      {{kHerbs}, {kWolves}, {}, Held::Done, Held::Ing, true, L""},
      {{kHerbs}, {kWolves}, {1}, Held::Done, Held::Done, true, L""},
      {{kHerbs}, {kWolves}, {}, Held::Done, Held::Done, false, L"mode 11 No scenario|"},
      {{kHerbs}, {kWolves}, {}, Held::Done, Held::None, false, L"mode 11 First Wolves|"},
      {{kHerbs}, {kWolves}, {}, Held::None, Held::Ing, false, L"mode 11 First Herbs|"},
  };
  // The row number is printed with a failure, since the rows carry no names.
  for (size_t i = 0; i < std::size(kCases); ++i) {
    const auto& kCase = kCases[i];
    MissionSelection::Get().kLevel5QuestList = kCase.kFirst;
    MissionSelection::Get().kLevel6QuestList = kCase.kSecond;
    MissionSelection::Get().kScenarioEnterList = kCase.kScenario;
    // The same player serves every row, so both quests are set anew each time, even where a row's
    // lists leave one of them out.
    Hold(kHerbs, kCase.eFirst);
    Hold(kWolves, kCase.eSecond);
    EXPECT_EQ(CheckScenarioMissionEnter(), kCase.bEnters) << i;
    // This has to follow the entry check, which writes the lines, and it also clears them for the
    // next row.
    EXPECT_EQ(Lines(), kCase.pcLines) << i;
  }
}

// The quest to do first is named by its row of the quest table, with or
// without a quest definition; a quest the table lacks is not named.
TEST_F(MissionQuestChecksTest, TheQuestToDoFirstIsNamedByItsQuestTableRow) {
  // 777 is in neither the table nor the definitions. Entry is still refused, but without a line,
  // because there is no title to put in place of #QUEST#.
  const struct {
    int32_t iQuest;
    const wchar_t* pcLines;
  } kCases[] = {{kHerbs, L"mode 11 First Herbs|"}, {kRowOnly, L"mode 11 First Ruins|"}, {777, L""}};
  for (const auto& kCase : kCases) {
    MissionSelection::Get().kLevel5QuestList = {kCase.iQuest};
    // A finished level-5 quest with no level-6 quest to follow is refused and named, as in row 3
    // of the test above, so the title lookup is reached for each number.
    MissionSelection::Get().kLevel6QuestList = {};
    MissionSelection::Get().kScenarioEnterList = {1};
    Hold(kCase.iQuest, Held::Done);
    EXPECT_FALSE(CheckScenarioMissionEnter()) << kCase.iQuest;
    EXPECT_EQ(Lines(), kCase.pcLines) << kCase.iQuest;
  }
}

// With several hint quests the player's class grade (ability 4009, the
// class itself without the upgrade table) picks one; classes above 50 count
// their grade's last digit from 4.
TEST_F(MissionQuestChecksTest, TheClassGradePicksAmongSeveralHintQuests) {
  // Six entries, so that grades 1 to 6 each have a place. The bridge is second and 506 is sixth.
  MissionSelection::Get().kLevel5QuestList = {kHerbs, kBridge, 503, 504, 505, 506};
  MissionSelection::Get().kLevel6QuestList = {kWolves};
  Hold(kBridge, Held::Ing);
  // The first argument chooses what is set: 2 is the class here, while the hidden reward test
  // passes 1 to set the level.
  me->unit.SetClassOrLevelRaw(2, 2);
  EXPECT_TRUE(CheckScenarioMissionEnter()) << "grade 2: the bridge, in progress";
  me->unit.SetClassOrLevelRaw(2, 7);
  // With the wolves running, the level-6 quest would allow entry by itself. The refusal shows that
  // it does not count when the grade picks no level-5 quest.
  Hold(kWolves, Held::Ing);
  EXPECT_FALSE(CheckScenarioMissionEnter()) << "grade 7 is past the list: none picked";
  me->unit.SetClassOrLevelRaw(2, 52);
  // The bridge is dropped so that reading class 52 as plain grade 2 would fail. Only the sixth
  // entry, 506, can now open the mission.
  Hold(kBridge, Held::None);
  Hold(506, Held::Ing);
  EXPECT_TRUE(CheckScenarioMissionEnter()) << "52: 2 + 4, the sixth";
  // The same check through its script binding. Run returns the script's error text, so an empty
  // string means the assertion held.
  EXPECT_EQ(Run("assert(CheckScenarioMissionEnter() == true)"), "");
}

TEST_F(MissionQuestChecksTest, TheArcadeIsOffInsideItsTriggerOrWhereTheMapHasOne) {
  // The trigger the player stands in outranks the map's list: inside 29 the answer is false though
  // the map lists only 3, and inside 3 it is true though the map lists 29. With -1, standing in
  // none, the list decides. Without an actor or a loaded map the answer is false.
  const struct {
    bool bActor, bLoaded;
    int32_t iStandingIn;
    std::vector<int32_t> kTypes;
    bool bNoArcade;
  } kCases[] = {
      {false, true, -1, {}, false},   {true, true, 29, {3}, false}, {true, true, 3, {29}, true},
      {true, true, -1, {3, 29}, false}, {true, true, -1, {3}, true},  {true, false, -1, {}, false},
  };
  for (size_t i = 0; i < std::size(kCases); ++i) {
    world.actor = kCases[i].bActor;
    world.loaded = kCases[i].bLoaded;
    world.standingIn = kCases[i].iStandingIn;
    world.triggerTypes = kCases[i].kTypes;
    EXPECT_EQ(HasNoArcadeTrigger(), kCases[i].bNoArcade) << i;
  }
  // The last row left the actor present, standing in no trigger, but the map unloaded. Loading it
  // with no triggers at all is the case in which the script reports arcade mode.
  world.loaded = true;
  world.triggerTypes = {};
  EXPECT_EQ(Run("assert(IsHaveArcadeMode() == true)"), "");
}

// Ticket 910 is the mission's own (use type 114, value 30801), 911 fits any
// mission (115, value 0); 912 is of another mission.
TEST_F(MissionQuestChecksTest, TheDefenceMissionNeedsItsOwnTicketOrOneForAny) {
  // The definitions must be built before a ticket is given, as the check tells tickets apart by
  // these values and not by item number.
  dungeontest::ItemDefs kDefs;
  kDefs.Add(910, {{5019, 114}, {5020, 30801}});
  kDefs.Add(911, {{5019, 115}});
  kDefs.Add(912, {{5019, 114}, {5020, 30802}});
  kDefs.Build();
  EXPECT_FALSE(EnterDefenceMission(30801));
  // Searches for the warning instead of comparing the whole report, so other lines may stand
  // beside it.
  EXPECT_NE(Lines().find(L"warn No ticket"), std::wstring::npos);
  dungeontest::GiveItem(me->unit, 912, 3, 0);
  EXPECT_FALSE(EnterDefenceMission(30801)) << "another mission's ticket";
  dungeontest::GiveItem(me->unit, 910, 3, 1);
  // Both tickets are held now: 910 admits to 30801 and 912, given earlier, to 30802. Neither fits
  // 30803, which stays refused until 911 is added.
  EXPECT_TRUE(EnterDefenceMission(30801));
  EXPECT_TRUE(EnterDefenceMission(30802));
  EXPECT_FALSE(EnterDefenceMission(30803));
  dungeontest::GiveItem(me->unit, 911, 3, 2);
  // The mission refused just above is now allowed, so it is ticket 911 that makes the difference.
  // The call goes through the script name this time.
  EXPECT_EQ(Run("assert(Enter_DefenceMission(30803) == true)"), "");
}

TEST_F(MissionQuestChecksTest, OnlyLevelSevenNamesItsQuest) {
  QdMissionMgr::Instance().SetLevel7QuestNo({kHerbs});
  // Text 8014 with #QUESTNAME# replaced by the title of quest 501.
  EXPECT_EQ(QdMissionMgr::Instance().MakeClearQuestText(7), L"Clear Herbs first");
  EXPECT_EQ(QdMissionMgr::Instance().MakeClearQuestText(6), L"");
  EXPECT_EQ(Run("assert(MissionClearQuestText(7):GetStr() == 'Clear Herbs first')"), "");
  // A number without a quest makes the whole text empty, so no line with an unfilled placeholder
  // is shown.
  QdMissionMgr::Instance().SetLevel7QuestNo({404});
  EXPECT_EQ(QdMissionMgr::Instance().MakeClearQuestText(7), L"") << "no such quest";
}

// The elder's placement names him; the world map puts him on map 2, whose
// name is text 114.
TEST_F(MissionQuestChecksTest, TheLevelSevenTextSaysWhereTheQuestsNpcStands) {
  texts.SetText(8015, L"See #NPC# in #MAP#");
  texts.SetText(114, L"Meadow");
  TiXmlDocument kStrings;
  kStrings.Parse(("<TEXT ID='" + std::to_string(kElderName) + "' Text='Elder Bryn'/>").c_str());
  ASSERT_TRUE(Kt::TSingleton<CTableDataManager>::Instance().ParseDefStringNode(kStrings.FirstChild()));
  QdMissionMgr::Instance().SetLevel7QuestNo({kElders});
  // Checked before the elder is placed: with a quest but no known map the second line is left out,
  // while the first still appears.
  EXPECT_EQ(QdMissionMgr::Instance().MakeClearQuestText(7), L"Clear Elders first") << "no map known";
  QdWorldNpcMgr& kNpcs = Kt::TSingleton<QdWorldNpcMgr>::Instance();
  // The NPC manager is a singleton, so its contents are copied here and put back once the text has
  // been built.
  const QdWorldNpcMgr kSavedNpcs = kNpcs;
  tagNpcPlacement kElder;
  kElder.kGuid.Set(std::string(kElderGuid));
  kElder.iNameNo = kElderName;
  ASSERT_TRUE(kNpcs.AddNpc(kElder));
  ASSERT_TRUE(kNpcs.AddWorld("w_elder_test", 2));
  // Defines a global script function that accepts map number 2 alone. It is set to nil again below
  // so that later scripts do not find it.
  ASSERT_EQ(Run("function IsInGroundPosTable(n) return n == 2 end"), "");
  TiXmlDocument kMap;
  kMap.Parse(("<NPC NAME='" + std::to_string(kElderName) + "' GUID='" + kElderGuid + "'/>").c_str());
  // Ties the elder to map 2. The node repeats the name number and the GUID of the placement added
  // above.
  Kt::TSingleton<QdWorldMapUI>::Instance().ParseXml_WorldNpc(kMap.FirstChildElement(), "xml/ElderTest.xml", 2);
  // The text is taken while the elder is still placed, and compared only after the manager and the
  // script global have been put back.
  const std::wstring kText = QdMissionMgr::Instance().MakeClearQuestText(7);
  kNpcs = kSavedNpcs;
  Run("IsInGroundPosTable = nil");
  EXPECT_EQ(kText, L"Clear Elders first\nSee Elder Bryn in Meadow");
}

}  // namespace
