/*
 * Drives the progress map and the home interior through the script-side world value and compares
 * both sides: script expressions run through Is, native getters read the same state. Set-up and
 * tear-down both reset the progress map, since it is one shared instance that would otherwise
 * carry its nodes and current id into the next test. Packets land in the recorder instead of on a
 * connection and are compared byte by byte.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/features/progressmap/QdProgressMap.h"
#include "client/features/progressmap/tests/ProgressMapLayout.h"
#include "client/script/world/lwWorld.h"
#include "client/script/world/tests/WorldScriptFixture.h"
#include "client/world/QdWorld.h"
#include "client/world/home/QdHome.h"
#include "client/world/objects/tests/ClientServicesRecorder.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

using Bytes = std::vector<uint8_t>;

class WorldHomeScript : public WorldScriptFixture {
 protected:
  void SetUp() override {
    // Keep this order: class registration, base set-up, then the globals, which Put writes into
    // the script state.
    InstallWorldScriptClass();
    WorldScriptFixture::SetUp();
    world = std::make_unique<QdWorld>();
    world->SetID("w_home");
    Put("world", lwWorld(world.get()));
    Put("noworld", lwWorld());
    progressmaptest::LoadLayout();
    QdProgressMap::Get().Reset();
    QdProgressMap::Get().SetCurrentId(0);
  }
  void TearDown() override {
    world.reset();
    QdProgressMap::Get().Reset();
    QdProgressMap::Get().SetCurrentId(0);
    XUI::CXUI_Manager::Instance().ReleaseAllControl();
    WorldScriptFixture::TearDown();
  }
  // Nodes 10 and 11 joined by a main route; the group stands on 10.
  static void TwoNodeMap(const std::wstring& kPath) {
    QdProgressMap& kMap = QdProgressMap::Get();
    // A failed ASSERT leaves only this helper, not the test that called it; the test then goes on
    // and fails at its own checks.
    ASSERT_TRUE(kMap.ShowMap(tagProgressMapDesc{320, 240, 0, kPath}));
    tagProgressNode kNode;
    kNode.byFlags = tagProgressNode::MainRoute;
    ASSERT_TRUE(kMap.AddNode(10, kNode));
    ASSERT_TRUE(kMap.AddNode(11, kNode));
    ASSERT_TRUE(kMap.AddWay(tagProgressWay{10, 11, tagProgressWay::MainRoute}));
  }

  ClientServicesRecorder services;
  std::unique_ptr<QdWorld> world;
};

}  // namespace

TEST_F(WorldHomeScript, SetCurProgressMovesTheGroupAndTellsTheServer) {
  TwoNodeMap(L"map.tga");
  EXPECT_TRUE(Is("world:GetCurProgress() == 10"));
  Run("world:SetCurProgress(11)");
  EXPECT_TRUE(Is("world:GetCurProgress() == 11"));
  // 21351, then the node as a signed 32-bit integer.
  const Bytes kExpected = {0x67, 0x53, 0x0B, 0x00, 0x00, 0x00};
  // The type goes low byte first: 0x67 + 0x53 * 256 = 103 + 21248 = 21351. Node 11 follows as 0B
  // 00 00 00.
  ASSERT_EQ(services.sent.size(), 1u);
  EXPECT_EQ(services.sent[0], kExpected);

  Run("world:SetCurProgress(-2)");
  EXPECT_TRUE(Is("world:GetCurProgress() == 11")) << "no such node: the group stays";
  const Bytes kUnknown = {0x67, 0x53, 0xFE, 0xFF, 0xFF, 0xFF};
  ASSERT_EQ(services.sent.size(), 2u);
  EXPECT_EQ(services.sent[1], kUnknown) << "the server hears of it all the same";
}

TEST_F(WorldHomeScript, WithoutAWorldTheProgressMapIsNeitherReadNorMoved) {
  TwoNodeMap(L"map.tga");
  Run("noworld:SetCurProgress(11)");
  EXPECT_TRUE(services.sent.empty());
  EXPECT_TRUE(Is("noworld:GetCurProgress() == 0"));
  EXPECT_TRUE(Is("noworld:GetMapThumbnailImgName():GetStr() == ''"));
  EXPECT_TRUE(Is("noworld:GetMapThumbnailImgSize():GetX() == 0"));
  EXPECT_EQ(QdProgressMap::Get().GetCurrent(), 10);
}

TEST_F(WorldHomeScript, TheThumbnailIsThePictureWithASuffixThreeCharactersBeforeItsType) {
  // The suffix "_a" goes in three characters before the last ".tga": "dg01" splits into "d" and
  // "g01". "abc" just fits, "ab" is too short and stays. In "a.tga.tga" the last type counts, so
  // the split falls after "a.". Another type, or the type in capitals, leaves the name as it is.
  const struct {
    const wchar_t* pcPath;
    const wchar_t* pcName;
  } kCases[] = {
      {L"../Data/6_ui/dungeon/dg01.tga", L"../Data/6_ui/dungeon/d_ag01.tga"},
      {L"abc.tga", L"_aabc.tga"},
      {L"ab.tga", L"ab.tga"},
      {L"a.tga.tga", L"a._atga.tga"},
      {L"map.dds", L"map.dds"},
      {L"map.TGA", L"map.TGA"},
  };
  for (const auto& kCase : kCases) {
    QdProgressMap::Get().Reset();
    ASSERT_TRUE(QdProgressMap::Get().ShowMap(tagProgressMapDesc{64, 32, 0, kCase.pcPath}));
    EXPECT_EQ(lwWorld(world.get()).GetMapThumbnailImgName().GetWString(), kCase.pcName);
  }
  QdProgressMap::Get().Reset();
  EXPECT_EQ(lwWorld(world.get()).GetMapThumbnailImgName().GetWString(), L"");
  // The size comes from the map's description, so it is there even with an empty picture path.
  ASSERT_TRUE(QdProgressMap::Get().ShowMap(tagProgressMapDesc{64, 32, 0, L""}));
  EXPECT_TRUE(Is("world:GetMapThumbnailImgSize():GetX() == 64 and world:GetMapThumbnailImgSize():GetY() == 32"));
}

TEST_F(WorldHomeScript, CreateAndReleaseHomeBothHandOutTheOneInterior) {
  EXPECT_TRUE(Is("world:GetHome():IsNil()"));
  Run("home = world:ReleaseHome()");
  ASSERT_NE(world->GetHome(), nullptr) << "ReleaseHome on a world without a house makes one";
  EXPECT_TRUE(Is("not home:IsNil() and not world:GetHome():IsNil()"));
  Run("again = world:CreateHome()");
  // The size is set through the second value and read from the world's own home, which shows that
  // no second interior was made.
  EXPECT_TRUE(Is("again:SetRoomSize(200, 300, 160)"));
  EXPECT_EQ(world->GetHome()->GetRoomSize().y, 300) << "one interior behind both values";

  Run("home:SetArrangeMode(true)");
  EXPECT_FALSE(world->GetHome()->IsArrangeMode()) << "arranging is for the owner, and this house has none";
  EXPECT_TRUE(Is("not world:GetHome():IsArrangeMode()"));
  EXPECT_TRUE(Is("home:GetCenterPos():GetX() == 0 and home:GetCenterPos():GetZ() == 0"));
  EXPECT_TRUE(Is("home:GetOwnerGuid():IsNil() and home:GetHomeGuid():IsNil() and not home:IsMyHome()"));
}

TEST_F(WorldHomeScript, AHomeValueKeptAfterItsInteriorWentReadsAsNil) {
  Run("home = world:CreateHome()");
  // This native call drops the interior, unlike the script method of the same name, which hands
  // one out.
  world->ReleaseHome();
  EXPECT_TRUE(Is("home:IsNil()"));
  EXPECT_TRUE(Is("not home:SetRoomSize(1, 2, 3)"));
  EXPECT_TRUE(Is("not home:IsArrangeMode() and not home:IsHavePostbox() and not home:IsHaveSafebox()"));
  EXPECT_TRUE(Is("noworld:CreateHome():IsNil()"));
  EXPECT_TRUE(Is("not pcall(Home, 1)")) << "only a handle of an interior makes a value";
}
