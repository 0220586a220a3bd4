// The running quests a mission card would advance, the card's two counters
// and the card's quest lines.
#include "client/features/mission/MissionQuestRecommendation.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/features/mission/MissionCards.h"
#include "client/features/mission/MissionSelection.h"
#include "client/features/mission/tests/MissionTestSupport.h"
#include "client/features/quest/tests/EventScriptTestSupport.h"
#include "rules/quest/QdMyQuest.h"
#include "rules/quest/QdQuestInfo.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/PacketOrder.h"
#include "xui/base/CXUI_Wnd.h"

namespace missionrecommend {
namespace {

using questtest::TestQuestTitle;

constexpr int32_t kMission = 30801;
// Quest bodies name the mission by this key, not by 30801. 7103 and 7104 begin with or contain 77
// and so belong to it, while 7106 has 78 and does not.
constexpr int32_t kMissionKey = 77;
constexpr int32_t kMainMap = 9000;

// Quests, each running unless said otherwise:
// 7101 kills on the main map; 7102 has a kill objective on stage map 9001
// already done and enters stage map 9002; 7103 wants a rank in card 0 of
// this mission; 7104 kills inside card 0 of this mission on no stage count;
// 7105 (finished) enters 9003; 7106 wants a rank in another mission.
const std::map<int32_t, std::string> kBodies = {
    {7101, "<EVENTS><GROUND OBJECTNO='1' TYPE='KILLMONSTER' VALUE='5'>9000</GROUND></EVENTS>"},
    {7102,
     "<OBJECTS><OBJECT1 COUNT='5'/></OBJECTS><EVENTS><GROUND OBJECTNO='1' TYPE='KILLMONSTER' VALUE='5'>9001</GROUND>"
     "<LOCATION OBJECTNO='2' TYPE='LOCATION_ENTER' VALUE='9002'>1</LOCATION></EVENTS>"},
    {7103, "<EVENTS><MISSION OBJECTNO='1' TYPE='RANK' VALUE='0/1'>77</MISSION></EVENTS>"},
    {7104, "<EVENTS><MONSTER OBJECTNO='1' TYPE='INCPARAM_MN' VALUE='77/0/0/1'>6000</MONSTER></EVENTS>"},
    {7105, "<EVENTS><LOCATION OBJECTNO='1' TYPE='LOCATION_ENTER' VALUE='9003'>1</LOCATION></EVENTS>"},
    {7106, "<EVENTS><MISSION OBJECTNO='1' TYPE='RANK' VALUE='0/1'>78</MISSION></EVENTS>"},
};

// Card 0 is mission level 501 (main map 9000, stages on 9001 to 9003),
// card 1 level 502, which has no record.
void AddMissionTables() {
  // Builds the two tables in memory and loads them through the packet reader, so the cards work on
  // records that came in by the normal route.
  DefTables kTables;
  // The record is filled as a flat array of 47 integers. Entry 25 is the key that quests refer to,
  // and entries 26 and 27 are the levels of cards 0 and 1.
  int32_t aiValues[47] = {};
  aiValues[25] = kMissionKey;
  aiValues[26] = 501;
  aiValues[27] = 502;
  tagTblDefTable057 kRow;
  // Keeps the copy below honest: if the record's size changed, the copy would read or write past
  // an end, so the build stops instead.
  static_assert(sizeof(kRow) == sizeof(aiValues));
  std::memcpy(&kRow, aiValues, sizeof(aiValues));
  kTables.At<57>()[tagTBL_KEY<int>(kMission)] = kRow;
  tagTblDefTable058 kLevel;
  kLevel.m0[1] = 3;
  kLevel.m0[2] = kMainMap;
  // Three stage maps are given and the other five entries are zero. Stage 0 is on 9001, stage 1 on
  // 9002 and stage 2 on 9003.
  const int32_t aiMaps[8] = {9001, 9002, 9003};
  std::memcpy(kLevel.m12, aiMaps, sizeof(aiMaps));
  kTables.At<58>()[tagTBL_KEY<int>(501)] = kLevel;
  Kt::Stream kStream;
  PushPacketTables(kTables, kStream);
  Kt::TSingleton<CTableDataManager>::Instance().DataFromPacket(kStream);
  // Nothing may be left in the stream. A remainder would mean that the writer and the reader
  // disagree about the tables' layout.
  ASSERT_EQ(kStream.RemainSize(), 0u);
}

// Gives each test the quests of kBodies, the mission's tables and a player record in which stage
// map 9001 is cleared. No quest is held at the start; each test takes those it needs.
class MissionQuestRecommendationTest : public missiontest::MissionTest {
 protected:
  void SetUp() override {
    MissionTest::SetUp();
    std::vector<std::pair<int32_t, int32_t>> kTypes;
    // The list of quests is drawn from kBodies, so a quest added there is loaded without a second
    // list to keep in step.
    for (const auto& [iQuestNo, kBody] : kBodies) kTypes.emplace_back(iQuestNo, 1);
    questtest::LoadTestQuests(kTypes, kBodies);
    AddMissionTables();
    // Only the four quests that card 0 can collect get a title, since no test expects the other
    // two on a line.
    for (int32_t iQuestNo : {7101, 7102, 7103, 7104})
      texts.SetText(TestQuestTitle(iQuestNo), L"Q" + std::to_wstring(iQuestNo));
    ASSERT_EQ(Run("SetMissionNo(30801)"), "");
    // Stage 0 of card 0 cleared.
    MissionSelection::Get().kPlayerRecord.StageOn(0, 0);
  }
  void TearDown() override {
    Kt::TSingleton<CTableDataManager>::Instance().Clear();
    MissionSelection::Get() = MissionSelection();
    MissionTest::TearDown();
  }
  // Puts a quest on the running list. byState 3 is a running quest and 0xF0 a finished one;
  // byFirstCount is the progress of objective 1, so 5 completes the kill objective of 7102.
  void Take(int32_t iQuestNo, uint8_t byState = 3, uint8_t byFirstCount = 0) {
    tagUserQuestState kState(iQuestNo, byState);
    kState.byParam[0] = byFirstCount;
    ASSERT_NE(Quests().AddIngQuest(&kState, 1), nullptr) << iQuestNo;
  }
  QdMyQuest& Quests() { return *me->unit.GetMyQuest(); }
  // Lists the quest numbers in the collection's own order, so a comparison checks the order as
  // well as the contents.
  static std::vector<int32_t> Numbers(const RecommendedMissionQuests& kQuests) {
    std::vector<int32_t> kNumbers;
    for (const auto& [kKey, pkQuest] : kQuests) kNumbers.push_back(pkQuest->GetQuestID());
    return kNumbers;
  }
  // The quest counter comes first and the achievement counter second, the order of the expected
  // pairs below.
  static std::pair<int32_t, int32_t> Counters(int32_t iCard) {
    const MissionSelection& kSelection = MissionSelection::Get();
    return {kSelection.aiRecommendQuests[iCard], kSelection.aiRecommendAchievements[iCard]};
  }
};

TEST_F(MissionQuestRecommendationTest, TheCardCollectsTheQuestsItAdvancesAndCountsItsMaps) {
  Take(7101);
  // Five kills meet the COUNT of 5, so objective 1 no longer asks for map 9001. The quest is still
  // collected through objective 2, which enters 9002.
  Take(7102, 3, 5);
  Take(7103);
  Take(7104);
  // The finished quest leaves no quest mark on 9003, which therefore shows as a merely uncleared
  // stage.
  Take(7105, 0xF0);
  Take(7106);
  std::map<int32_t, int32_t> kMarks;
  RecommendedMissionQuests kQuests;
  ASSERT_TRUE(CollectMissionQuests(0, Quests(), kMarks, kQuests));
  EXPECT_EQ(Numbers(kQuests), (std::vector<int32_t>{7101, 7102, 7103, 7104}));
  // 9001 is only a done objective's and cleared; 9002 keeps the quest's mark.
  EXPECT_EQ(kMarks, (std::map<int32_t, int32_t>{{9002, kQuestMap}, {9003, kUnclearedStageMap}}));
  // The second counter matches the maps marked as uncleared stages. Here that is 9003 alone, as
  // 9002 carries the quest mark instead.
  EXPECT_EQ(Counters(0), std::make_pair(3, 1)) << "the rank asks for three maps";
}

TEST_F(MissionQuestRecommendationTest, TheMainMapOrAMissionKillCountsWithoutAMarkedMap) {
  const struct {
    int32_t iQuestNo;
    std::pair<int32_t, int32_t> kCounters;
  } kCases[] = {{7101, {1, 2}}, {7104, {1, 2}}, {7106, {0, 0}}};
  // 7101 and 7104 mark no stage map, so 9002 and 9003 both stay uncleared and give the second
  // counter 2, while the quest itself gives the first counter 1. For 7106 nothing is collected,
  // and both counters are 0 in spite of the uncleared stages.
  for (const auto& kCase : kCases) {
    Quests().ClearIngQuest();
    Take(kCase.iQuestNo);
    std::map<int32_t, int32_t> kMarks;
    RecommendedMissionQuests kQuests;
    ASSERT_TRUE(CollectMissionQuests(0, Quests(), kMarks, kQuests));
    EXPECT_EQ(Counters(0), kCase.kCounters) << kCase.iQuestNo;
    EXPECT_EQ(kQuests.size(), kCase.iQuestNo == 7106 ? 0u : 1u) << kCase.iQuestNo;
  }
}

TEST_F(MissionQuestRecommendationTest, ACardWithoutItsLevelOrOutsideTheTwoChangesNothing) {
  Take(7101);
  // A value that no calculation here would give, so that a refused call which still wrote the
  // counter would be noticed.
  MissionSelection::Get().aiRecommendQuests[1] = 5;
  std::map<int32_t, int32_t> kMarks;
  RecommendedMissionQuests kQuests;
  EXPECT_FALSE(CollectMissionQuests(1, Quests(), kMarks, kQuests)) << "level 502 has no record";
  EXPECT_FALSE(CollectMissionQuests(2, Quests(), kMarks, kQuests));
  EXPECT_FALSE(CollectMissionQuests(-1, Quests(), kMarks, kQuests));
  EXPECT_TRUE(kQuests.empty());
  EXPECT_EQ(MissionSelection::Get().aiRecommendQuests[1], 5);
  // Card 0 has its level record and a quest that suits it, so the missing mission is the sole
  // reason for this refusal.
  MissionSelection::Get().iMissionNo = 0;
  EXPECT_FALSE(CollectMissionQuests(0, Quests(), kMarks, kQuests)) << "no mission chosen";
}

// Lines fill from the bottom: one quest shows the third line only.
TEST_F(MissionQuestRecommendationTest, TheCardsQuestLinesFillFromTheBottom) {
  std::string kCard;
  for (int iLine = 1; iLine <= 3; ++iLine)
    kCard += "<FORM ID='FRM_QUEST_" + std::to_string(iLine) + "' W='90' H='9'/>";
  ASSERT_TRUE(Load("<XUI><FORM ID='FRM_MISSION' W='200' H='90'><FORM ID='FRM_CARD0' W='90' H='90'>" + kCard +
                   "</FORM><FORM ID='FRM_CARD1' W='90' H='90'>" + kCard + "</FORM></FORM></XUI>"));
  XUI::CXUI_Wnd* pkWindow = manager->Activate(L"FRM_MISSION", false, L"");
  ASSERT_NE(pkWindow, nullptr);
  // Both cards use the same line IDs, so a line has to be looked up inside its card.
  auto Line = [pkWindow](int iCard, int iLine) {
    return pkWindow->GetControl(L"FRM_CARD" + std::to_wstring(iCard))
        ->GetControl(L"FRM_QUEST_" + std::to_wstring(iLine));
  };
  // Shown beforehand, so that finding it hidden later proves the call hides the lines of a card
  // without quests.
  pkWindow->GetControl(L"FRM_CARD1")->GetControl(L"FRM_QUEST_1")->VVisible(true);
  // Four quests for three lines: the first three collected are shown from the bottom up, and 7104
  // gets no line.
  for (int32_t iQuestNo : {7101, 7102, 7103, 7104}) Take(iQuestNo);
  ASSERT_EQ(Run("assert(type(MissionUISetQuest) == 'function')"), "") << "bound for the layouts";
  MissionUISetQuest(pkWindow);
  EXPECT_EQ(Line(0, 3)->Text(), L"Q7101");
  EXPECT_EQ(Line(0, 2)->Text(), L"Q7102");
  EXPECT_EQ(Line(0, 1)->Text(), L"Q7103");
  EXPECT_TRUE(Line(0, 1)->VIsVisible());
  EXPECT_FALSE(Line(1, 1)->VIsVisible()) << "a card without quests shows no line";
  // Going from three lines to one shows that a second call rewrites the bottom line and hides the
  // two no longer needed.
  Quests().ClearIngQuest();
  Take(7103);
  MissionUISetQuest(pkWindow);
  EXPECT_TRUE(Line(0, 3)->VIsVisible());
  EXPECT_EQ(Line(0, 3)->Text(), L"Q7103");
  EXPECT_FALSE(Line(0, 2)->VIsVisible());
  EXPECT_FALSE(Line(0, 1)->VIsVisible());
}

}  // namespace
}  // namespace missionrecommend
