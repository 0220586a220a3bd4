/*
 * Puts each sample item into the inventory of a fresh fake unit, asks IsTradableItem about that
 * position and compares the answer with the expected one. The item definitions live in the
 * QdControlDefMgr singleton, so the fixture builds them before a test and replaces them with empty
 * tables afterwards. The helpers that add card or enchant data take an item by value and return
 * the changed copy, which lets a case be written as one expression.
 */
#include "client/features/community/IsTradableItem.h"

#include <gtest/gtest.h>

#include "base/memory/TSingleton.h"
#include "client/features/community/tests/FriendTestSupport.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/items/CItemDefMgr.h"
#include "rules/items/ItemExtendRecords.h"
#include "rules/items/QdInventory.h"
#include "rules/units/tests/FakeUnit.h"

namespace {

using friendtest::GuidOf;

// Item 100: plain; 101: an experience card; 102: of the kept type; 103:
// marked untradable.
void DefineItems() {
  CItemDefMgr::CONT_ROW items;
  CItemDefMgr::CONT_ABIL_ROW abils;
  // Each entry is an item number and the one pair its ability row holds. 100 and 102 share the
  // same pair, so only m12 can set their results apart.
  const std::pair<int32_t, std::pair<int32_t, int32_t>> kDefs[] = {
      {100, {5014, 1}}, {101, {5019, 59}}, {102, {5014, 1}}, {103, {5009, 2 | 1}}};
  for (const auto& [itemNo, abil] : kDefs) {
    tagTblDefItem row;
    row.m0[0] = itemNo;
    row.abilRows[0] = itemNo;
    // The type mask is the row's own field.
    if (itemNo == 102) row.m12 = 16 | 4;
    items[tagTBL_KEY<int>(itemNo)] = row;
    abils[tagTBL_KEY<int>(itemNo)] = AbilRowOf<tagTblDefItemAbil>(itemNo, {abil});
  }
  Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build(items, abils);
}

class TradableItemTest : public ::testing::Test {
 protected:
  void SetUp() override { DefineItems(); }
  void TearDown() override { Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build({}, {}); }

  QdBase_Item Item(int32_t itemNo, wchar_t digit) {
    QdBase_Item item{QdBase_Item::Cleared()};
    item.Guid(GuidOf(digit));
    item.SetItemNo(itemNo);
    item.SetCount(1);
    return item;
  }
  bool Tradable(const QdBase_Item& item) {
    FakeUnit unit;
    // Every unit has the same card in use, so only the case whose item was made with digit E
    // matches it.
    unit.GetInven()->SetUsingExpCard(GuidOf(L'E'));
    EXPECT_EQ(unit.GetInven()->AddItemDirect(item, SItemPos(1, 0)), 0);
    QdBase_Item out{QdBase_Item::Cleared()};
    const bool tradable = IsTradableItem(SItemPos(1, 0), &unit, out);
    // The item must come back through out even when the answer is no, as for number 999, which has
    // no definition.
    EXPECT_EQ(out.Guid(), item.Guid());
    return tradable;
  }
  static QdBase_Item WithCard(QdBase_Item item, int64_t value, int64_t maxValue) {
    SExpCardInfo info;
    info.value = value;
    info.maxValue = maxValue;
    item.SetExtendData(info);
    return item;
  }
  static QdBase_Item WithEnchant(QdBase_Item item, SEnchantInfo::Field field) {
    item.EnchantInfo().Set(field, 1);
    return item;
  }
};

TEST_F(TradableItemTest, OnlyItemsThatPassEveryTestMayLeave) {
  // A card's value must equal its maximum: 500 of 500 passes, 499 and 1000 fail, and 0 of 0 fails
  // although equal.
  const struct {
    const char* what;
    QdBase_Item item;
    bool tradable;
  } kCases[] = {
      {"plain", Item(100, L'1'), true},
      {"no definition", Item(999, L'1'), false},
      {"card without a counter", Item(101, L'1'), true},
      {"card in use", Item(101, L'E'), false},
      {"full card", WithCard(Item(101, L'1'), 500, 500), true},
      {"card not full", WithCard(Item(101, L'1'), 499, 500), false},
      {"card past full", WithCard(Item(101, L'1'), 1000, 500), false},
      {"card without a maximum", WithCard(Item(101, L'1'), 0, 0), false},
      {"kept type", Item(102, L'1'), false},
      {"untradable flag", Item(103, L'1'), false},
      {"second word bit 33", WithEnchant(Item(100, L'1'), SEnchantInfo::Field{1, 33, 1}), false},
      {"second word bit 32", WithEnchant(Item(100, L'1'), SEnchantInfo::Field{1, 32, 1}), true},
      {"bound", WithEnchant(Item(100, L'1'), SEnchantInfo::kBound), false},
  };
  for (const auto& c : kCases) EXPECT_EQ(Tradable(c.item), c.tradable) << c.what;
}

TEST_F(TradableItemTest, NothingLeavesWithoutAUnitOrAnItem) {
  QdBase_Item out{QdBase_Item::Cleared()};
  EXPECT_FALSE(IsTradableItem(SItemPos(1, 0), nullptr, out));
  FakeUnit unit;
  // Here the unit exists, but nothing was put at the position.
  EXPECT_FALSE(IsTradableItem(SItemPos(1, 0), &unit, out));
}

}  // namespace
