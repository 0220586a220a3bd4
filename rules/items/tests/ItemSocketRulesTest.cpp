/*
 * Checks which socket of an item an operation would act on and what that operation costs. Socket
 * choice depends on the states and cards stored in the item's enchant block. Costs come from table
 * 192, keyed by equip category, item level and socket number, so the fixture has to register the
 * item definitions and fill that table before a cost is asked for. The proportional cost is
 * separate and uses two abilities of the definition alone.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "base/memory/TSingleton.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/items/CItemDef.h"
#include "rules/items/ItemSocketRules.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/SEnchantInfo.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"

namespace {

// Item 1: equippable, equip position 0x40 (category 1), level 30. Item 2:
// not equippable, positions 0x40 | 0x800 (also category 1: 0x40 counts
// first). Item 3: rates for the proportional cost.
class ItemSocketRulesTest : public ::testing::Test {
 protected:
  ItemSocketRulesTest() {
    AddItem(1, 2, 30, {{5002, 0x40}});
    AddItem(2, 0, 30, {{5002, 0x840}});
    AddItem(3, 2, 1, {{5002, 0x8}, {629, 100}, {631, 50}});
    Hub().GetItemDefMgr().Build(items_, abils_);
    DefTables tables;
    // In each row the first two values are value1 and the soul count, and the next two are the low
    // and high halves of the money. Socket 1 has low 5 and high 1, which makes 2^32 + 5. Socket 3
    // shows that the low half counts as unsigned: INT32_MIN with high 0 is 2^31.
    auto& sockets = tabletest::At<192>(tables);
    // Socket 1: value1 7, 2 souls, money 2^32 + 5; socket 2: money -9;
    // socket 3: money 2^31.
    const int32_t rows[3][7] = {{7, 2, 5, 1, 0, 0, 0}, {8, 3, -9, -1, 0, 0, 0}, {9, 4, INT32_MIN, 0, 0, 0, 0}};
    for (int32_t socket = 1; socket <= 3; ++socket) {
      // The key is category 1, level 30 and the socket number, matching items 1 and 2.
      tagTblDefTable192Key key;
      key.value[0] = 1;
      key.value[1] = 30;
      key.value[2] = socket;
      std::copy(rows[socket - 1], rows[socket - 1] + 7, sockets[key].value);
    }
    tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables);
  }
  ~ItemSocketRulesTest() override { Hub().GetItemDefMgr().Clear(); }

  static QdControlDefMgr& Hub() { return Kt::TSingleton<QdControlDefMgr>::Instance(); }

  void AddItem(int32_t itemNo, int16_t typeMask, int16_t level,
               std::initializer_list<std::pair<int32_t, int32_t>> abils) {
    tagTblDefItem& row = items_[tagTBL_KEY<int>(itemNo)];
    row.m0[0] = itemNo;
    row.m12 = typeMask;
    row.m43 = level;
    row.abilRows[0] = itemNo;
    abils_[tagTBL_KEY<int>(itemNo)] = AbilRowOf<tagTblDefItemAbil>(itemNo, abils);
  }

  // Each pair is the state and card of one socket, numbered from 1. The number moves on only in
  // the second setter, so state and card land in the same socket.
  static QdBase_Item ItemOf(int32_t itemNo, std::initializer_list<std::pair<uint32_t, uint32_t>> sockets = {}) {
    QdBase_Item item;
    item.SetItemNo(itemNo);
    item.SetCount(1);
    SEnchantInfo info;
    int socket = 1;
    for (const auto& [state, card] : sockets) {
      info.SetSocketState(socket, state);
      info.SetSocketCard(socket++, card);
    }
    item.SetEnchantInfo(info);
    return item;
  }

  CItemDefMgr::CONT_ROW items_;
  CItemDefMgr::CONT_ABIL_ROW abils_;
};

TEST_F(ItemSocketRulesTest, WhichSocketIsNext) {
  const struct {
    std::initializer_list<std::pair<uint32_t, uint32_t>> sockets;
    int32_t create;
    int32_t reset;
  } cases[] = {{{{1, 0}, {2, 0}, {0, 0}}, 0, 2}, {{{1, 0}, {1, 0}, {1, 0}}, 0, 0}, {{{0, 0}, {0, 0}, {0, 0}}, 1, 0},
               {{{3, 0}, {0, 0}, {0, 0}}, 2, 0}, {{{2, 0}, {0, 0}, {2, 0}}, 0, 3}, {{{1, 0}, {1, 0}, {0, 0}}, 3, 0}};
  for (const auto& c : cases) {
    const QdBase_Item item = ItemOf(1, c.sockets);
    EXPECT_EQ(GetCreateSocketNo(item), c.create);
    EXPECT_EQ(GetResetSocketNo(item), c.reset);
  }
  // An empty item answers 0, although a real item with three untouched sockets answers 1.
  EXPECT_EQ(GetCreateSocketNo(QdBase_Item()), 0);

  const QdBase_Item cards = ItemOf(1, {{1, 5}, {1, 0}, {1, 9}});
  // Socket number 0 asks for the first socket with a card; another number is answered with itself
  // if that socket has a card, otherwise with 0.
  EXPECT_EQ(GetCardSocketNo(cards, 0), 1);
  EXPECT_EQ(GetCardSocketNo(cards, 2), 0);
  EXPECT_EQ(GetCardSocketNo(cards, 3), 3);
  // The answer is the socket number itself, or 0 if the socket holds a card or does not exist.
  EXPECT_EQ(IsSocketEmptyOpen(cards.EnchantInfo(), 2), 2);
  EXPECT_EQ(IsSocketEmptyOpen(cards.EnchantInfo(), 1), 0);
  EXPECT_EQ(IsSocketEmptyOpen(cards.EnchantInfo(), 4), 0);
  // Starting from 7 makes it visible that a refused call sets both outputs to 0.
  uint32_t state = 7;
  uint32_t card = 7;
  EXPECT_FALSE(GetSocketInfo(cards, 4, state, card));
  EXPECT_EQ(state + card, 0u);
  ASSERT_TRUE(GetSocketInfo(cards, 3, state, card));
  EXPECT_EQ(card, 9u);
  EXPECT_FALSE(GetSocketInfo(QdBase_Item(), 1, state, card));
}

// The socket window's menu names the socket it would act on: create and
// reset their orders, remove and extraction the first socket with a card;
// another menu, an item that cannot be worn or one flagged against sockets
// (0x200 in ability 5009) has none.
TEST_F(ItemSocketRulesTest, TheSocketEachMenuWouldActOn) {
  CItemDef wearable;
  wearable.SetTypeMask(2);
  wearable.SetAbil(5002, 0x40);
  CItemDef flagged = wearable;
  flagged.SetAbil5009(0x200);
  CItemDef unwearable;
  unwearable.SetAbil(5002, 0x40);
  const QdBase_Item failed = ItemOf(1, {{1, 0}, {2, 0}, {0, 0}});  // create 0, reset 2, no card
  const QdBase_Item carded = ItemOf(1, {{1, 0}, {1, 7}, {0, 0}});  // create 3, card in 2
  // Menu 1 is create and menu 3 reset, while 2 and 4 look for a card. The last three cases would
  // answer 2, 2 and 3 with the wearable definition, so their 0 comes from the definition passed
  // in; the item's own number is the same throughout.
  const struct {
    const CItemDef* def;
    const QdBase_Item* item;
    int32_t menu;
    int32_t value;
  } cases[] = {{&wearable, &failed, 1, 0},    {&wearable, &carded, 1, 3},   {&wearable, &failed, 2, 0},
               {&wearable, &carded, 2, 2},    {&wearable, &failed, 3, 2},   {&wearable, &carded, 3, 0},
               {&wearable, &carded, 4, 2},    {&wearable, &carded, 0, 0},   {&wearable, &carded, 5, 0},
               {&flagged, &carded, 2, 0},     {&flagged, &failed, 3, 0},    {&unwearable, &carded, 1, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(GetSocketStateValue(*c.def, *c.item, c.menu), c.value)
        << "menu " << c.menu << (c.def == &flagged ? " flagged" : c.def == &unwearable ? " unwearable" : "");
  }
}

TEST_F(ItemSocketRulesTest, CostsFromTheSocketTable) {
  EXPECT_EQ(GetItemEquipCategory(2), 1);  // 0x40 comes before 0x800
  EXPECT_EQ(GetItemEquipCategory(99), 0);
  const QdBase_Item item = ItemOf(1);
  EXPECT_EQ(GetSocketValue1(item, 1), 7);
  EXPECT_EQ(GetSocketNeedMoney(item, 1), (int64_t{1} << 32) + 5);
  // The 32-bit form keeps the low half, so 2^32 + 5 becomes 5.
  EXPECT_EQ(GetSocketNeedMoney32(item, 1), 5);
  EXPECT_EQ(GetSocketNeedSoulCount(item, 2), 3);
  // Negative money is answered as it stands; the 32-bit form is sign-extended.
  EXPECT_EQ(GetSocketNeedMoney(item, 2), -9);
  EXPECT_EQ(GetSocketNeedMoney32(item, 2), -9);
  EXPECT_EQ(GetSocketNeedMoney(item, 3), int64_t{1} << 31);
  EXPECT_EQ(GetSocketNeedMoney32(item, 3), INT32_MIN);
  // The table has no row for socket 4, which costs nothing instead of failing.
  EXPECT_EQ(GetSocketNeedMoney(item, 4), 0);

  // Not equippable: only the soul count is read.
  const QdBase_Item plain = ItemOf(2);
  // Item 2 has the same category and level as item 1 and would find the same rows, so these zeros
  // come from its type mask.
  EXPECT_EQ(GetSocketValue1(plain, 1), 0);
  EXPECT_EQ(GetSocketNeedMoney(plain, 1), 0);
  EXPECT_EQ(GetSocketNeedSoulCount(plain, 1), 2);
}

TEST_F(ItemSocketRulesTest, ProportionalCosts) {
  const CItemDef* def = Hub().GetItemDefMgr().GetDef(3);
  const struct {
    int32_t value;
    int32_t heldValue;
    int64_t cost;
  } cases[] = {{30, 30, 35}, {150, 100, 0}, {-10, 0, 50}, {100, 100, 0}};
  for (const auto& c : cases) {
    // The call writes the held value back into its argument, so each case works on a copy.
    int32_t value = c.value;
    int64_t cost = -1;
    ASSERT_TRUE(GetProportionalCost(nullptr, def, value, cost));
    EXPECT_EQ(value, c.heldValue);
    EXPECT_EQ(cost, c.cost) << c.value;
  }
  int32_t value = 10;
  int64_t cost = -1;
  EXPECT_FALSE(GetProportionalCost(nullptr, nullptr, value, cost));
  // A refused call still overwrites the cost with 0.
  EXPECT_EQ(cost, 0);

  // 32-bit arithmetic: a negative rate gives a negative cost, a large
  // product wraps round (100000 x 100000 = 1410065408 in 32 bits).
  AddItem(4, 2, 1, {{629, 100}, {631, -50}});
  AddItem(5, 2, 1, {{629, 100000}, {631, 100000}});
  // The new rows count only after a rebuild, and the definitions are fetched again afterwards
  // instead of reusing def.
  Hub().GetItemDefMgr().Build(items_, abils_);
  value = 30;
  ASSERT_TRUE(GetProportionalCost(nullptr, Hub().GetItemDefMgr().GetDef(4), value, cost));
  EXPECT_EQ(cost, -35);
  value = 0;
  ASSERT_TRUE(GetProportionalCost(nullptr, Hub().GetItemDefMgr().GetDef(5), value, cost));
  // The wrapped product 1410065408 divided by 100000 is 14100, with the fraction dropped.
  EXPECT_EQ(cost, 14100);
}

}  // namespace
