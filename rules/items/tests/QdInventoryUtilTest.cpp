/*
 * Checks how the abilities of worn items, their cards, options and sets are summed into an
 * inventory, and how expired items turn into modify orders. The fixture fills shared definition
 * managers and static table pointers, starts the game clock and takes a fake unit whose inventory
 * is under test. A test puts items into worn containers, calls RefreshAbil and reads the sums
 * back. Because the tables and the clock are shared by the whole process, each fixture sets them
 * up again and its destructor detaches the tables it owns.
 */
#include "rules/items/QdInventoryUtil.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <utility>

#include "base/memory/TSingleton.h"
#include "base/text/SYSTEMTIME.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/items/ItemCost.h"
#include "rules/items/ItemCreation.h"
#include "rules/items/ItemExtendRecords.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/time/QdGameClock.h"
#include "rules/units/tests/FakeUnit.h"
#include "rules/units/tests/RuleLogCapture.h"

namespace {

// Worn items 401 and 402 (equip position 3), 404 a third member of set 1,
// 501 a card (added abilities 9000: 3151 = 11; group 3, amount 2).
class QdInventoryUtilTest : public ::testing::Test {
 protected:
  // The order matters: the set manager's Build is handed the item definition manager, so the items
  // are built first. Entry 5002 holds a bit mask of equip positions, and 0x8 is 1 << 3, position
  // 3.
  QdInventoryUtilTest() {
    AddItem(401, {{5002, 0x8}, {7091, 100}, {7092, 5000}, {800, 6000}, {3150, 5}, {651, 1}, {6110, 9},
                  {6120, 8}, {6130, 7}, {7231, 1000}, {255, 500}, {3930, 77}});
    AddItem(402, {{5002, 0x8}, {800, 6000}, {3150, 5}, {651, 2}, {10108, 20000}, {5850, 3}, {4500, 4},
                  {30001, 6}, {3932, 2}});
    AddItem(404, {{5002, 0x8}});
    AddItem(501, {{2051, 9000}, {2059, 3}, {2060, 2}});
    QdControlDefMgr& hub = Kt::TSingleton<QdControlDefMgr>::Instance();
    hub.GetItemDefMgr().Build(items_, abils_);

    tagTBL_DEF_ITEM_OPTION_ABILElem step;
    // The step applies from two worn members. Its type and value columns are raw bytes, so four
    // pairs are copied in by memcpy: 3160 = 100, 2051 = 5555, 3930 = 1 and 7001 = 7.
    step.m0[0] = 2;
    const int32_t types[] = {3160, 2051, 3930, 7001};
    const int32_t values[] = {100, 5555, 1, 7};
    std::memcpy(step.m8, types, sizeof(types));
    std::memcpy(step.m48, values, sizeof(values));
    CItemSetDefMgr::CONT_ABIL_ROW options;
    options[tagTBL_KEY<int>(70)].f2.push_back(step);
    tagTblDefItemSet set;
    set.m0[0] = 1;
    const int32_t optionAbilNo = 70;
    const int32_t members[] = {401, 402, 404};
    std::memcpy(set.m8, &optionAbilNo, sizeof(optionAbilNo));
    std::memcpy(set.m16, members, sizeof(members));
    CItemSetDefMgr::CONT_ROW sets;
    sets[tagTBL_KEY<int>(1)] = set;
    EXPECT_TRUE(hub.GetItemSetDefMgr().Build(sets, options, hub.GetItemDefMgr()));

    added_[9000] = AbilRowOf<tagTblDefItemAbil>(9000, {{3151, 11}});
    CItemDef::SetAddedAbilTable(&added_);
    DefTables tables;
    // Card 77 in socket 1 leads through this entry to item 501, whose 2051 names the added ability
    // row 9000. Wearing the card therefore gives 3151 = 11.
    tabletest::At<118>(tables)[QdInventoryUtil::SocketCardKey(1, 77)] = 501;
    tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables);
    QdInventoryUtil::SetEquipAbilTables({&souls_});
    const win32::SYSTEMTIME start{2024, 3, 0, 1, 0, 0, 0, 0};
    // Restarted for each fixture, since the expiry test below moves the shared clock on by a day.
    Kt::TSingleton<QdGameClock>::Instance().Begin(&start, &start);
    // The qualified call goes directly to the base class setter, without virtual dispatch.
    unit_.CAbilObject::SetAbil(1, 10);
  }
  // The added ability and soul tables are members of the fixture but are reached through static
  // pointers. The pointers are reset here, before the members are destroyed, so that no later test
  // reads a dead map.
  ~QdInventoryUtilTest() override {
    CItemDef::SetAddedAbilTable(nullptr);
    QdInventoryUtil::SetEquipAbilTables({});
    tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), DefTables());
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemSetDefMgr().Clear();
  }

  // The row goes through SpreadAbilRows before it is copied into items_; the copy would miss
  // anything written to it afterwards.
  void AddItem(int32_t itemNo, std::initializer_list<std::pair<int32_t, int32_t>> abils) {
    tagTblDefItem row;
    row.m0[0] = itemNo;
    SpreadAbilRows(itemNo, abils, row, abils_);
    items_[tagTBL_KEY<int>(itemNo)] = row;
  }
  static QdBase_Item ItemOf(int32_t itemNo) {
    QdBase_Item item;
    item.SetItemNo(itemNo);
    item.SetCount(1);
    return item;
  }
  // Only places the item. The sums stay as they were until RefreshAbil runs.
  void Wear(const QdBase_Item& item, uint8_t type, uint8_t slot) {
    ASSERT_EQ(inven().AddItemDirect(item, SItemPos(type, slot)), 0);
  }
  QdInventory& inven() { return *unit_.GetInven(); }

  CItemDefMgr::CONT_ROW items_;
  CItemDefMgr::CONT_ABIL_ROW abils_;
  CItemDef::CONT_ADDED_ABIL added_;
  // Maps a soul type to its tally group: a soul of type 5 and level 2 adds 2 to group 4.
  std::map<int32_t, int32_t> souls_ = {{5, 4}};
  FakeUnit unit_;
};

TEST_F(QdInventoryUtilTest, WornItemsSumByAbilityClass) {
  Wear(ItemOf(401), 7, 1);
  Wear(ItemOf(402), 7, 2);
  ASSERT_EQ(inven().RefreshAbil(&unit_), 0);
  struct Expected {
    uint16_t type;
    int32_t value;
  };
  // Rates are in ten-thousandths. 7091 is 100 + 100 x 5000 / 10000 = 150, 7231 is 1000 raised by
  // 500 / 10000 to 1050, and 800 would be 12000 but stops at 10000.
  const Expected expected[] = {
      {7091, 150},    // 100 and the rate 7092 of half the base value
      {800, 10000},   // 6000 twice, capped
      {10108, 20000}, // not capped
      {3150, 10},     {3932, 2},    {5850, 3},   {4500, 4}, {30001, 6},
      {651, 2},       // the later item overwrites
      {7231, 1050},   // raised by 255 after the sums
      {7221, 0},
      {3930, 77},     // an added ability, though in the summed range; the set's 3930 is left out
      {3160, 100},    {7001, 7},    {2051, 0},   // the step of two members, without its skill
  };
  for (const Expected& e : expected) EXPECT_EQ(inven().GetAbil(e.type), e.value) << e.type;
  const auto& triples = inven().GetTripleGroups();
  // Item 401's values for 6110, 6120 and 6130 form the triple 9, 8, 7. Set 1 has three members and
  // only two are worn, so it is not complete.
  ASSERT_EQ(triples.count(1), 1u);
  EXPECT_EQ(triples.at(1), (std::set<QdInventory::TRIPLE>{{9, 8, 7}}));
  EXPECT_TRUE(inven().GetCompleteSets().empty());

  // A refresh starts from nothing.
  inven().SetItemDirect(QdBase_Item(), SItemPos(7, 2));
  // With 402 gone, 3150 falls from 10 to 5 and 651 returns to 401's value 1. One member is too few
  // for the set step, so 3160 drops to 0.
  ASSERT_EQ(inven().RefreshAbil(&unit_), 0);
  EXPECT_EQ(inven().GetAbil(3150), 5);
  EXPECT_EQ(inven().GetAbil(651), 1);
  EXPECT_EQ(inven().GetAbil(3160), 0);
}

TEST_F(QdInventoryUtilTest, SetMembersCountPerWornContainer) {
  Wear(ItemOf(401), 7, 1);
  Wear(ItemOf(402), 7, 2);
  Wear(ItemOf(404), 11, 3);
  ASSERT_EQ(inven().RefreshAbil(&unit_), 0);
  EXPECT_EQ(inven().GetAbil(3160), 100);  // two in one run, one in the other: never three
  EXPECT_TRUE(inven().GetCompleteSets().empty());

  inven().SetItemDirect(QdBase_Item(), SItemPos(11, 3));
  // All three members now share container 7, which completes the set.
  Wear(ItemOf(404), 7, 3);
  ASSERT_EQ(inven().RefreshAbil(&unit_), 0);
  EXPECT_EQ(inven().GetCompleteSets(), std::set<int32_t>{1});

  // A sealed member adds nothing, not even its membership.
  QdBase_Item sealed = ItemOf(402);
  sealed.EnchantInfo().SetSealMarkB(true);
  inven().SetItemDirect(sealed, SItemPos(7, 2));
  ASSERT_EQ(inven().RefreshAbil(&unit_), 0);
  // 401 and 404 still make two members, so the step of two holds while the set is no longer
  // complete. 10108 came from the sealed 402 alone.
  EXPECT_EQ(inven().GetAbil(3160), 100);
  EXPECT_EQ(inven().GetAbil(10108), 0);
  EXPECT_TRUE(inven().GetCompleteSets().empty());
}

TEST_F(QdInventoryUtilTest, ExpiredCardsKeepTheirGroupAndTheExtraCard) {
  QdBase_Item item = ItemOf(404);
  item.EnchantInfo().SetSocketCard(1, 77);
  item.EnchantInfo().SetSoulType(5);
  item.EnchantInfo().SetSoulLevel(2);
  Wear(item, 7, 1);
  ASSERT_EQ(inven().RefreshAbil(&unit_), 0);
  // The card contributes its added ability and its group 3 with amount 2; the soul contributes
  // group 4.
  EXPECT_EQ(inven().GetAbil(3151), 11);
  std::map<int32_t, int32_t> tally;
  inven().GetGroupTally(tally);
  EXPECT_EQ(tally, (std::map<int32_t, int32_t>{{3, 2}, {4, 2}}));

  SCardExpireInfo expiry;
  // The expiry equals the clock's start, so a card counts as expired from the very moment of its
  // expiry time.
  expiry.expire = Kt::PackedTime(win32::SYSTEMTIME{2024, 3, 0, 1, 0, 0, 0, 0});  // reached now
  item.SetExtendData(expiry);
  item.EnchantInfo().SetExtraCard(77);
  inven().SetItemDirect(item, SItemPos(7, 1));
  ASSERT_EQ(inven().RefreshAbil(&unit_), 0);
  // Two cards lead to item 501, but the ability is 11 and not 22, and group 3 stays at 2 and not
  // 4. Each result counts one card only.
  EXPECT_EQ(inven().GetAbil(3151), 11);  // the extra card's only
  inven().GetGroupTally(tally);
  EXPECT_EQ(tally, (std::map<int32_t, int32_t>{{3, 2}, {4, 2}}));
}

// Writes just the columns these tests need. The mask 0x8 matches the 5002 entry of item 404, and
// the value is copied as bytes into the first level's column.
tagTblDefItemOption EquipOptionRowOf(int32_t type, int32_t abilType, int32_t firstLevelValue) {
  tagTblDefItemOption row;
  row.m0[0] = type;
  row.m0[1] = 1;
  row.m0[2] = 0x8;  // equip position 3
  row.m0[5] = abilType;
  std::memcpy(row.m24, &firstLevelValue, sizeof(firstLevelValue));
  return row;
}

TEST_F(QdInventoryUtilTest, AmplifiedOptionsFeedTheUpgradeAbilities) {
  QdItemOptionMgr& options = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemOptionMgr();
  ASSERT_TRUE(options.Build({EquipOptionRowOf(5, 3150, 100), EquipOptionRowOf(6, 3151, 7)}));
  const CItemDef* def = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(404);
  ASSERT_NE(def, nullptr);
  // The last part of the key is the amplify level, 2, as set on the item below. The rate 5000 adds
  // half: 100 becomes 150.
  const CONT_AMPLIFY_RATE amplify = {{SAmplifyKey(GetEquipCategory(def), 0, 2), 5000}};
  SItemCostTables costTables;
  costTables.pkAmplify = &amplify;
  SetItemCostTables(costTables);
  QdBase_Item item = ItemOf(404);
  item.EnchantInfo().SetOption(1, 5, 1);
  item.EnchantInfo().SetExtraOption(1, 6, 1);
  item.EnchantInfo().SetAmplifyLevel(2);
  Wear(item, 7, 3);
  ASSERT_EQ(inven().RefreshAbil(&unit_), 0);
  // The cost tables hold a pointer to the local map, and the options sit in a shared manager that
  // the fixture does not clear, so both are reset here. The sums are already stored in the
  // inventory and can still be read.
  SetItemCostTables(SItemCostTables());
  options.Clear();
  EXPECT_EQ(inven().GetAbil(3150), 150);  // amplified by half
  EXPECT_EQ(inven().GetAbil(3151), 7);    // extra options are not amplified
  EXPECT_EQ(inven().GetUpgradeAbil().GetAbil(3150), 50);
  EXPECT_EQ(inven().GetUpgradeAbil().GetAbil(3151), 0);
  // The upgrade part is kept separately and subtracted: 150 - 50 = 100.
  EXPECT_EQ(inven().GetAbilWithoutUpgrade(3150), 100);
}

TEST_F(QdInventoryUtilTest, RefreshWithoutAUnitChangesNothing) {
  // A marker value: it survives only if the refresh fails before it clears the old sums.
  inven().SetAbil(800, 5);
  RuleLogCapture log;
  EXPECT_EQ(inven().RefreshAbil(nullptr), Kt::E_FAIL);
  EXPECT_TRUE(log.Saw(L"[QdInventory::RefreshAbil]-[772] Unit is NULL!!"));
  EXPECT_EQ(inven().GetAbil(800), 5);
  QdInventoryUtil::CONT_COMPLETE_SET sets;
  QdInventoryUtil::CONT_GROUP_TALLY tally;
  QdInventoryUtil::CONT_TRIPLE_GROUP triples;
  EXPECT_EQ(QdInventoryUtil::ApplyEquipAbil(&inven(), nullptr, sets, tally, triples, &unit_, nullptr), Kt::E_FAIL);
}

TEST_F(QdInventoryUtilTest, AddedAbilitiesRaiseOrOverwrite) {
  inven().SetAbil(7341, 1000);
  inven().SetAbil(7331, -200);
  inven().SetAbil(7091, 2147483000);
  CAbilObject added;
  // 2500 adds a quarter away from zero: 1000 becomes 1250 and -200 becomes -250, so a negative
  // value grows more negative.
  added.SetAbil(256, 2500);
  added.SetAbil(257, 10000);  // doubling beyond 32 bits stays at the largest value
  added.SetAbil(11001, 30000);
  added.SetAbil(4061, -4);
  added.SetAbil(9999, 1);
  RuleLogCapture log;
  QdInventoryUtil::ApplyAbil_AddedAbil(inven(), added);
  EXPECT_EQ(inven().GetAbil(7341), 1250);
  EXPECT_EQ(inven().GetAbil(7331), -250);
  EXPECT_EQ(inven().GetAbil(7091), INT32_MAX);
  EXPECT_EQ(inven().GetAbil(11001), 10000);
  EXPECT_EQ(inven().GetAbil(4061), -4);
  EXPECT_TRUE(log.Saw(L"[QdInventoryUtil::ApplyAbil_AddedAbil]-[355] Abil[9999] is not calculated"));

  QdInventoryUtil::CONT_GROUP_TALLY tally;
  // Group 0 and amount 0 leave no entry, and a group whose amounts cancel out, 3 - 3, is removed
  // rather than kept at zero.
  QdInventoryUtil::AddGroupCount(tally, 0, 5);
  QdInventoryUtil::AddGroupCount(tally, 2, 0);
  QdInventoryUtil::AddGroupCount(tally, 2, 3);
  QdInventoryUtil::AddGroupCount(tally, 2, -3);
  EXPECT_TRUE(tally.empty());
}

TEST_F(QdInventoryUtilTest, RateAbilitiesScaleTheItemBaseValue) {
  const CItemDef* def = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(401);
  ASSERT_NE(def, nullptr);
  CAbilObject rates;
  rates.SetAbil(7092, 2500);
  // Each rate works on the item's own 7091 of 100. The passed 3333 gives 33 with the fraction
  // dropped and goes to 7091, while the 2500 held in rates gives 25 and goes to 7094.
  QdInventoryUtil::ApplyRateAbil(inven(), ItemOf(401), *def, 7092, 3333, rates);
  EXPECT_EQ(inven().GetAbil(7091), 33);  // 100 x 0.3333
  EXPECT_EQ(inven().GetAbil(7094), 25);  // 100 x 0.25 from the rate source
  // 7093 is not a rate ability, so its value 12 is stored unscaled.
  QdInventoryUtil::ApplyRateAbil(inven(), ItemOf(401), *def, 7093, 12, rates);
  EXPECT_EQ(inven().GetAbil(7093), 12);
  EXPECT_TRUE(QdInventoryUtil::IsItemRateAbil(252));
  EXPECT_FALSE(QdInventoryUtil::IsItemRateAbil(7093));
  EXPECT_TRUE(QdInventoryUtil::IsOverwriteAbil(13020));
  EXPECT_FALSE(QdInventoryUtil::IsRange4500Abil(4505));
}

}  // namespace

namespace {

class HouseUnitForExpiry : public FakeUnit {
 public:
  // These two numbers come back as the first two fields of the house order's payload below.
  SHomeAddr GetHomeAddress() const override { return {7, 99}; }
};

TEST_F(QdInventoryUtilTest, ExpiredWornAndHouseItemsAreOrderedAndRefreshed) {
  HouseUnitForExpiry house;
  QdInventory& houseInven = *house.GetInven();
  QdBase_Item limited = ItemOf(402);
  ASSERT_TRUE(limited.SetUseTime(0, 1));  // one minute from 2024-03-01 00:00
  // The same limited item is put into a worn container and into container 8, so one sweep must
  // find both.
  ASSERT_EQ(houseInven.AddItemDirect(limited, SItemPos(7, 1)), 0);
  ASSERT_EQ(houseInven.AddItemDirect(limited, SItemPos(8, 0)), 0);
  ASSERT_EQ(houseInven.AddItemDirect(ItemOf(404), SItemPos(8, 1)), 0);
  ASSERT_EQ(houseInven.RefreshAbil(&house), 0);
  EXPECT_EQ(houseInven.GetAbil(10108), 20000);

  CONT_ITEM_MODIFY_ORDER orders;
  EXPECT_EQ(houseInven.CheckExpiredItems(orders, &house), 0);
  EXPECT_TRUE(orders.empty());

  const win32::SYSTEMTIME later{2024, 3, 0, 2, 0, 0, 0, 0};
  Kt::TSingleton<QdGameClock>::Instance().Begin(&later, &later);
  // Two type 1 orders, matching the two expired copies, come before the house order of type 0,
  // which needs the unit for its address.
  EXPECT_EQ(houseInven.CheckExpiredItems(orders, &house), 0);
  ASSERT_EQ(orders.size(), 3u);
  auto order = orders.begin();
  EXPECT_EQ(order->type, 1);
  EXPECT_EQ((++order)->type, 1);
  ++order;
  EXPECT_EQ(order->type, 0);
  EXPECT_EQ(order->subValue, 0x840000);
  SItemTenBytePayload payload;
  ASSERT_TRUE(payload.ReadFromPacket(order->payload));
  EXPECT_EQ(payload.first, 7);
  EXPECT_EQ(payload.second, 99);
  EXPECT_EQ(payload.third, 1);  // the expired kind no longer counts
  EXPECT_EQ(houseInven.GetAbil(10108), 0);  // refreshed: the worn item is out of time

  // Without a unit the house order is left out.
  orders.clear();
  EXPECT_EQ(houseInven.CheckExpiredItems(orders, nullptr), 0);
  EXPECT_EQ(orders.size(), 2u);
}

TEST_F(QdInventoryUtilTest, ExpiredCardsOfWornItemsAreOrderedOnce) {
  QdBase_Item carded = ItemOf(404);
  carded.EnchantInfo().SetSocketCard(1, 77);
  SCardExpireInfo expiry;
  expiry.expire = Kt::PackedTime(win32::SYSTEMTIME{2024, 2, 0, 1, 0, 0, 0, 0});
  carded.SetExtendData(expiry);
  Wear(carded, 7, 1);
  // Both copies carry an expired card, dated a month before the clock, yet only the one in
  // container 7 yields an order.
  Wear(carded, 11, 1);
  CONT_ITEM_MODIFY_ORDER orders;
  EXPECT_EQ(inven().CheckExpiredWornItems(orders, &unit_), 0);
  EXPECT_EQ(orders.size(), 1u);  // the cash container is not swept after an expiry
  // A null unit is an error here, although CheckExpiredItems accepts one and merely leaves out the
  // house order.
  EXPECT_EQ(inven().CheckExpiredWornItems(orders, nullptr), Kt::E_FAIL);

  // The arrange goes to the container of the type; a type without one fails.
  orders.clear();
  EXPECT_EQ(inven().SortItems(20, unit_, CONT_QUEST_ITEM(), orders), Kt::E_FAIL);
  EXPECT_EQ(inven().SortItems(7, unit_, CONT_QUEST_ITEM(), orders), 0);
  EXPECT_TRUE(orders.empty());
}

}  // namespace
