// The name-plate and balloon hooks the program fills reach their owners:
// the title grade in the item tables, the enchant level in the grade table, and an actor's balloon through the
// balloons the UI scene makes for every actor.
#include <gtest/gtest.h>

#include "base/memory/TSingleton.h"
#include "client/actor/ActorNameServices.h"
#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "client/app/QdClientActorServices.h"
#include "client/app/tests/SavedActorHooks.h"
#include "client/actor/IEnergyGauge.h"
#include "client/ui/QdActorBalloons.h"
#include "client/ui/QdEnergyGaugeMan.h"
#include "client/ui/QdTextBalloon.h"
#include "client/ui/QdUIScene.h"
#include "engine/system/tests/EngineLogCapture.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/QdBase_Item.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"

namespace {

// One title item whose definition gives the grade (3); any other item has
// no definition.
class TitleGradeTest : public ::testing::Test {
 protected:
  apptest::SavedActorHooks m_kSavedHooks;  // made first, restored last
  static constexpr int32_t kDefinedTitle = 7001;

  void SetUp() override {
    CItemDefMgr::CONT_ROW kRows;
    CItemDefMgr::CONT_ABIL_ROW kAbils;
    tagTblDefItem kRow;
    kRow.m0[0] = kDefinedTitle;
    tagTblDefItemAbil& kAbil = kAbils[tagTBL_KEY<int>(70010)];
    kAbil.rowNo = 70010;
    kAbil.abilType[0] = 4007;
    kAbil.abilValue[0] = 3;
    kRow.abilRows[0] = 70010;
    kRows[tagTBL_KEY<int>(kDefinedTitle)] = kRow;
    Defs().Build(kRows, kAbils);
    ASSERT_NE(Defs().GetDef(kDefinedTitle), nullptr);
    InstallClientActorServices();
  }
  void TearDown() override { Defs().Clear(); }

  static CItemDefMgr& Defs() { return Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr(); }
};

TEST_F(TitleGradeTest, TheDefinitionGivesTheGradeAndWithoutOneTheRarityDoes) {
  const auto& titleItemGrade = ActorNameServices::Get().titleItemGrade;
  ASSERT_TRUE(titleItemGrade);
  QdBase_Item kItem;
  kItem.SetItemNo(kDefinedTitle);
  kItem.EnchantInfo().SetSealMarkA(true);
  EXPECT_EQ(titleItemGrade(kItem), 3) << "the definition's grade wins over the rarity";
  kItem.SetItemNo(kDefinedTitle + 1);
  EXPECT_EQ(titleItemGrade(kItem), -1) << "seal mark A is the rarity grade -1";
  kItem.EnchantInfo().SetSealMarkA(false);
  EXPECT_EQ(titleItemGrade(kItem), 0);
}

// An enchant level's shown level, template text and effects come from its
// grade table row; a level without a row has none.
TEST(EnchantLevelHookTest, TheGradeRowGivesTheShownLevelTheTemplateTextAndTheEffects) {
  apptest::SavedActorHooks kSavedHooks;
  InstallClientActorServices();
  const auto& enchantLevel = ActorNameServices::Get().enchantLevel;
  ASSERT_TRUE(enchantLevel);
  DefTables kTables;
  tagTblDefTable169& kRow = tabletest::At<169>(kTables)[tagTBL_KEY<int>(12)];
  kRow.grade = 3;
  kRow.f2 = 401200;
  const std::string kNames[6] = {"ef_a", "", "ef_c", "p_a", "p_b", ""};
  for (size_t i = 0; i < 6; ++i) kRow.f3[i] = kNames[i];
  CTableDataManager& kTableData = Kt::TSingleton<CTableDataManager>::Instance();
  ASSERT_TRUE(tabletest::Fill(kTableData, kTables));
  int32_t iShown = -1;
  int32_t iTextNo = -1;
  ASSERT_TRUE(enchantLevel(12, iShown, iTextNo));
  EXPECT_EQ(iShown, 3);
  EXPECT_EQ(iTextNo, 401200);
  EXPECT_FALSE(enchantLevel(13, iShown, iTextNo));
  EXPECT_FALSE(enchantLevel(-1, iShown, iTextNo)) << "a pilot without a unit";
  const auto& enchantLevelEffects = ActorServices::Get().enchantLevelEffects;
  ASSERT_TRUE(enchantLevelEffects);
  std::vector<std::pair<std::string, std::string>> kEffects;
  ASSERT_TRUE(enchantLevelEffects(12, kEffects));
  EXPECT_EQ(kEffects, (std::vector<std::pair<std::string, std::string>>{{"ef_a", "p_a"}, {"", "p_b"}, {"ef_c", ""}}));
  kEffects.clear();
  EXPECT_FALSE(enchantLevelEffects(13, kEffects));
  EXPECT_TRUE(kEffects.empty());
  kTableData.Clear();
}

TEST(ActorBalloonHooksTest, ABalloonOverAnActorIsItsOwnTalkBalloon) {
  apptest::SavedActorHooks kSavedHooks;
  // The program's UI scene is made at start-up, before any actor.
  QdUIScene kScene;
  InstallClientActorServices();
  const auto& showBalloon = ActorServices::Get().showBalloon;
  ASSERT_TRUE(showBalloon);
  showBalloon(nullptr, L"nobody", 2, 1000);
  NiPointer<QdActor> spActor = new QdActor;
  showBalloon(spActor, L"Hello", 2, 4000);
  auto* pkBalloons = dynamic_cast<QdActorBalloons*>(spActor->GetBalloons());
  ASSERT_NE(pkBalloons, nullptr) << "the program makes every actor's balloons";
  ASSERT_NE(pkBalloons->TalkBalloon(), nullptr) << "the line went to the actor's talk balloon";
  EXPECT_EQ(pkBalloons->TalkBalloon()->GetOwner(), static_cast<IActor*>(spActor));
  EXPECT_FALSE(pkBalloons->IsTalkBalloonOn()) << "a timed balloon is not one the actor may close early";
}

// An actor letting its gauge go after every gauge went hands the program's
// hook a pointer to freed memory, which is only looked for, never reached.
TEST(ActorGaugeHooksTest, AGaugeLetGoAfterAllGaugesWentIsOnlyLookedFor) {
  apptest::SavedActorHooks kSavedHooks;
  QdUIScene kScene;
  InstallClientActorServices();
  const ActorServices& kServices = ActorServices::Get();
  ASSERT_TRUE(kServices.createAliveTimeGauge);
  ASSERT_TRUE(kServices.destroyGauge);
  IEnergyGauge* pkGauge = kServices.createAliveTimeGauge(1.0f);
  ASSERT_NE(pkGauge, nullptr);
  QdEnergyGaugeMan::Instance().DestroyAll();
  EngineLogCapture kLog(16);
  kServices.destroyGauge(pkGauge);
  EXPECT_TRUE(kLog.Saw("QdEnergyGaugeMan::DestroyGauge() Not Found Requested Gauge Object"));
}

}  // namespace
