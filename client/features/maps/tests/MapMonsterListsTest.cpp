/*
 * Fills the shared table, monster and bag singletons with small hand-made data, then checks the
 * monster lists that MapMonsterLists gathers for a map. Each test asks through its own
 * MapMonsterLists object, so kept results do not pass between tests, while the singletons do and
 * are reset after each test. The tables must be filled before a Get that is expected to find the
 * map.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <set>

#include "base/memory/TSingleton.h"
#include "client/features/maps/MapMonsterLists.h"
#include "client/features/maps/tests/MapMonsterTables.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/items/QdMonsterBag.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/TablePositions.h"
#include "rules/tables/tests/TableSlotsUtil.h"

namespace {

using maptest::AddMap;
using maptest::AddMission;
using maptest::AddStageSet;
using maptest::MonsterBagTables;
using Monsters = std::set<int32_t>;

// Monsters 1001 to 1009 but 1005; 1002 and 1004 are bosses (4007 of 3
// and 4), 1003 a plain one with 4007 = 2.
void DefineMonsters(DefTables& kTables) {
  CMonsterDefMgr::CONT_ROW kRows;
  CMonsterDefMgr::CONT_ABIL_ROW kAbils;
  for (int32_t iMonster : {1001, 1002, 1003, 1004, 1006, 1007, 1008, 1009}) {
    tagTblDefMonster kRow;
    kRow.monsterNo = iMonster;
    kRow.nameNo = iMonster;
    kRow.abilRows[0] = iMonster;
    kRows[tagTBL_KEY<int>(iMonster)] = kRow;
    const int32_t iRole = iMonster == 1002 ? 3 : iMonster == 1004 ? 4 : iMonster == 1003 ? 2 : 0;
    kAbils[tagTBL_KEY<int>(iMonster)] = AbilRowOf<tagTblDefMonsterAbil>(iMonster, {{4007, iRole}});
    tagTblDefStrings kName;
    kName.textNo = iMonster;
    kName.text = L"Monster";
    kTables.At<tablepos::kDefStrings>()[tagTBL_KEY<int>(iMonster)] = kName;
  }
  // ASSERT_TRUE returns from the enclosing function on failure, so this helper must return void.
  ASSERT_TRUE(Kt::TSingleton<QdControlDefMgr>::Instance().GetMonsterDefMgr().Build(
      kRows, kAbils, kTables.At<tablepos::kDefStrings>()));
}

class MapMonsterListsTest : public ::testing::Test {
 protected:
  // The singletons outlive a test, and gtest calls this even after a failed ASSERT. Without it,
  // rows for maps 12 and 13 would still be there for the next test.
  void TearDown() override {
    Kt::TSingleton<QdControlDefMgr>::Instance().GetMonsterBag() = QdMonsterBag();
    Kt::TSingleton<QdControlDefMgr>::Instance().GetMonsterDefMgr().Clear();
    Kt::TSingleton<CTableDataManager>::Instance().Clear();
  }
};

// Map 12 has missions 7, 8 and 99 (undefined). Mission 7's levels name
// stage sets 70 and 71 (undefined), mission 8's stage set 72, which shares
// bag 200 with stage set 70.
TEST_F(MapMonsterListsTest, MissionsStageSetsAndTheMapsOwnBagFillTheListsOnce) {
  DefTables kTables;
  AddMap(kTables, 12, {7, 8, 99});
  AddMap(kTables, 13, {});
  AddMission(kTables, 7, {0, 70, -1, 71, 0, 0});
  AddMission(kTables, 8, {72, 0, 0, 0, 0, 0});
  // Bag 202 is named apart from the eight-entry list; boss 1004 below is reached only through it.
  // The entries 0 and -3 add nothing.
  AddStageSet(kTables, 70, 202, {200, 201, 0, -3, 0, 0, 0, 0});
  AddStageSet(kTables, 72, 0, {200, 0, 0, 0, 0, 0, 0, 0});
  DefineMonsters(kTables);
  ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), kTables));
  MonsterBagTables kBags;
  kBags.Add(200, 0, {1001});
  kBags.Add(200, 2, {1002, 1003});
  kBags.Add(201, 3, {1001});
  kBags.Add(201, 5, {1009});
  kBags.Add(202, 1, {1004, 1005});
  // A map's own bag carries the map's number, so no mission or stage set names bag 12.
  kBags.Add(12, 0, {1006});
  kBags.Add(12, 4, {1007});
  kBags.Add(13, 0, {1008});
  ASSERT_TRUE(kBags.Install());

  MapMonsterLists kLists;
  const SMapMonsterInfo* pkInfo = kLists.Get(12);
  ASSERT_NE(pkInfo, nullptr);
  EXPECT_EQ(pkInfo->iMapNo, 12);
  // 1001 of set 0 in one bag and set 3 in another is in both lists; the
  // boss of set 2 is a boss only; set 5 never counts.
  EXPECT_EQ(pkInfo->kNormal, (Monsters{1001, 1006}));
  EXPECT_EQ(pkInfo->kBoss, (Monsters{1002, 1004}));
  // Set 0 monsters go to kNormal, so slot 0 stays empty. Slot 1 is empty too: of bag 202's
  // monsters, 1004 is a boss and 1005 has no definition.
  const Monsters akSets[SMapMonsterInfo::kSets] = {{}, {}, {1003}, {1001}, {1007}, {}};
  for (size_t i = 0; i < SMapMonsterInfo::kSets; ++i) EXPECT_EQ(pkInfo->akSets[i], akSets[i]) << i;
  // Without missions the map's own bag alone.
  const SMapMonsterInfo* pkOwn = kLists.Get(13);
  ASSERT_NE(pkOwn, nullptr);
  EXPECT_EQ(pkOwn->kNormal, (Monsters{1008}));
  EXPECT_TRUE(pkOwn->kBoss.empty());
  // Kept: later table changes are not seen.
  Kt::TSingleton<QdControlDefMgr>::Instance().GetMonsterBag() = QdMonsterBag();
  // Compares addresses: the entry for map 12 must stay in place even after Get(13) has added
  // another.
  EXPECT_EQ(kLists.Get(12), pkInfo);
  EXPECT_EQ(pkInfo->kNormal, (Monsters{1001, 1006}));
}

TEST_F(MapMonsterListsTest, AMapWithoutDefinitionHasNoListsUntilItHasOne) {
  MapMonsterLists kLists;
  // This miss must not be remembered, since the same kLists has to find map 14 once its row is
  // filled in.
  EXPECT_EQ(kLists.Get(14), nullptr);
  DefTables kTables;
  AddMap(kTables, 14, {});
  ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), kTables));
  const SMapMonsterInfo* pkInfo = kLists.Get(14);
  ASSERT_NE(pkInfo, nullptr);
  EXPECT_EQ(pkInfo->iMapNo, 14);
  // No bag 14 exists here, so a defined map without monsters gives an empty list, not null.
  EXPECT_TRUE(pkInfo->kNormal.empty());
}

}  // namespace
