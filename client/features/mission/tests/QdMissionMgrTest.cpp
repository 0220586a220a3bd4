// The mission manager's store: the install points of a defence map, the
// nearest of them, the player's team and points, the installed guardians
// and the quests of the upper levels.
#include "client/features/mission/QdMissionMgr.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "client/actor/QdPilotMan.h"
#include "client/features/mission/tests/MissionTestSupport.h"

namespace {

using missiontest::MissionTest;

// The manager is one shared instance, so the tests shape the recorded world first and then call
// Init to make the manager read it.
class QdMissionMgrTest : public MissionTest {
 protected:
  QdMissionMgr& Mgr() { return QdMissionMgr::Instance(); }
  // Guardian_00 and Guardian_37 lie 10 to either side of the origin. Guardian_100 is outside the
  // scheme and only 5 away, so it would win a nearest search from the origin if it were registered
  // by mistake.
  void DefenceMap(int32_t iLevel) {
    world.level = iLevel;
    world.triggers = {{"Guardian_00", NiPoint3(10, 0, 0)}, {"Guardian_37", NiPoint3(-10, 0, 0)},
                      {"Guardian_100", NiPoint3(0, 5, 0)}};
  }
};

TEST_F(QdMissionMgrTest, InitOnADefenceMapRegistersGuardian00To99Only) {
  for (int32_t iLevel : {8, 9}) {
    DefenceMap(iLevel);
    // The recorder only appends, so the names asked on level 8 are dropped before level 9 is
    // counted.
    world.asked.clear();
    Mgr().Init();
    ASSERT_EQ(Mgr().GetInstallPointMap().size(), 2u) << iLevel;
    EXPECT_EQ(Mgr().GetInstallPointMap().at(L"Guardian_00"), NiPoint3(10, 0, 0));
    EXPECT_EQ(Mgr().GetInstallPointMap().at(L"Guardian_37"), NiPoint3(-10, 0, 0));
    // Every number is looked up once and in order, found or not, so a name's index in the list
    // equals its number.
    ASSERT_EQ(world.asked.size(), 100u);
    EXPECT_EQ(world.asked.front(), "Guardian_00");
    EXPECT_EQ(world.asked[37], "Guardian_37");
    EXPECT_EQ(world.asked.back(), "Guardian_99");
    EXPECT_EQ(std::count(world.asked.begin(), world.asked.end(), "Guardian_100"), 0);
  }
}

TEST_F(QdMissionMgrTest, InitElsewhereOrWithoutAWorldOnlyClears) {
  DefenceMap(8);
  Mgr().Init();
  // The map must be filled first, or the empty results below would not show that Init cleared it.
  ASSERT_FALSE(Mgr().GetInstallPointMap().empty());
  const struct {
    int32_t iLevel;
    // The last case has a defence level but no loaded world, which must stop the look-up just as a
    // wrong level does.
    bool bLoaded;
  } kCases[] = {{7, true}, {5, true}, {8, false}};
  for (const auto& kCase : kCases) {
    world.level = kCase.iLevel;
    world.loaded = kCase.bLoaded;
    world.asked.clear();
    Mgr().Init();
    EXPECT_TRUE(Mgr().GetInstallPointMap().empty()) << kCase.iLevel;
    EXPECT_TRUE(world.asked.empty());
    // With no points registered the nearest one is an empty name at the zero position, not a
    // failure.
    EXPECT_EQ(Mgr().GetNearestInstallPoint(), L"");
    EXPECT_EQ(Mgr().GetNearestInstallPos(), NiPoint3::ZERO);
  }
}

TEST_F(QdMissionMgrTest, TheNearestInstallPointKeepsTheFirstKeyOnATie) {
  DefenceMap(9);
  Mgr().Init();
  // From the origin both points are 10 away, and the tie goes to the lower key. From -9 the
  // distances are 19 and 1, so Guardian_37 wins.
  PlacePlayer(NiPoint3(0, 0, 0));
  EXPECT_EQ(Mgr().GetNearestInstallPoint(), L"Guardian_00");
  PlacePlayer(NiPoint3(-9, 0, 0));
  EXPECT_EQ(Mgr().GetNearestInstallPoint(), L"Guardian_37");
  EXPECT_EQ(Mgr().GetNearestInstallPos(), NiPoint3(-10, 0, 0));
}

TEST_F(QdMissionMgrTest, TheNearestPointIsTakenWhenAGuardianStandsThere) {
  DefenceMap(9);
  Mgr().Init();
  // One unit from Guardian_00, which is therefore the nearest point, and free until the packet
  // below puts a guardian there.
  PlacePlayer(NiPoint3(9, 0, 0));
  EXPECT_FALSE(Mgr().IsNearestInstallPointTaken());
  // Guardian 4 of unit 22... at Guardian_00.
  ASSERT_TRUE(Offer(13498, partytest::GuidHex("11") + "01 00 00 00 " + missiontest::WideHex("Guardian_00") +
                               "04 00 00 00 " + partytest::GuidHex("22")));
  EXPECT_TRUE(Mgr().IsNearestInstallPointTaken());
  EXPECT_TRUE(Mgr().IsInstallPointTaken(L"Guardian_00"));
  EXPECT_FALSE(Mgr().IsInstallPointTaken(L"Guardian_37"));
  EXPECT_TRUE(Mgr().IsGuardianUnit(friendtest::GuidOf(L'2')));
  EXPECT_FALSE(Mgr().IsGuardianUnit(friendtest::GuidOf(L'1')));
  EXPECT_EQ(Mgr().GetInstallPointOf(friendtest::GuidOf(L'2')), L"Guardian_00");
  // The current guardian follows the install point chosen with SetCurInstallPoint, not the nearest
  // one, so it stays empty until a point is set.
  EXPECT_EQ(Mgr().GetCurGuardianGuid(), Kt::GUID());
  Mgr().SetCurInstallPoint(L"Guardian_00");
  EXPECT_EQ(Mgr().GetCurGuardianGuid(), friendtest::GuidOf(L'2'));
}

TEST_F(QdMissionMgrTest, TheDefenceTeamIsOneOnTheStrategyLevelElseTheTeamAbility) {
  me->unit.SetAbil(QdMissionMgr::kTeamAbility, 2);
  const struct {
    int32_t iLevel;
    int32_t iTeam;
  } kCases[] = {{8, 1}, {9, 2}, {7, 2}, {0, 2}};
  // Level 8 gives team 1 although the ability says 2; the other levels, 9 among them, take the
  // ability.
  for (const auto& kCase : kCases) {
    world.level = kCase.iLevel;
    EXPECT_EQ(GetDefenceTeam(), kCase.iTeam) << kCase.iLevel;
  }
  // The level is still 0 from the last case, where the team comes from the player's ability; with
  // no player it is 0.
  QdPilotMan::Get().ClearPlayer();
  EXPECT_EQ(GetDefenceTeam(), 0);
}

TEST_F(QdMissionMgrTest, TeamPointsAreZeroForATeamNotListed) {
  me->unit.SetAbil(QdMissionMgr::kTeamAbility, 2);
  world.level = 9;
  // The packet ends with team 1 and its points, 2C 01 00 00, which is 0x12C or 300.
  ASSERT_TRUE(Offer(13495, "01 00 00 00 00 00 00 00 00 00 00 00 00 01 00 00 00 01 00 00 00 2C 01 00 00"));
  EXPECT_EQ(Mgr().GetTeamPoint(1), 300);
  EXPECT_EQ(Mgr().GetTeamPoint(2), 0);
  // On level 9 the player is on team 2, which the packet did not list. Level 8 makes it team 1,
  // and the same stored points then give 300.
  EXPECT_EQ(GetDefencePoint(), 0);
  world.level = 8;
  EXPECT_EQ(GetDefencePoint(), 300);
}

TEST_F(QdMissionMgrTest, LevelQuestsAreDoneWhenNoneIsSetOrThePlayerEndedThem) {
  Mgr().SetLevel6QuestNo({12, 13});
  Mgr().SetLevel7QuestNo({});
  EXPECT_EQ(Mgr().GetLevelQuestNo(6), 12);
  EXPECT_EQ(Mgr().GetLevelQuestNo(7), 0);
  EXPECT_EQ(Mgr().GetLevelQuestNo(5), 0);
  EXPECT_TRUE(Mgr().IsLevel7QuestDone());
  EXPECT_FALSE(Mgr().IsLevel6QuestDone());
  // Ending quest 12, the one GetLevelQuestNo gives, is enough: 13 was set as well and is still
  // open.
  me->unit.GetMyQuest()->AddEndQuest(12, L"");
  EXPECT_TRUE(Mgr().IsLevel6QuestDone());
  // Without a player a level that has quests set counts as not done.
  QdPilotMan::Get().ClearPlayer();
  EXPECT_FALSE(Mgr().IsLevel6QuestDone());
}

TEST_F(QdMissionMgrTest, ClearKeepsTheLevelQuestsAndEmptiesTheRest) {
  Mgr().SetLevel6QuestNo({12});
  Mgr().SetDefenceStage(4);
  Mgr().SetCurInstallPoint(L"Guardian_00");
  // Gives team 1 its 300 points, so that the zero read after Clear comes from Clear.
  ASSERT_TRUE(Offer(13495, "01 00 00 00 05 00 00 00 02 00 00 00 01 01 00 00 00 01 00 00 00 2C 01 00 00"));
  Mgr().Clear();
  EXPECT_EQ(Mgr().GetLevelQuestNo(6), 12);
  EXPECT_EQ(Mgr().GetDefenceStage(), 0);
  EXPECT_EQ(Mgr().GetTeamPoint(1), 0);
  EXPECT_EQ(Mgr().GetLastPointSum(), 0);
  EXPECT_EQ(Mgr().GetCurInstallPoint(), L"");
  EXPECT_TRUE(world.detached.empty());
}

TEST_F(QdMissionMgrTest, NoStrategyItemIsOffered) {
  // Below, at and above the first index the answer is the same 0.
  for (int32_t iIndex : {-1, 0, 1}) EXPECT_EQ(Mgr().GetStrategyItem(iIndex), 0);
}

}  // namespace
