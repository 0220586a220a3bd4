// The zone markers on the install points without a guardian: placed when a
// defence mission starts and whenever the guardian list changes, the
// earlier ones detached first, slot 0 like any other; and the light of the
// install trigger the player enters.
#include <gtest/gtest.h>

#include <initializer_list>

#include "client/features/mission/QdMissionMgr.h"
#include "client/features/mission/tests/MissionTestSupport.h"

namespace {

using missiontest::kStartHex;
using missiontest::MissionTest;
using partytest::GuidHex;

// Drives the markers with a mission start (13470), guardian lists (13498) and trigger scripts,
// then reads the fake world: placed holds one text per effect and detached the slots taken off,
// numbered in order of placing. GuardiansHex builds such a list: a GUID, the count, then for each
// point its name, the number 4 and another GUID. The count is a zero plus one digit, so nine
// points are the most it can write. A mission reset forgets neither the zone markers nor the
// trigger light.
std::string GuardiansHex(std::initializer_list<const char*> kPoints) {
  std::string kHex = GuidHex("22") + "0" + std::to_string(kPoints.size()) + " 00 00 00 ";
  for (const char* pcPoint : kPoints) kHex += missiontest::WideHex(pcPoint) + "04 00 00 00 " + GuidHex("33");
  return kHex;
}

class InstallPointMarkersTest : public MissionTest {
 protected:
  void SetUp() override {
    MissionTest::SetUp();
    world.level = 8;
    // The two points differ in every coordinate, so the position in a placed text tells which
    // point was marked.
    world.triggers = {{"Guardian_00", NiPoint3(1, 2, 3)}, {"Guardian_01", NiPoint3(4, 5, 6)}};
    QdMissionMgr::Instance().Init();
  }
};

TEST_F(InstallPointMarkersTest, TheMissionStartMarksEveryFreePoint) {
  ASSERT_TRUE(Offer(13470, kStartHex));
  EXPECT_EQ(world.placed, (std::vector<std::string>{"EF_Pattern_mission_guarian_zone 0.28 1 1,2,3 20/0",
                                                    "EF_Pattern_mission_guarian_zone 0.28 1 4,5,6 20/0"}));
  EXPECT_TRUE(world.detached.empty());
}

TEST_F(InstallPointMarkersTest, AFullListLeavesNoMarkerAndAFreedPointGetsItsOwnBack) {
  ASSERT_TRUE(Offer(13470, kStartHex));
  // With both points taken the two markers come off and no new one goes on, so placed stays at 2.
  ASSERT_TRUE(Offer(13498, GuardiansHex({"Guardian_00", "Guardian_01"})));
  EXPECT_EQ(world.placed.size(), 2u);
  EXPECT_EQ(world.detached, (std::vector<int32_t>{0, 1}));
  ASSERT_TRUE(Offer(13498, GuardiansHex({"Guardian_01"})));
  ASSERT_EQ(world.placed.size(), 3u);
  EXPECT_EQ(world.placed.back(), "EF_Pattern_mission_guarian_zone 0.28 1 1,2,3 20/0");
  // An unchanged list is marked afresh too: slot 2, placed just before, is taken off.
  ASSERT_TRUE(Offer(13498, GuardiansHex({"Guardian_01"})));
  EXPECT_EQ(world.detached, (std::vector<int32_t>{0, 1, 2}));
}

// The reset leaves the markers' slots, so the next marking takes the
// markers placed before it off.
TEST_F(InstallPointMarkersTest, AResetKeepsTheMarkersSoTheNextMarkingTakesThemOff) {
  ASSERT_TRUE(Offer(13470, kStartHex));
  QdMissionMgr::Instance().Init();
  EXPECT_TRUE(world.detached.empty()) << "the reset detaches no marker";
  ASSERT_TRUE(Offer(13470, kStartHex));
  EXPECT_EQ(world.detached, (std::vector<int32_t>{0, 1}));
  // The second start places two more, 2 + 2 = 4.
  EXPECT_EQ(world.placed.size(), 4u);
}

TEST_F(InstallPointMarkersTest, NoWorldPlacesNothing) {
  world.loaded = false;
  ASSERT_TRUE(Offer(13470, kStartHex));
  ASSERT_TRUE(Offer(13498, GuardiansHex({"Guardian_00"})));
  EXPECT_TRUE(world.placed.empty());
}

TEST_F(InstallPointMarkersTest, EnteringAFreeTriggerLightsItOnceAndLeavingPutsItOut) {
  ASSERT_EQ(Run("OnEnterGuardianInstallTrigger('Guardian_00', Point3(7, 8, 9))"), "");
  EXPECT_EQ(world.placed, std::vector<std::string>{"eff_common_defence_light00 1.2 0 7,8,9 50/0"});
  ASSERT_EQ(Run("OnLeaveGuardianInstallTrigger() OnLeaveGuardianInstallTrigger()"), "");
  EXPECT_EQ(world.detached, std::vector<int32_t>{0}) << "slot 0 is a light like any other; once";
  // Two entries without a leave between them place slots 1 and 2, and just the later one is
  // remembered, so the leave below detaches 2 and not 1.
  ASSERT_EQ(Run("OnEnterGuardianInstallTrigger('Guardian_01', Point3(1, 1, 1))"), "");
  ASSERT_EQ(Run("OnEnterGuardianInstallTrigger('Guardian_00', Point3(2, 2, 2))"), "");
  EXPECT_EQ(world.detached, std::vector<int32_t>{0}) << "a light shown before is not detached first";
  ASSERT_EQ(Run("OnLeaveGuardianInstallTrigger()"), "");
  EXPECT_EQ(world.detached, (std::vector<int32_t>{0, 2})) << "the last light goes out";
  // A nil point name is accepted by the script call but places nothing, so the three lights above
  // remain the total.
  ASSERT_EQ(Run("OnEnterGuardianInstallTrigger(nil, Point3(1, 1, 1))"), "");
  EXPECT_EQ(world.placed.size(), 3u);
}

TEST_F(InstallPointMarkersTest, AResetOfTheMissionStateKeepsTheLightSoLeavingStillPutsItOut) {
  ASSERT_EQ(Run("OnEnterGuardianInstallTrigger('Guardian_00', Point3(7, 8, 9))"), "");
  ASSERT_EQ(world.placed.size(), 1u);
  ASSERT_EQ(Run("MissionMgrInit()"), "");
  EXPECT_TRUE(world.detached.empty()) << "the reset detaches no effect";
  ASSERT_EQ(Run("OnLeaveGuardianInstallTrigger()"), "");
  EXPECT_EQ(world.detached, std::vector<int32_t>{0});
}

TEST_F(InstallPointMarkersTest, ATakenTriggerShowsNoLight) {
  ASSERT_TRUE(Offer(13498, GuardiansHex({"Guardian_00"})));
  // Taking the list can itself place a zone marker on the free Guardian_01, so the record is
  // emptied before the light is looked for.
  world.placed.clear();
  ASSERT_EQ(Run("OnEnterGuardianInstallTrigger('Guardian_00', Point3(7, 8, 9)) OnLeaveGuardianInstallTrigger()"), "");
  EXPECT_TRUE(world.placed.empty());
  EXPECT_TRUE(world.detached.empty());
}

}  // namespace
