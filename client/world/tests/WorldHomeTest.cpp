#include <gtest/gtest.h>

#include "client/world/home/QdHome.h"
#include "client/world/tests/WorldFixture.h"
#include "rules/player/QdMyHome.h"

namespace {

constexpr int32_t kHouseInterior = 0x80;

class WorldHome : public WorldFixture {
 protected:
  WorldHome() {
    Load("<WORLD ID='w_home'/>");
    world->SetSceneRoots(new NiNode, nullptr, nullptr, nullptr);
  }
  NiNode* HomeGroup() const { return world->GetObjectGroup(QdWorld::OGT_HOME); }
};

}  // namespace

TEST_F(WorldHome, AHouseMapHangsItsOneInteriorUnderTheHomeGroupUntilReleased) {
  world->SetAttr(kHouseInterior);
  EXPECT_EQ(world->GetHome(), nullptr);
  QdHome* pkHome = world->CreateHome();
  ASSERT_NE(pkHome, nullptr);
  EXPECT_EQ(world->CreateHome(), pkHome) << "a second call hands back the same interior";
  EXPECT_EQ(world->GetHome(), pkHome);
  EXPECT_EQ(pkHome->GetWorld(), world.get());
  NiPointer<NiNode> spRoot = pkHome->GetRoot();
  ASSERT_NE(spRoot, nullptr);
  EXPECT_EQ(spRoot->GetParent(), HomeGroup());
  ASSERT_NE(pkHome->GetWallRoot(), nullptr);
  EXPECT_EQ(pkHome->GetWallRoot()->GetParent(), spRoot);

  world->ReleaseHome();
  EXPECT_EQ(world->GetHome(), nullptr);
  EXPECT_EQ(spRoot->GetParent(), nullptr);
  EXPECT_EQ(HomeGroup()->GetChildCount(), 0u);
  world->ReleaseHome();  // nothing left to end
  EXPECT_EQ(world->GetHome(), nullptr);
}

TEST_F(WorldHome, OutsideAHouseMapTheInteriorStaysOutOfTheScene) {
  world->SetAttr(0x800);
  QdHome* pkHome = world->CreateHome();
  ASSERT_NE(pkHome, nullptr);
  EXPECT_EQ(pkHome->GetRoot()->GetParent(), nullptr);
  EXPECT_EQ(HomeGroup()->GetChildCount(), 0u);
}

TEST_F(WorldHome, TheHouseUnitSaysWhoseHouseItIs) {
  QdHome* pkHome = world->CreateHome();
  EXPECT_FALSE(pkHome->IsMyHome()) << "no owner yet, while the local player is unset too";
  EXPECT_EQ(pkHome->GetOwnerGuid(), Kt::GUID());
  EXPECT_EQ(pkHome->GetHomeGuid(), Kt::GUID());

  services.myPlayer = Kt::GUID::Create();
  QdMyHome kUnit;
  kUnit.SetID(Kt::GUID::Create());
  kUnit.SetOwnerGuid(services.myPlayer);
  pkHome->SetMyHome(&kUnit);
  EXPECT_TRUE(pkHome->IsMyHome());
  EXPECT_EQ(pkHome->GetOwnerGuid(), services.myPlayer);
  EXPECT_EQ(pkHome->GetHomeGuid(), kUnit.GetID());
  kUnit.SetOwnerGuid(Kt::GUID::Create());
  EXPECT_FALSE(pkHome->IsMyHome()) << "a visitor's house";
  world->ReleaseHome();
}
