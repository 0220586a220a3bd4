#include <gtest/gtest.h>

#include "base/memory/TSingleton.h"
#include "client/uiscript/UIItemRules.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/items/QdBase_Item.h"
#include "rules/tables/tests/TableSlotsUtil.h"

namespace {

constexpr int32_t kEnchantItem = 900;
constexpr int32_t kOtherSlotEnchant = 901;
constexpr int32_t kWideEnchant = 902;

class ItemRulesTest : public ::testing::Test {
 protected:
  ItemRulesTest() {
    // Item 100 + s: equipment of equip slot s, with plus-upgrade rows for
    // the levels 1 to 9 (item 100 + 4 also of the 0xC kind).
    DefTables tables;
    for (int32_t s = 0; s < 32; ++s) {
      const int32_t limit = static_cast<int32_t>(1u << s);
      AddItem(100 + s, {{5002, limit}}, 2, 0, s == 4 ? 0x4 : 0);
      for (int32_t level = 1; level <= 9; ++level) {
        tagTblDefTable036Key key;
        key.m0 = s == 4 ? 1 : 0;
        key.m4 = limit;
        key.m8 = level;
        tabletest::At<36>(tables)[key] = tagTblDefTable036();
      }
    }
    AddItem(99, {{5002, 0x8}}, 2, 0x80, 0);
    AddItem(kEnchantItem, {{5024, 3}, {5020, 8}});
    AddItem(kOtherSlotEnchant, {{5002, 0x10}, {5024, 0}, {5020, 99}});
    AddItem(kWideEnchant, {{5024, 2}, {5026, 9}, {5020, 4}});
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build(items_, abils_);
    tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables);
  }
  ~ItemRulesTest() override {
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build({}, {});
    Kt::TSingleton<CTableDataManager>::Instance().Clear();
  }
  // The type mask (2 equipment), the item flags (5009) and the kind (5005)
  // are fields of the item's row.
  void AddItem(int32_t itemNo, std::initializer_list<std::pair<int32_t, int32_t>> abils, int16_t typeMask = 0,
               int32_t flags = 0, uint8_t kind = 0) {
    tagTblDefItem row;
    row.m0[0] = itemNo;
    row.m12 = typeMask;
    row.m14[2] = flags;
    row.m42 = kind;
    row.abilRows[0] = itemNo;
    items_[tagTBL_KEY<int>(itemNo)] = row;
    abils_[tagTBL_KEY<int>(itemNo)] = AbilRowOf<tagTblDefItemAbil>(itemNo, abils);
  }
  static QdBase_Item Item(int32_t itemNo, uint32_t plusLevel = 0) {
    QdBase_Item item;
    item.SetItemNo(itemNo);
    item.SetCount(1);
    item.EnchantInfo().SetPlusLevel(plusLevel);
    return item;
  }

  CItemDefMgr::CONT_ROW items_;
  CItemDefMgr::CONT_ABIL_ROW abils_;
};

// Only the slots of the mask 0x9F028F8 take a plus upgrade.
TEST_F(ItemRulesTest, OnlyTheUpgradableSlotsTakeAPlusUpgrade) {
  for (int32_t s = 0; s < 32; ++s) {
    EXPECT_EQ(UIItemRules::CanPlusUpgrade(Item(100 + s)), ((0x9F028F8u >> s) & 1u) != 0) << "slot " << s;
  }
  EXPECT_TRUE(UIItemRules::CanPlusUpgrade(Item(104))) << "the 0xC kind has its own row";
  EXPECT_FALSE(UIItemRules::CanPlusUpgrade(Item(103, 9))) << "no row for level 10";
  EXPECT_TRUE(UIItemRules::CanPlusUpgrade(Item(103, 8)));
  EXPECT_FALSE(UIItemRules::CanPlusUpgrade(Item(99))) << "item flag 0x80";
  EXPECT_FALSE(UIItemRules::CanPlusUpgrade(Item(12345))) << "no definition";
}

// The binding flag (bit 60 of the first word) and the seal marks (57, 58)
// refuse; the seal state of the second word (bit 33) is another flag and
// does not.
TEST_F(ItemRulesTest, BoundOrMarkedItemsTakeNoPlusUpgrade) {
  struct Case {
    SEnchantInfo::Field field;
    bool upgradable;
  };
  for (const Case& c : {Case{SEnchantInfo::kBound, false}, Case{SEnchantInfo::kSealMarkA, false},
                        Case{SEnchantInfo::kSealMarkB, false}, Case{SEnchantInfo::kSealState, true}}) {
    QdBase_Item item = Item(103);
    item.EnchantInfo().Set(c.field, 1);
    EXPECT_EQ(UIItemRules::CanPlusUpgrade(item), c.upgradable) << c.field.word << "/" << c.field.shift;
  }
}

// An enchant of 5024 3 and 5020 8 takes plus levels 3 to 7; 5026 widens the
// top; its equip limit must meet the target's.
TEST_F(ItemRulesTest, TheEnchantsPlusRangeAndSlot) {
  struct Case {
    int32_t enchant;
    uint32_t plusLevel;
    bool allowed;
    int32_t error;
  };
  const Case cases[] = {{kEnchantItem, 2, false, 3201}, {kEnchantItem, 3, true, 0},
                        {kEnchantItem, 7, true, 0},     {kEnchantItem, 8, false, 3201},
                        {kWideEnchant, 1, false, 3201}, {kWideEnchant, 8, true, 0},
                        {kOtherSlotEnchant, 4, false, 3200}, {12345, 4, false, 0}};
  for (const Case& c : cases) {
    int32_t error = -1;
    EXPECT_EQ(UIItemRules::CheckEnchantUseItem(c.enchant, Item(103, c.plusLevel), error), c.allowed)
        << c.enchant << " at " << c.plusLevel;
    EXPECT_EQ(error, c.error) << c.enchant << " at " << c.plusLevel;
  }
  int32_t error = 0;
  EXPECT_FALSE(UIItemRules::CheckEnchantUseItem(kEnchantItem, Item(108, 4), error));
  EXPECT_EQ(error, 1248) << "a slot that takes no plus upgrade";
}

}  // namespace
