#include <gtest/gtest.h>

#include "base/memory/TSingleton.h"
#include "client/actor/ActorUtilSeams.h"
#include "client/actor/QdActorUtil.h"
#include "client/app/QdClientActorUtilSeams.h"
#include "client/app/tests/AppTestSupport.h"
#include "engine/scene/NiNode.h"
#include "rules/items/QdBase_Item.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"

// Colour shadows have their particles made by the program, and one that
// did not hang goes to the deletion worker, which lets it go at once while
// it stops: the caller's reference is then the last.
TEST(ActorUtilSeamHooks, ShadowParticlesAndTheirDeletionHaveTheProgramsHooks) {
  // The hooks go back however the test ends.
  struct SKept {
    const ActorUtilSeams kSeams = ActorUtilSeams::Get();
    ~SKept() { ActorUtilSeams::Get() = kSeams; }
  } kKept;
  apptest::StoppedDeletionWorker kStopped;
  InstallActorUtilSeams();
  const ActorUtilSeams& kSeams = ActorUtilSeams::Get();
  EXPECT_TRUE(kSeams.makeParticle);
  ASSERT_TRUE(kSeams.deleteObject);
  NiPointer<NiNode> spShadow = new NiNode;
  kSeams.deleteObject(spShadow);
  EXPECT_EQ(spShadow->GetRefCount(), 1u);
}

// A worn title item names the achievement whose reward it is: the
// achievement's title text number, from the achievement table.
TEST(ActorUtilSeamHooks, ATitleItemsAchievementComesFromTheAchievementTable) {
  const ActorUtilSeams kKept = ActorUtilSeams::Get();
  DefTables kTables;
  const int32_t aiRows[][3] = {{41, 987001, 5000}, {42, 987002, 5001}, {43, 987003, 5000}};
  for (const auto& aiRow : aiRows) {
    tagTblDefTable103 kDef;
    kDef.m0[0] = aiRow[0];
    kDef.m0[2] = aiRow[1];
    kDef.m0[6] = aiRow[2];
    tabletest::At<103>(kTables)[tagTBL_KEY<int>(aiRow[0])] = kDef;
  }
  CTableDataManager& kManager = Kt::TSingleton<CTableDataManager>::Instance();
  ASSERT_TRUE(tabletest::Fill(kManager, kTables));
  InstallActorUtilSeams();
  QdBase_Item kItem;
  const int32_t aiTitles[][2] = {{5000, 987001}, {5001, 987002}, {4999, 0}, {0, 0}};
  for (const auto& aiTitle : aiTitles) {
    kItem.SetItemNo(aiTitle[0]);
    EXPECT_EQ(QdActorUtil::GetAchievementNo(kItem), aiTitle[1]) << aiTitle[0];
  }
  ActorUtilSeams::Get() = kKept;
  EXPECT_TRUE(tabletest::Fill(kManager, DefTables()));
}
