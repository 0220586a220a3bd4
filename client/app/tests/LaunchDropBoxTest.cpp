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
#include "client/features/tooltips/tests/TooltipTestItems.h"
#include "client/features/tooltips/tests/TooltipTestTexts.h"
#include "client/world/QdWorld.h"
#include "client/world/effects/QdDropBox.h"
#include "client/world/effects/QdParticle.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDefMgr.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/SEnchantInfo.h"
#include "rules/tables/CTableDataManager.h"

namespace {

// The GUIDs differ only in their last byte, so 1 and 2 name two different boxes.
Kt::GUID BoxGuid(uint8_t byLast) {
  Kt::GUID kGuid;
  kGuid.Data4[7] = byLast;
  return kGuid;
}

class LaunchDropBoxTest : public ::testing::Test {
 protected:
  // The effect creator returns an empty pointer, so the boxes in these tests run without
  // particles.
  LaunchDropBoxTest() {
    InstallClientLaunchDropBox();
    QdDropBox::SetEffectCreator([](const char*, float) { return NiPointer<QdParticle>(); });
  }
  // These hooks are shared by the whole process and would otherwise stay set for tests of other
  // fixtures. The item models hook is not among them, so a test that sets it has to clear it.
  ~LaunchDropBoxTest() override {
    ActorServices::Get().launchDropBox = nullptr;
    QdDropBox::SetWorldHooks({});
    QdDropBox::SetEffectCreator(nullptr);
    QdDropBox::SetItemNamer(nullptr);
  }
};

// The program names a box's item in full: its seal state and its enchant
// level stand before the item's name.
TEST_F(LaunchDropBoxTest, ABoxIsNamedAfterItsItemWithSealAndEnchant) {
  // The texts have to be in place before LoadTooltipDefStrings reads them. Text 50380 reads
  // "tt50380", which is how the seal shows up in the expected name.
  TooltipTestTexts kTexts({50380, 50381});
  ASSERT_TRUE(LoadTooltipDefStrings());
  TooltipTestItems kItems;
  kItems.Add(10, 500);
  QdControlDefMgr& kHub = Kt::TSingleton<QdControlDefMgr>::Instance();
  kItems.BuildInto(kHub.GetItemDefMgr());
  const struct {
    uint32_t uiPlus;
    bool bSealA;
    const wchar_t* pcName;
  } kCases[] = {{0, false, L"Sword"}, {5, false, L"+5 Sword"}, {5, true, L"tt50380 +5 Sword"}};
  for (const auto& kCase : kCases) {
    SEnchantInfo kEnchant;
    kEnchant.SetPlusLevel(kCase.uiPlus);
    kEnchant.SetEnchantType(kCase.uiPlus != 0 ? 1 : 0);
    kEnchant.SetSealMarkA(kCase.bSealA);
    QdBase_Item kItem;
    kItem.SetItemNo(10);
    kItem.SetCount(1);
    kItem.SetEnchantInfo(kEnchant);
    NiPointer<QdDropBox> spBox = new QdDropBox;
    // SetItem gives the box its name, so the enchant must already be in the item by then.
    spBox->SetItem(kItem);
    EXPECT_EQ(spBox->GetName(), kCase.pcName) << kCase.uiPlus << " " << kCase.bSealA;
  }
  // Both tables belong to singletons and would carry item 10 into later tests.
  kHub.GetItemDefMgr().Clear();
  Kt::TSingleton<CTableDataManager>::Instance().Clear();
}

TEST_F(LaunchDropBoxTest, AHeldBoxInTheWorldFallsFromTheDropperAndShows) {
  auto spWorld = std::make_unique<QdWorld>();
  NiPointer<QdDropBox> spBox = new QdDropBox;
  NiPoint3 kAt(100.0f, 0.0f, 40.0f);
  ASSERT_TRUE(spWorld->AddObject({BoxGuid(1), spBox, &kAt, QdWorld::OGT_DROPBOX}));
  // Hidden first, so that the cull check after the launch shows the launch itself made the box
  // visible.
  spBox->SetHide(true);
  spWorld->Update(0.0f, 2.5f);

  // A reference into the shared services. It stays good to the end of the test because the fixture
  // clears the hook only in its destructor.
  const auto& launch = ActorServices::Get().launchDropBox;
  ASSERT_TRUE(launch);
  EXPECT_TRUE(launch(BoxGuid(1), NiPoint3(0.0f, 0.0f, 60.0f), 5.0f));
  EXPECT_EQ(spBox->GetBoxState(), QdDropBox::BOX_DROP);
  EXPECT_FALSE(spBox->GetAppCulled());
  EXPECT_FLOAT_EQ(spBox->GetLaunchSpeed(), std::sqrt(500.0f));
  // The box was added at (100, 0, 40), but the fall starts at the dropper: its height 60 plus 7
  // gives 67.
  EXPECT_EQ(spBox->GetTranslate(), NiPoint3(0.0f, 0.0f, 67.0f)) << "from 7 above the dropper";
  EXPECT_FLOAT_EQ(spBox->GetDropTime(), spWorld->GetAccumTime()) << "world time";
  EXPECT_FALSE(launch(BoxGuid(2), NiPoint3(0.0f, 0.0f, 0.0f), 0.0f)) << "no such box";
  spWorld->RemoveObject(BoxGuid(1), true);
}

// The item numbers asked for, with the gender and class; no model made.
class AskedItemModels : public IActorItemModels {
 public:
  // Returning null leaves the box without a model; the request alone is what the test compares.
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
  // The item row names its ability row by number, and both maps go into one Build. The ability of
  // type kAbilOwnTransform with value 1 is what makes the box ask for the item's own model.
  kRow.abilRows[0] = 75010;
  tagTblDefItemAbil& kAbil = kAbils[tagTBL_KEY<int>(75010)];
  kAbil.rowNo = 75010;
  kAbil.abilType[0] = QdDropBox::kAbilOwnTransform;
  kAbil.abilValue[0] = 1;
  kRows[tagTBL_KEY<int>(7501)] = kRow;
  kItems.Build(kRows, kAbils);
  ASSERT_NE(kItems.GetDef(7501), nullptr);
  // Static, so the hook's lambda can return its address without a capture. The list therefore
  // outlives a single run and is cleared before use.
  static AskedItemModels s_kModels;
  s_kModels.kAsked.clear();
  ActorServices::Get().itemModels = []() -> IActorItemModels* { return &s_kModels; };
  NiPointer<QdDropBox> spBox = new QdDropBox;
  spBox->SetItemNum(7501);
  // One request in all: item 7501 with gender 1 and class 0.
  EXPECT_EQ(s_kModels.kAsked, (std::vector<std::vector<int32_t>>{{7501, 1, 0}}));
  ActorServices::Get().itemModels = nullptr;
  kItems.Clear();
}

// This test creates no QdWorld, so the launch has nowhere to look for the box and returns false.
// It calls the function directly and not through the hook.
TEST_F(LaunchDropBoxTest, NoWorldLaunchesNothing) {
  EXPECT_FALSE(LaunchDropBox(BoxGuid(1), NiPoint3(0.0f, 0.0f, 0.0f), 0.0f));
}

}  // namespace
