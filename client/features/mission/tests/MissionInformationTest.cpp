// The mission gate's answer from hand-written bytes, through its script
// function: the mission, the level quests, the entry level limits, the
// event flag and the required items it stores, its kind as the answer.
#include <gtest/gtest.h>

#include "client/actor/QdPilotMan.h"
#include "client/features/dungeon_events/tests/DungeonTestSupport.h"
#include "client/features/mission/MissionSelection.h"
#include "client/features/mission/QdMissionMgr.h"
#include "client/features/mission/tests/MissionTestSupport.h"
#include "client/script/ScriptCall.h"
#include "client/script/lwPacket.h"

namespace {

using missiontest::MissionTest;

// Fields 1 to 9: the player's record, mission 31 with key 5, level states
// 4 4 4 4 0 0 and progress 1, kind 2, level-7 quest 13, level-6 quests 12
// and 14, no level-5 hints, level-6 hint 99, entry levels 10 to 20.
constexpr const char* kHeadHex =
    "01 02 03 04 05 06 07 08 09 0A 0B 0C 1F 00 00 00 05 00 00 00 04 04 04 04 00 00 01 02 00 00 00 "
    "01 00 00 00 0D 00 00 00 02 00 00 00 0C 00 00 00 0E 00 00 00 00 00 00 00 01 00 00 00 63 00 00 00 "
    "0A 00 00 00 14 00 00 00 ";
// Fields 10 to 13: need item 1000, an event mission, no scenario entries,
// required items 10001 and 10002.
constexpr const char* kTailHex =
    "01 00 00 00 E8 03 00 00 01 00 00 00 00 00 00 00 02 00 00 00 11 27 00 00 12 27 00 00";

class MissionInformationTest : public MissionTest {
 protected:
  void TearDown() override {
    MissionSelection::Get() = MissionSelection();
    MissionTest::TearDown();
  }
  static int32_t Receive(const std::string& kHex) {
    Kt::Stream kPacket = friendtest::Packet(kHex);
    return CallScriptInt("Recv_PT_M_C_ANS_MISSION_INFO", lwPacket(&kPacket, false));
  }
  static std::string Answer(const std::string& kExpression) {
    if (!Run("answer = tostring(" + kExpression + ")").empty()) return "error";
    return friendtest::ScriptGlobal("answer");
  }
};

TEST_F(MissionInformationTest, TheAnswerStoresTheMissionAndAnswersItsKind) {
  EXPECT_EQ(Receive(std::string(kHeadHex) + kTailHex), 2);
  EXPECT_EQ(Answer("GetMissionNo()"), "31");
  EXPECT_EQ(QdMissionMgr::Instance().GetLevelQuestNo(7), 13);
  EXPECT_EQ(QdMissionMgr::Instance().GetLevelQuestNo(6), 12);
  EXPECT_EQ(Answer("GetDefence7MinLevel()"), "10");
  EXPECT_EQ(Answer("GetDefence7MaxLevel()"), "20");
  EXPECT_EQ(Answer("IsEventMission()"), "1");
  EXPECT_EQ(Answer("GetMissionRequiredItemNo(0)"), "10001");
  EXPECT_EQ(Answer("GetMissionRequiredItemNo(1)"), "10002");
  for (const char* pcIndex : {"2", "-1"}) {
    EXPECT_EQ(Answer(std::string("GetMissionRequiredItemNo(") + pcIndex + ")"), "0") << pcIndex;
  }
}

// The player unit of the fixture stands at level 0.
TEST_F(MissionInformationTest, ThePlayersLevelMustLieWithinTheEntryLevels) {
  ASSERT_EQ(me->unit.GetAbil(1), 0);
  std::string kHead(kHeadHex);
  const size_t uiLevels = kHead.size() - std::string("0A 00 00 00 14 00 00 00 ").size();
  const struct {
    const char* pcLevels;
    const char* pcAnswer;
  } kCases[] = {{"0A 00 00 00 14 00 00 00 ", "false"}, {"00 00 00 00 14 00 00 00 ", "true"},
                {"00 00 00 00 00 00 00 00 ", "true"}, {"FF FF FF FF FF FF FF FF ", "false"}};
  for (const auto& kCase : kCases) {
    ASSERT_EQ(Receive(kHead.substr(0, uiLevels) + kCase.pcLevels + kTailHex), 2);
    EXPECT_EQ(Answer("Defence7EnterLevelCheck()"), kCase.pcAnswer) << kCase.pcLevels;
  }
  ASSERT_EQ(Receive(std::string(kHeadHex) + kTailHex), 2);
  QdPilotMan::Get().ClearPlayer();
  EXPECT_EQ(Answer("Defence7EnterLevelCheck()"), "true");
}

TEST_F(MissionInformationTest, AMemberWhoIsNotTheMasterStoresAndAnswersNothing) {
  dungeontest::JoinProgramParty("22");
  EXPECT_EQ(Receive(std::string(kHeadHex) + kTailHex), 0);
  EXPECT_EQ(Answer("GetMissionNo()"), "31");
  dungeontest::JoinProgramParty("11");
  EXPECT_EQ(Receive(std::string(kHeadHex) + kTailHex), 2);
}

TEST_F(MissionInformationTest, AnAnswerCutInItsNeedItemsChangesNothing) {
  const std::string kTail(kTailHex);
  EXPECT_EQ(Receive(std::string(kHeadHex) + kTail.substr(0, 12)), 0);
  EXPECT_EQ(Answer("GetMissionNo()"), "0");
  EXPECT_EQ(Answer("GetDefence7MaxLevel()"), "0");
  EXPECT_EQ(QdMissionMgr::Instance().GetLevelQuestNo(7), 0);
}

}  // namespace
