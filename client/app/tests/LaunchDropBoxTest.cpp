// A dropper's held boxes fall through the program's hook: the box of the
// GUID in the loaded world starts its drop from the dropper and shows.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/actor/ActorServices.h"
#include "client/actor/IActorItemModels.h"
#include "client/app/QdClientLaunchDropBox.h"
#include "client/world/QdWorld.h"
#include "client/world/effects/QdDropBox.h"
#include "client/world/effects/QdParticle.h"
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
    ActorServices::Get().launchDropBox = nullptr;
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
}

}  // namespace
