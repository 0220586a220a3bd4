#include <gtest/gtest.h>

#include "client/app/QdOption.h"
#include "client/world/home/QdHome.h"
#include "engine/scene/NiCamera.h"
#include "client/world/tests/WorldFixture.h"
#include "base/memory/TSingleton.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/items/QdInventory.h"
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
  NiPointer<NiCamera> spCamera = new NiCamera;
  world->DrawContent(QdDrawWorld::HOUSE, nullptr, spCamera, 0.1f);  // the house pass reaches the interior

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

TEST_F(WorldHome, PostAndSafeBoxesAreFoundAmongTheFurnitureInTheBag) {
  constexpr int32_t kPostbox = 70001, kChair = 70002, kSafe = 70003;
  CItemDefMgr::CONT_ROW kRows;
  CItemDefMgr::CONT_ABIL_ROW kAbils;
  for (const auto& [iItemNo, iKind] : {std::pair{kPostbox, 67}, {kChair, 1}, {kSafe, 68}}) {
    tagTblDefItem kRow;
    kRow.m0[0] = iItemNo;
    kRow.abilRows[0] = iItemNo;
    kRows[tagTBL_KEY<int>(iItemNo)] = kRow;
    kAbils[tagTBL_KEY<int>(iItemNo)] = AbilRowOf<tagTblDefItemAbil>(iItemNo, {{5019, iKind}});
  }
  CItemDefMgr& kDefs = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr();
  kDefs.Build(kRows, kAbils);

  QdHome* pkHome = world->CreateHome();
  EXPECT_FALSE(pkHome->IsHavePostbox()) << "no house unit";
  QdMyHome kUnit;
  pkHome->SetMyHome(&kUnit);
  QdBaseItemContainer* pkBag = nullptr;
  ASSERT_EQ(kUnit.GetInven()->GetContainer(8, pkBag), 0);
  const auto Put = [&](int32_t iItemNo, uint8_t bySlot) {
    QdBase_Item kItem;
    kItem.SetItemNo(iItemNo);
    kItem.SetCount(1);
    ASSERT_EQ(pkBag->AddItemDirect(kItem, SItemPos(8, bySlot)), 0);
  };
  Put(kChair, 0);
  EXPECT_FALSE(pkHome->IsHavePostbox());
  Put(kPostbox, 5);
  EXPECT_TRUE(pkHome->IsHavePostbox());
  EXPECT_FALSE(pkHome->IsHaveSafebox());
  Put(kSafe, 6);
  EXPECT_TRUE(pkHome->IsHaveSafebox());
  world->ReleaseHome();
  kDefs.Clear();
}

TEST_F(WorldHome, AnInteriorSwitchesAntiAliasingOnOnlyForItsOwnTime) {
  QdOption& options = QdOption::Instance();
  const int32_t savedSet = options.GetValue("OPTION", "GRAPHIC_SET");
  options.SetValue("OPTION", "GRAPHIC_SET", 2, nullptr);
  const int32_t saved = options.GetGraphicValue("ANTI_ALIAS");
  options.SetGraphicValue("ANTI_ALIAS", 0);
  world->CreateHome();
  EXPECT_EQ(options.GetGraphicValue("ANTI_ALIAS"), 1);
  world->ReleaseHome();
  EXPECT_EQ(options.GetGraphicValue("ANTI_ALIAS"), 0) << "the player's choice comes back";
  {
    QdHome home(world.get());
    home.Initialize();
    home.Terminate();
    options.SetGraphicValue("ANTI_ALIAS", 1);
  }
  EXPECT_EQ(options.GetGraphicValue("ANTI_ALIAS"), 1) << "the destructor's second ending switches nothing";
  world->CreateHome();
  world->ReleaseHome();
  EXPECT_EQ(options.GetGraphicValue("ANTI_ALIAS"), 1) << "an option already on stays on";
  options.SetGraphicValue("ANTI_ALIAS", saved);
  options.SetValue("OPTION", "GRAPHIC_SET", savedSet, nullptr);
}
