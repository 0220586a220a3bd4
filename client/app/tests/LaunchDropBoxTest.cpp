// A dropper's held boxes fall through the program's hook: the box of the
// GUID in the loaded world starts its drop from the dropper and shows.
// Actors pick up the boxes lying around them by the boxes' pick-up scripts.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/actor/ActorServices.h"
#include "client/actor/IActorItemModels.h"
#include "client/app/QdClientLaunchDropBox.h"
#include "client/world/QdWorld.h"
#include "client/world/effects/QdDropBox.h"
#include "client/actor/QdPilot.h"
#include "client/script/EtcConfigFlags.h"
#include "client/world/effects/QdParticle.h"
#include "client/world/objects/QdIWorldObjectBase.h"
#include "client/world/objects/WorldObjectSeams.h"
#include "engine/physics/NiPhysXManager.h"
#include "engine/scene/NiNode.h"
#include "platform/physics/PhysicsStandIn.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDefMgr.h"

namespace {

Kt::GUID BoxGuid(uint8_t byLast) {
  Kt::GUID kGuid;
  kGuid.Data4[7] = byLast;
  return kGuid;
}

class LaunchDropBoxTest : public ::testing::Test {
 protected:
  LaunchDropBoxTest() {
    InstallClientLaunchDropBox();
    QdDropBox::SetEffectCreator([](const char*, float) { return NiPointer<QdParticle>(); });
  }
  ~LaunchDropBoxTest() override {
    ActorServices& kServices = ActorServices::Get();
    kServices.launchDropBox = nullptr;
    kServices.dropBoxesAround = nullptr;
    kServices.pickUpDropBox = nullptr;
    QdDropBox::SetWorldHooks({});
    QdDropBox::SetEffectCreator(nullptr);
  }
};

TEST_F(LaunchDropBoxTest, AHeldBoxInTheWorldFallsFromTheDropperAndShows) {
  auto spWorld = std::make_unique<QdWorld>();
  NiPointer<QdDropBox> spBox = new QdDropBox;
  NiPoint3 kAt(100.0f, 0.0f, 40.0f);
  ASSERT_TRUE(spWorld->AddObject({BoxGuid(1), spBox, &kAt, QdWorld::OGT_DROPBOX}));
  spBox->SetHide(true);
  spWorld->Update(0.0f, 2.5f);

  const auto& launch = ActorServices::Get().launchDropBox;
  ASSERT_TRUE(launch);
  EXPECT_TRUE(launch(BoxGuid(1), NiPoint3(0.0f, 0.0f, 60.0f), 5.0f));
  EXPECT_EQ(spBox->GetBoxState(), QdDropBox::BOX_DROP);
  EXPECT_FALSE(spBox->GetAppCulled());
  EXPECT_FLOAT_EQ(spBox->GetLaunchSpeed(), std::sqrt(500.0f));
  EXPECT_EQ(spBox->GetTranslate(), NiPoint3(0.0f, 0.0f, 67.0f)) << "from 7 above the dropper";
  EXPECT_FLOAT_EQ(spBox->GetDropTime(), spWorld->GetAccumTime()) << "world time";
  EXPECT_FALSE(launch(BoxGuid(2), NiPoint3(0.0f, 0.0f, 0.0f), 0.0f)) << "no such box";
  spWorld->RemoveObject(BoxGuid(1), true);
}

// The item numbers asked for, with the gender and class; no model made.
class AskedItemModels : public IActorItemModels {
 public:
  IActorItemModel* Load(int32_t iItemNo, int32_t iGender, int32_t iClass) override {
    kAsked.push_back({iItemNo, iGender, iClass});
    return nullptr;
  }
  bool QueueLoad(const Kt::GUID&, int32_t, bool, int32_t, int32_t) override { return false; }
  void Cache(IActorItemModel*) override {}
  std::vector<std::vector<int32_t>> kAsked;
};

// A box showing its item's own model asks the actors' item models.
TEST_F(LaunchDropBoxTest, BoxesTakeItemModelsFromTheActorsItemModels) {
  CItemDefMgr& kItems = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr();
  CItemDefMgr::CONT_ROW kRows;
  CItemDefMgr::CONT_ABIL_ROW kAbils;
  tagTblDefItem kRow;
  kRow.m0[0] = 7501;
  kRow.abilRows[0] = 75010;
  tagTblDefItemAbil& kAbil = kAbils[tagTBL_KEY<int>(75010)];
  kAbil.rowNo = 75010;
  kAbil.abilType[0] = QdDropBox::kAbilOwnTransform;
  kAbil.abilValue[0] = 1;
  kRows[tagTBL_KEY<int>(7501)] = kRow;
  kItems.Build(kRows, kAbils);
  ASSERT_NE(kItems.GetDef(7501), nullptr);
  static AskedItemModels s_kModels;
  s_kModels.kAsked.clear();
  ActorServices::Get().itemModels = []() -> IActorItemModels* { return &s_kModels; };
  NiPointer<QdDropBox> spBox = new QdDropBox;
  spBox->SetItemNum(7501);
  EXPECT_EQ(s_kModels.kAsked, (std::vector<std::vector<int32_t>>{{7501, 1, 0}}));
  ActorServices::Get().itemModels = nullptr;
  kItems.Clear();
}

TEST_F(LaunchDropBoxTest, NoWorldLaunchesNothing) {
  EXPECT_FALSE(LaunchDropBox(BoxGuid(1), NiPoint3(0.0f, 0.0f, 0.0f), 0.0f));
  EXPECT_TRUE(DropBoxesAround(NiPoint3(0.0f, 0.0f, 0.0f), 30.0f).empty());
}

// The physics SDK for the length of a test, started before its world.
struct BoxPhysicsSdk {
  BoxPhysicsSdk() {
    PhysicsStandIn::Reset();
    NiPhysXManager::GetPhysXManager()->InitializeSDK();
  }
  ~BoxPhysicsSdk() { NiPhysXManager::GetPhysXManager()->Shutdown(); }
};

// A world with physics where boxes land and lie with their picking volumes.
class DropBoxPickUpTest : public LaunchDropBoxTest {
 protected:
  DropBoxPickUpTest() {
    m_kWorld.SetSceneRoots(new NiNode, nullptr, nullptr, nullptr);
    m_kWorld.CreatePhysXScene();
    m_kWorld.LoadPhysX(true);
  }
  ~DropBoxPickUpTest() override {
    // The controllers go before the scene that holds them.
    for (const auto& kEntry : m_kPilots) {
      if (auto* pkBox = dynamic_cast<QdDropBox*>(m_kWorld.FindObject(BoxGuid(kEntry.first)))) pkBox->ReleasePhysX();
      m_kWorld.RemoveObject(BoxGuid(kEntry.first), true);
    }
    g_bAutoItemMoney = m_bSavedMoney;
    g_bAutoItemEtc = m_bSavedEtc;
    worldobject::Seams().callObjectScript = m_kSavedScript;
  }

  // A box at the point, dropped there at the world's time and landed.
  QdDropBox* LandBox(uint8_t byLast, const NiPoint3& kAt) {
    NiPointer<QdDropBox> spBox = new QdDropBox;
    NiPoint3 kPlace = kAt;
    EXPECT_TRUE(m_kWorld.AddObject({BoxGuid(byLast), spBox, &kPlace, QdWorld::OGT_DROPBOX}));
    auto& spPilot = m_kPilots[byLast];
    spPilot = std::make_unique<QdPilot>();
    spBox->SetPilot(spPilot.get());
    spBox->SetOfferer(Kt::GUID(), kAt, 1.0f, m_kWorld.GetAccumTime());
    for (int i = 0; i < 50 && spBox->GetBoxState() != QdDropBox::BOX_IDLE; ++i) spBox->Update(0.0f, 0.1f);
    EXPECT_EQ(spBox->GetBoxState(), QdDropBox::BOX_IDLE);
    return spBox;
  }

  BoxPhysicsSdk m_kSdk;
  QdWorld m_kWorld;
  std::map<uint8_t, std::unique_ptr<QdPilot>> m_kPilots;

 private:
  bool m_bSavedMoney = g_bAutoItemMoney;
  bool m_bSavedEtc = g_bAutoItemEtc;
  decltype(WorldObjectSeams::callObjectScript) m_kSavedScript = worldobject::Seams().callObjectScript;
};

TEST_F(DropBoxPickUpTest, OnlyLyingBoxesOfAllowedKindsAroundThePointAreOffered) {
  QdDropBox* pkNear = LandBox(1, NiPoint3(0.0f, 0.0f, 0.0f));
  LandBox(2, NiPoint3(500.0f, 0.0f, 0.0f));
  const auto& around = ActorServices::Get().dropBoxesAround;
  ASSERT_TRUE(around);
  g_bAutoItemMoney = true;  // a box without an item reads as money
  g_bAutoItemEtc = false;
  EXPECT_TRUE(around(NiPoint3(0.0f, 0.0f, 0.0f), 30.0f).empty()) << "not ready and dropped just now";
  pkNear->SetReady(true);
  EXPECT_EQ(around(NiPoint3(0.0f, 0.0f, 0.0f), 30.0f), std::vector<Kt::GUID>{BoxGuid(1)});
  g_bAutoItemMoney = false;
  EXPECT_TRUE(around(NiPoint3(0.0f, 0.0f, 0.0f), 30.0f).empty()) << "money is not picked up";
}

TEST_F(DropBoxPickUpTest, APickUpRunsTheBoxsScriptForTheRequester) {
  LandBox(1, NiPoint3(0.0f, 0.0f, 0.0f));
  auto* pkBox = dynamic_cast<QdDropBox*>(m_kWorld.FindObject(BoxGuid(1)));
  ASSERT_NE(pkBox, nullptr);
  pkBox->SetWorldObjectBase(new QdIWorldObjectBase);
  pkBox->SetPickupScript("DropBox_Pickup");
  const Kt::GUID kRequester = BoxGuid(9);
  std::vector<Kt::GUID> kSeen;
  worldobject::Seams().callObjectScript = [&kSeen](const std::string&, QdIWorldObject* pkObject) {
    kSeen.push_back(dynamic_cast<QdDropBox*>(pkObject)->GetRequesterGuid());
    return true;
  };
  ActorServices::Get().pickUpDropBox(BoxGuid(1), kRequester);
  EXPECT_EQ(kSeen, std::vector<Kt::GUID>{kRequester});
  EXPECT_EQ(pkBox->GetRequesterGuid(), Kt::GUID()) << "forgotten again";
  ActorServices::Get().pickUpDropBox(BoxGuid(5), kRequester);
  EXPECT_EQ(kSeen.size(), 1u) << "no such box";
}

}  // namespace
