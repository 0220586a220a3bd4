#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "client/features/missionresult/QdExpeditionComplete.h"
#include "client/features/missionresult/tests/ResultTestSupport.h"
#include "client/world/QdWorld.h"
#include "engine/scene/NiMaterialProperty.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiPropertyState.h"
#include "engine/scene/NiTexturingProperty.h"

namespace resulttest {
namespace {

// The best team 1 (damage 2), player 11... (3), supporter 22... (4).
std::string BestHex() {
  return "01 00 00 00 02 00 00 00 " + partytest::GuidHex("11") + "03 00 00 00 " + partytest::GuidHex("22") +
         "04 00 00 00 ";
}

// The reward list of two items up for tender, entries 9 and 10 of item 789.
std::string TenderTwoRewardsHex() {
  const std::string kItem = partytest::GuidHex("33") + "15 03 00 00 01 00 00 00 00 00 00 00 ";
  return "02 00 00 00 02 00 00 00 09 00 00 00 " + kItem + "0a 00 00 00 " + kItem;
}

class ExpeditionResultTest : public ResultTest {
 protected:
  void SetUp() override {
    ResultTest::SetUp();
    resultWorld.groundAttr = 0x10000;
    resultWorld.now = 7.0f;
  }
  void TearDown() override {
    Expedition().CloseResult();
    Expedition().Init();
    ResultTest::TearDown();
  }

  static QdExpeditionComplete& Expedition() { return QdExpeditionComplete::Instance(); }
};

// The smallest result: the type, success, the best record, no members and
// an empty reward list, 63 bytes in all.
TEST_F(ExpeditionResultTest, TheSmallestResultStartsTheScreen) {
  const std::string kHex = "5c 76 01 " + BestHex() + "00 00 00 00 00 00 00 00 00 00 00 00";
  ASSERT_EQ(vtest::HexBytes(kHex).size(), 63u);
  ASSERT_TRUE(Dispatch(kHex));
  EXPECT_EQ(Expedition().GetState(), 1);
  EXPECT_FLOAT_EQ(Expedition().GetStateTime(), 7.0f);
  EXPECT_EQ(Expedition().GetBest().uiSupporterHealing, 4u);
  EXPECT_EQ(Expedition().GetTenderChance(), 2) << "the player is the best player";
  EXPECT_EQ(Calls(), "LockGlobalHotKey(true)");
}

TEST_F(ExpeditionResultTest, AMemberCountBeyondTheBytesRefusesThePacket) {
  ASSERT_TRUE(Dispatch("5c 76 01 " + BestHex() + "ff ff ff 7f 00 00 00 00 00 00 00 00"));
  EXPECT_EQ(Expedition().GetState(), 0);
  EXPECT_EQ(Expedition().GetMemberCount(), 0);
  EXPECT_EQ(Calls(), "");
}

// One member with seven bonus items keeps six as its count, and one reward.
TEST_F(ExpeditionResultTest, MembersAndRewardsAreRead) {
  const std::string kItem = partytest::GuidHex("33") + "15 03 00 00 01 00 00 00 00 00 00 00 ";
  ASSERT_TRUE(Dispatch("5c 76 01 " + BestHex() + "01 00 00 00 " + partytest::GuidHex("22") + "07 00 00 00 01 00 00 00 " +
                       kItem + "01 00 00 00 01 00 00 00 09 00 00 00 " + kItem));
  ASSERT_EQ(Expedition().GetMembers().size(), 1u);
  EXPECT_EQ(Expedition().GetMembers()[0].iBonusCount, 6);
  ASSERT_EQ(Expedition().GetMembers()[0].kBonusItems.size(), 1u);
  EXPECT_EQ(Expedition().GetMembers()[0].kBonusItems[0].ItemNo(), 789);
  ASSERT_EQ(Expedition().GetRewards().kEntries.size(), 1u);
  EXPECT_EQ(Expedition().GetRewards().kEntries[0].iEntry, 9);
  EXPECT_EQ(Expedition().GetRewards().iCount, 1);
}

// The same result cut inside each of its blocks starts nothing; a winner
// without its GUID keeps the tender as it was.
TEST_F(ExpeditionResultTest, AResultOrWinnerCutShortIsRefusedWhole) {
  const std::string kItem = partytest::GuidHex("33") + "15 03 00 00 01 00 00 00 00 00 00 00 ";
  const std::string kWhole = "5c 76 01 " + BestHex() + "01 00 00 00 " + partytest::GuidHex("22") +
                             "07 00 00 00 01 00 00 00 " + kItem + "01 00 00 00 01 00 00 00 09 00 00 00 " + kItem;
  std::vector<std::string> kTokens;
  std::istringstream kIn(kWhole);
  for (std::string kToken; kIn >> kToken;) kTokens.push_back(kToken);
  // Cut in the best record, in the member, in the reward list.
  for (size_t uCut : {size_t(10), size_t(60), kTokens.size() - 4}) {
    std::string kCut;
    for (size_t u = 0; u < uCut; ++u) kCut += kTokens[u] + " ";
    ASSERT_TRUE(Dispatch(kCut)) << uCut;
    EXPECT_EQ(Expedition().GetState(), 0) << uCut;
    EXPECT_TRUE(Expedition().GetMembers().empty()) << uCut;
  }
  ASSERT_TRUE(Dispatch("5c 76 01 " + BestHex() + "00 00 00 00 " + TenderTwoRewardsHex()));
  ASSERT_TRUE(Dispatch("64 76"));
  ASSERT_EQ(Expedition().GetState(), 12);
  ASSERT_TRUE(Dispatch("65 76 22 22"));
  EXPECT_EQ(Expedition().GetState(), 12);
  EXPECT_EQ(Expedition().GetWinnerGuid(), Kt::GUID());
}

// A reward list that counts more items for tender than it holds is
// refused with the result; one that counts fewer keeps its count.
TEST_F(ExpeditionResultTest, ARewardCountBeyondItsEntriesRefusesTheResult) {
  const std::string kItem = partytest::GuidHex("33") + "15 03 00 00 01 00 00 00 00 00 00 00 ";
  ASSERT_TRUE(Dispatch("5c 76 01 " + BestHex() + "00 00 00 00 03 00 00 00 01 00 00 00 09 00 00 00 " + kItem));
  EXPECT_EQ(Expedition().GetState(), 0);
  EXPECT_EQ(Calls(), "");
  ASSERT_TRUE(Dispatch("5c 76 01 " + BestHex() + "00 00 00 00 01 00 00 00 02 00 00 00 09 00 00 00 " + kItem +
                       "0a 00 00 00 " + kItem));
  EXPECT_EQ(Expedition().GetState(), 1);
  EXPECT_EQ(Expedition().GetRewards().iCount, 1);
}

// The tender's notices with no expedition result running leave the screen
// idle: no state without its form.
TEST_F(ExpeditionResultTest, StrayTenderNoticesLeaveTheIdleScreenIdle) {
  for (const char* pcHex : {"64 76", "65 76 22 22 22 22 22 22 22 22 22 22 22 22 22 22 22 22", "68 76"}) {
    ASSERT_TRUE(Dispatch(pcHex)) << pcHex;
    EXPECT_EQ(Expedition().GetState(), 0) << pcHex;
    EXPECT_EQ(Expedition().GetRewardIndex(), -1) << pcHex;
    EXPECT_EQ(Expedition().GetWinnerGuid(), Kt::GUID()) << pcHex;
  }
}

// The map move is the loaded map's: none on a ground of attribute 16 or a
// world of attribute 3.
TEST_F(ExpeditionResultTest, AFailedResultAsksForTheNextMapMove) {
  ASSERT_TRUE(Dispatch("5c 76 00"));
  EXPECT_TRUE(SentHex().empty()) << "no map loaded";
  QdWorld kMap;
  ASSERT_TRUE(Dispatch("5c 76 00"));
  EXPECT_EQ(SentHex(), (std::vector<std::string>{"34 20"}));
  EXPECT_EQ(Expedition().GetState(), 0);
  friendtest::Sent().clear();
  for (int32_t iAttr : {16, 3}) {
    kMap.SetAttr(iAttr);
    ASSERT_TRUE(Dispatch("5c 76 00"));
  }
  EXPECT_TRUE(SentHex().empty());
}

// A winner early in the tender cuts what remains to 6 s; the next item
// forgets it.
TEST_F(ExpeditionResultTest, TheTenderWinnerAndTheNextItem) {
  ASSERT_TRUE(Dispatch("5c 76 01 " + BestHex() + "00 00 00 00 " + TenderTwoRewardsHex()));
  ASSERT_TRUE(Dispatch("64 76"));
  EXPECT_EQ(Expedition().GetRewardIndex(), 0);
  EXPECT_EQ(Expedition().GetState(), 12);
  Expedition().SetTenderRemain(12);
  ASSERT_TRUE(Dispatch("65 76 " + partytest::GuidHex("22")));
  EXPECT_EQ(Expedition().GetTenderRemain(), 6);
  EXPECT_EQ(Expedition().GetState(), 13);
  EXPECT_EQ(Expedition().GetWinnerGuid(), friendtest::GuidOf(L'2'));
  Expedition().SetTenderRemain(4);
  ASSERT_TRUE(Dispatch("65 76 " + partytest::GuidHex("22")));
  EXPECT_EQ(Expedition().GetTenderRemain(), 4);
  ASSERT_TRUE(Dispatch("64 76"));
  EXPECT_EQ(Expedition().GetWinnerGuid(), Kt::GUID()) << "a winner belongs to its item";
  EXPECT_EQ(Expedition().GetState(), 12);
  ASSERT_TRUE(Dispatch("64 76"));
  EXPECT_EQ(Expedition().GetState(), 14) << "past the last reward";
  Expedition().SetState(15);
  ASSERT_TRUE(Dispatch("64 76"));
  EXPECT_EQ(Expedition().GetRewardIndex(), 2) << "ignored once the screen ends";
  ASSERT_TRUE(Dispatch("68 76"));
  EXPECT_EQ(Expedition().GetState(), 14);
}

// The scene is built from its files once; the background quad's plane
// hands over its material, fully transparent.
TEST_F(ExpeditionResultTest, TheCubeSceneAndTheBackgroundAreBuiltFromTheirFiles) {
  Expedition().ReleaseScene();
  Expedition().Init();
  NiNode* pkScene = Expedition().GetCubeScene();
  ASSERT_NE(pkScene, nullptr);
  EXPECT_FLOAT_EQ(pkScene->GetScale(), 1.2f);
  EXPECT_NE(pkScene->FindByName(NiFixedString("Plane02:0")), nullptr);
  ASSERT_NE(Expedition().GetBackground(), nullptr);
  EXPECT_FLOAT_EQ(Expedition().GetBackground()->GetScale(), 10.0f);
  ASSERT_NE(Expedition().GetBackgroundMaterial(), nullptr);
  EXPECT_FLOAT_EQ(Expedition().GetBackgroundMaterial()->GetAlpha(), 0.0f);
  NiAVObject* pkPlane = Expedition().GetBackground()->FindByName(NiFixedString("Plane"));
  ASSERT_NE(pkPlane, nullptr);
  EXPECT_NE(pkPlane->GetPropertyState()->GetTexturing()->GetShaderMapAt(0), nullptr);
  Expedition().Init();
  EXPECT_EQ(Expedition().GetCubeScene(), pkScene) << "built once";
}

TEST_F(ExpeditionResultTest, OtherTypesAreLeftToTheNextManager) {
  Kt::Stream kEmpty;
  for (uint16_t usType : {30299, 30301, 30307, 30310, 30311, 30313})
    EXPECT_FALSE(Expedition().ProcessPacket(usType, kEmpty)) << usType;
}

}  // namespace
}  // namespace resulttest
