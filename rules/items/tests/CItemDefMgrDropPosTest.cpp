#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <set>
#include <utility>

#include "base/memory/TSingleton.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/items/CItemBagMgr.h"
#include "rules/items/CItemDefMgr.h"
#include "rules/items/ItemBagRows.h"
#include "rules/items/QdMonsterBag.h"
#include "rules/items/tests/ItemBagRowsOf.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/units/tests/FakeUnitDefinitions.h"
#include "rules/units/tests/RuleLogCapture.h"

namespace {

constexpr Kt::HRESULT kDropPosGroundFailed = static_cast<Kt::HRESULT>(0x800047D6);

template <class Row>
void PutDropInt32(Row& row, size_t offset, int32_t value) {
  std::memcpy(reinterpret_cast<uint8_t*>(&row) + offset, &value, sizeof(value));
}

// A bag control: its number and ten slots.
template <class Row>
Row DropControlOf(int32_t number, std::initializer_list<int32_t> slots) {
  Row row;
  row.value[0] = number;
  int32_t all[10] = {};
  std::copy(slots.begin(), slots.end(), all);
  std::memcpy(row.bytes, all, sizeof(all));
  return row;
}

// Items 11, 13 to 17 are weapons, 12 a potion. Bags: 1 gives 11 and 12, 2
// gives 13, 3 the by-level ID 900 (14 at level 1, 15 at level 10). Groups 50,
// 51 and 52 hold bags 1, 2 and 3; group 53 the missing bag 9. Container 60
// holds group 50, container 61 group 51.
class CItemDefMgrDropPosTest : public ::testing::Test {
 protected:
  CItemDefMgrDropPosTest() {
    for (int32_t itemNo : {11, 13, 14, 15, 16, 17}) AddItem(itemNo, true);
    AddItem(12, false);
    defs_.Build(items_, abils_);

    CItemBagMgr::CONT_BAG_GROUP groups;
    groups[tagTBL_KEY<int>(50)] = BagSlotsOf<tagTblDefTable054>(50, 1, {1});
    groups[tagTBL_KEY<int>(51)] = BagSlotsOf<tagTblDefTable054>(51, 1, {2});
    groups[tagTBL_KEY<int>(52)] = BagSlotsOf<tagTblDefTable054>(52, 1, {3});
    groups[tagTBL_KEY<int>(53)] = BagSlotsOf<tagTblDefTable054>(53, 1, {9});
    CItemBagMgr::CONT_BAG bagRows;
    CItemBagMgr::CONT_BAG_ELEMENTS elements;
    for (int32_t bagNo : {1, 2, 3}) {
      tagTblDefTable008 row;
      row.value[0] = bagNo;
      row.value[1] = row.value[2] = row.value[3] = 1;
      bagRows[itembag::BagKey(bagNo, 0)] = row;
    }
    elements[tagTBL_KEY<int>(1)] = BagElementsOf({11, 12});
    elements[tagTBL_KEY<int>(2)] = BagElementsOf({13});
    elements[tagTBL_KEY<int>(3)] = BagElementsOf({900}, 0x1);
    CONT_DEF_SUCCESS_RATE_CONTROL rates;
    rates[tagTBL_KEY<int>(1)] = BagRatesOf(100, {50, 50});
    CItemBagMgr::CONT_COUNT_CONTROL counts;
    counts[tagTBL_KEY<int>(1)] = BagCountsOf({1, 1});
    CItemBagMgr::CONT_MONEY_CONTROL money;
    money[tagTBL_KEY<int>(1)] = BagMoneyOf(0, 0, 0);
    CItemBagMgr::CONT_CONTAINER containers;
    containers[tagTBL_KEY<int>(60)] = BagSlotsOf<tagTblDefTable049>(60, 1, {50});
    containers[tagTBL_KEY<int>(61)] = BagSlotsOf<tagTblDefTable049>(61, 1, {51});
    EXPECT_TRUE(bags_.Build(groups, bagRows, elements, rates, counts, money, containers));

    DefTables tables;
    tabletest::At<162>(tables)[900].elems = {ByLevelEntry(1, 14), ByLevelEntry(10, 15)};
    EXPECT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));
  }
  ~CItemDefMgrDropPosTest() override { Kt::TSingleton<CTableDataManager>::Instance().Clear(); }

  static int64_t ByLevelEntry(int32_t level, int32_t itemNo) {
    return static_cast<int64_t>(static_cast<uint64_t>(static_cast<uint32_t>(itemNo)) << 32 |
                                static_cast<uint32_t>(level));
  }

  void AddItem(int32_t itemNo, bool weapon) {
    tagTblDefItem row;
    row.m0[0] = itemNo;
    row.m12 = weapon ? 2 : 0;
    row.abilRows[0] = itemNo;
    items_[tagTBL_KEY<int>(itemNo)] = row;
    abils_[tagTBL_KEY<int>(itemNo)] = AbilRowOf<tagTblDefItemAbil>(itemNo, {{5002, weapon ? 0x4 : 0}, {5014, 1}});
  }

  CMonsterDef& Monster(int32_t monsterNo, std::initializer_list<std::pair<uint16_t, int32_t>> abils) {
    CMonsterDef& def = units_.monsters[monsterNo];
    def.SetNo(monsterNo);
    for (const auto& [type, value] : abils) def.SetAbil(type, value);
    return def;
  }

  std::set<int32_t> GroundsOf(int32_t itemNo) const { return defs_.GetDef(itemNo)->GetDropGround(); }

  CItemDefMgr::CONT_ROW items_;
  CItemDefMgr::CONT_ABIL_ROW abils_;
  CItemDefMgr defs_;
  CItemBagMgr bags_;
  FakeUnitDefinitions units_;
};

// Grounds 999 and 1000 hold monsters 1 and 2, ground 1001 the unknown
// monster 3, ground 1002 monster 4. Ground 999's map bag names the broken
// group 53; ground 1002's names group 51.
TEST_F(CItemDefMgrDropPosTest, GroundsGetTheDropsOfTheirMapBagsAndMonsters) {
  Monster(1, {{5050, 16}, {3041, 50}});
  Monster(2, {{3210, 61}, {3041, 53}});  // the container alone counts
  Monster(4, {{3042, 52}});
  QdMonsterBag::CONT_GROUND_BAG groundBags;
  const int32_t groundControls[][2] = {{999, 1}, {1000, 1}, {1001, 2}, {1002, 3}};
  int32_t key = 0;
  for (const auto& [groundNo, controlNo] : groundControls) {
    tagTblDefTable019& row = groundBags[tagTBL_KEY<int>(++key)];
    row.m0 = groundNo;
    row.m5 = controlNo;
  }
  QdMonsterBag::CONT_BAG_CONTROL controls;
  QdMonsterBag::CONT_BAG_ELEMENT monsterElements;
  QdMonsterBag::CONT_MONSTER_BAG monsterBags;
  for (int32_t n : {1, 2, 3}) {
    controls[tagTBL_KEY<int>(n)] = DropControlOf<tagTblDefTable048>(n, {n});
    monsterElements[tagTBL_KEY<int>(n)].value[1] = n;
  }
  monsterBags[tagTBL_KEY<int>(1)].value[0] = 1;
  monsterBags[tagTBL_KEY<int>(1)].value[1] = 2;
  monsterBags[tagTBL_KEY<int>(2)].value[0] = 3;
  monsterBags[tagTBL_KEY<int>(3)].value[0] = 4;
  QdMonsterBag monsterBag;
  ASSERT_TRUE(monsterBag.Build(groundBags, controls, monsterElements, monsterBags));
  CONT_DEF_ITEM_DROP_GROUND mapBags;
  mapBags[tagTBL_KEY<int>(999)] = BagSlotsOf<tagTblDefTable055>(999, 0, {53});
  mapBags[tagTBL_KEY<int>(1002)] = BagSlotsOf<tagTblDefTable055>(1002, 0, {51});

  RuleLogCapture log;
  EXPECT_EQ(defs_.BuildDropPos(units_, bags_, monsterBag, mapBags), kDropPosGroundFailed);
  EXPECT_TRUE(log.Saw(L"Can't Find Monster[3]"));
  EXPECT_EQ(GroundsOf(11), std::set<int32_t>({1000}));
  EXPECT_EQ(GroundsOf(16), std::set<int32_t>({1000}));
  EXPECT_EQ(GroundsOf(13), std::set<int32_t>({1000, 1002}));
  EXPECT_TRUE(GroundsOf(12).empty());
  // The by-level ID of bag 3 is no item number: the ground fails on it and
  // the items of its levels get no ground.
  EXPECT_TRUE(log.Saw(L"Cannot find ItemBag=900, Ground =1002"));
  EXPECT_TRUE(GroundsOf(14).empty());
  EXPECT_TRUE(GroundsOf(15).empty());
}

TEST_F(CItemDefMgrDropPosTest, UnitDropsAndUnknownItems) {
  CItemDefMgr::CONT_DROP_ITEM_NO items;
  RuleLogCapture log;
  EXPECT_FALSE(defs_.BuildUnitDropItem(Monster(5, {{5052, 17}, {3041, 53}, {3042, 50}}), bags_, items));
  EXPECT_TRUE(log.Saw(L"Can't Find Primary Bag[53]"));
  EXPECT_EQ(items, CItemDefMgr::CONT_DROP_ITEM_NO({17}));
  items.clear();
  EXPECT_TRUE(defs_.BuildUnitDropItem(Monster(6, {{3041, 50}, {3042, 51}}), bags_, items));
  EXPECT_EQ(items, CItemDefMgr::CONT_DROP_ITEM_NO({11, 12, 13}));

  // An unknown number stops the ground at once; later numbers wait.
  EXPECT_FALSE(defs_.BuildItemDropGroundInfo({11, 800, 901}, 5));
  EXPECT_TRUE(log.Saw(L"Cannot find ItemBag=800, Ground =5"));
  EXPECT_EQ(GroundsOf(11), std::set<int32_t>({5}));
}

// Ground bag rows 1 and 3 (ground 2000 and 2002) name object control 7,
// row 2 (ground 2001) control 8, whose element 71 is missing.
TEST_F(CItemDefMgrDropPosTest, ObjectUnitBagsStopAtTheFirstBrokenRow) {
  units_.objects[500].SetAbil(5051, 17);
  CONT_DEF_MONSTER_BAG groundBags;
  const int32_t rows[][3] = {{2000, 2, 7}, {2001, 2, 8}, {2002, 2, 7}, {2003, 1, 9}};
  int32_t key = 0;
  for (const auto& [groundNo, bagType, controlNo] : rows) {
    tagTblDefTable019& row = groundBags[tagTBL_KEY<int>(++key)];
    row.m0 = groundNo;
    row.m4 = static_cast<uint8_t>(bagType);
    row.m5 = controlNo;
  }
  CONT_DEF_OBJECT_BAG_CONTROL controls;
  controls[tagTBL_KEY<int>(7)] = DropControlOf<tagTblDefTable052>(7, {0, 70});
  controls[tagTBL_KEY<int>(8)] = DropControlOf<tagTblDefTable052>(8, {71});
  CONT_DEF_OBJECT_BAG_ELEMENT elements;
  elements[tagTBL_KEY<int>(70)].m0[0] = 70;
  elements[tagTBL_KEY<int>(70)].m0[1] = 500;

  RuleLogCapture log;
  EXPECT_FALSE(defs_.BuildObjectItemDropPos(groundBags, controls, elements, bags_, units_));
  EXPECT_TRUE(log.Saw(L"Cannot find BagElementNo=71, Ground =2001"));
  EXPECT_EQ(GroundsOf(17), std::set<int32_t>({2000}));

  groundBags.erase(tagTBL_KEY<int>(2));
  EXPECT_TRUE(defs_.BuildObjectItemDropPos(groundBags, controls, elements, bags_, units_));
  EXPECT_EQ(GroundsOf(17), std::set<int32_t>({2000, 2002}));
}

// Mission 77: level 30 (ground 3000) with result 40, level 31 (missing) with
// result 40. Result 40 gives container 60 at rank 0, 61 at rank 8 and
// nothing at the ranks between.
TEST_F(CItemDefMgrDropPosTest, MissionRanksWithoutAContainerFailButTheOthersCount) {
  CONT_DEF_MISSION_ROOT roots;
  tagTblDefTable057& root = roots[tagTBL_KEY<int>(1)];
  PutDropInt32(root, 0, 30);
  PutDropInt32(root, 48, 40);
  PutDropInt32(root, 96, 77);
  CONT_DEF_MISSION_LEVEL levels;
  PutDropInt32(levels[tagTBL_KEY<int>(30)], 4, 3000);
  CONT_DEF_MISSION_RESULT results;
  PutDropInt32(results[tagTBL_KEY<int>(40)], 8, 60);
  PutDropInt32(results[tagTBL_KEY<int>(40)], 8 + 4 * 8, 61);

  EXPECT_FALSE(defs_.BuildMissionItemDropPos(roots, results, levels, bags_));
  EXPECT_EQ(GroundsOf(11), std::set<int32_t>({3000}));
  EXPECT_EQ(GroundsOf(13), std::set<int32_t>({3000}));

  for (int rank = 1; rank < 8; ++rank) PutDropInt32(results[tagTBL_KEY<int>(40)], 8 + 4 * rank, 61);
  EXPECT_TRUE(defs_.BuildMissionItemDropPos(roots, results, levels, bags_));
  PutDropInt32(root, 4, 31);
  PutDropInt32(root, 52, 40);
  RuleLogCapture log;
  EXPECT_FALSE(defs_.BuildMissionItemDropPos(roots, results, levels, bags_));
  EXPECT_TRUE(log.Saw(L"Can't Find LevelNo[31] from MissionNo[77]"));
}

}  // namespace
