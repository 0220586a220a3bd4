/*
 * Checks the answers given before a rarity upgrade or a socket operation, where 0 means the item
 * is accepted and other numbers name the reason for refusal. The fixture builds five definitions
 * that differ in type mask and lock bits, and ItemOf makes an item of one of them with an optional
 * seal mark. Both checks look the definition up by item number, so the definitions must be built
 * before a check runs.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "base/memory/TSingleton.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/items/ItemProcessChecks.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/SEnchantInfo.h"
#include "testing/ServiceRegionScope.h"

namespace {

// Item 1 equippable; 2 not equippable; 3 locked for rarity (0x100); 4
// locked for sockets (0x200); 5 a cash item (type bit 32).
class ItemProcessChecksTest : public ::testing::Test {
 protected:
  ItemProcessChecksTest() {
    AddItem(1, 2, 0);
    AddItem(2, 0, 0);
    AddItem(3, 2, 0x100);
    AddItem(4, 2, 0x200);
    AddItem(5, 2 | 32, 0);
    Hub().GetItemDefMgr().Build(items_, abils_);
  }
  ~ItemProcessChecksTest() override { Hub().GetItemDefMgr().Clear(); }

  static QdControlDefMgr& Hub() { return Kt::TSingleton<QdControlDefMgr>::Instance(); }

  // Ability 5002 is the same for all items, so different answers can only come from the type mask
  // or the lock bits in m14[2].
  void AddItem(int32_t itemNo, int16_t typeMask, int32_t abil5009) {
    tagTblDefItem& row = items_[tagTBL_KEY<int>(itemNo)];
    row.m0[0] = itemNo;
    row.m12 = typeMask;
    row.m14[2] = abil5009;
    row.abilRows[0] = itemNo;
    abils_[tagTBL_KEY<int>(itemNo)] = AbilRowOf<tagTblDefItemAbil>(itemNo, {{5002, 0x40}});
  }

  // seal: 0 none, 1 mark A (grade -1), 2 mark B (grade -2).
  static QdBase_Item ItemOf(int32_t itemNo, int seal = 0) {
    QdBase_Item item;
    item.SetItemNo(itemNo);
    item.SetCount(1);
    SEnchantInfo info;
    info.SetSealMarkA(seal == 1);
    info.SetSealMarkB(seal == 2);
    item.SetEnchantInfo(info);
    return item;
  }

  CItemDefMgr::CONT_ROW items_;
  CItemDefMgr::CONT_ABIL_ROW abils_;
};

TEST_F(ItemProcessChecksTest, RarityUpgradeAndSocketAnswers) {
  const struct {
    int32_t itemNo;
    int seal;
    int32_t element;
    int32_t rarity;
    int32_t socket;
  } cases[] = {
      {1, 0, 0, 0, 0}, {9, 0, 0, 1, 1}, {2, 0, 0, 1, 1}, {3, 0, 0, 1, 0}, {3, 0, 7, 0, 0},
      {4, 0, 0, 0, 1}, {1, 2, 0, 2, 3}, {1, 1, 0, 3, 2}, {5, 0, 0, 0, 0}, {2, 2, 0, 1, 1},
  };
  for (const auto& c : cases) {
    // Item 3 with element 7 shows up as 307 in a failure message.
    SCOPED_TRACE(c.itemNo * 100 + c.seal * 10 + c.element);
    const QdBase_Item item = ItemOf(c.itemNo, c.seal);
    EXPECT_EQ(CheckRarityUpgradeItem(item, c.element), c.rarity);
    EXPECT_EQ(GetSocketItemState(item), c.socket);
  }
}

TEST_F(ItemProcessChecksTest, RegionSevenRefusesCashItemsForRarityOnly) {
  vtest::ServiceRegionScope region("JAPAN");
  EXPECT_EQ(CheckRarityUpgradeItem(ItemOf(5), 0), 1);
  EXPECT_EQ(GetSocketItemState(ItemOf(5)), 0);
  EXPECT_EQ(CheckRarityUpgradeItem(ItemOf(1), 0), 0);
  // The seal answers come before the region's.
  EXPECT_EQ(CheckRarityUpgradeItem(ItemOf(5, 1), 0), 3);
}

}  // namespace
