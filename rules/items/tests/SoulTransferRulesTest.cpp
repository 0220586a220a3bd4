#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "base/memory/TSingleton.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/SEnchantInfo.h"
#include "rules/items/SoulTransferRules.h"
#include "testing/ServiceRegionScope.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"

namespace {

// Items 40, 50, 51 and 39 share equip position 0x8 (slot 3) at the levels
// of their numbers; 52 sits elsewhere; 60 is a locked level-40 item; 70 is
// a cash item (type bit 32); 13 sits in slot 13 (category 0). Soul item 900
// comes from slot 3 at level 40.
class SoulTransferRulesTest : public ::testing::Test {
 protected:
  SoulTransferRulesTest() {
    for (int16_t level : {39, 40, 50, 51}) AddItem(level, 2, level, {{5002, 0x8}});
    AddItem(52, 2, 50, {{5002, 0x10}});
    AddItem(60, 2, 40, {{5002, 0x8}}, 0x100);
    AddItem(70, 2 | 32, 40, {{5002, 0x8}});
    AddItem(13, 2, 20, {{5002, 0x2000}});
    AddItem(900, 0, 1, {{5014, 1}});
    Hub().GetItemDefMgr().Build(items_, abils_);
    DefTables tables;
    tabletest::At<195>(tables) = {tagTblDefTable195{{{}, {3, 40, 11, 12, 900}}}, tagTblDefTable195()};
    tabletest::At<196>(tables) = {tagTblDefTable196{{{}, {3, 20, 1, 0, 0, 0, 0, 0, 0, 0}}},
                                  tagTblDefTable196{{{}, {0, 0, 0, 0, 5, 0, 0, 0, 0, 0}}}};
    tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables);
  }
  ~SoulTransferRulesTest() override { Hub().GetItemDefMgr().Clear(); }

  static QdControlDefMgr& Hub() { return Kt::TSingleton<QdControlDefMgr>::Instance(); }

  void AddItem(int32_t itemNo, int16_t typeMask, int16_t level,
               std::initializer_list<std::pair<int32_t, int32_t>> abils, int32_t abil5009 = 0) {
    tagTblDefItem& row = items_[tagTBL_KEY<int>(itemNo)];
    row.m0[0] = itemNo;
    row.m12 = typeMask;
    row.m14[2] = abil5009;
    row.m43 = level;
    row.abilRows[0] = itemNo;
    abils_[tagTBL_KEY<int>(itemNo)] = AbilRowOf<tagTblDefItemAbil>(itemNo, abils);
  }

  static QdBase_Item SoulItemOf(int32_t itemNo, uint32_t rarity, std::initializer_list<uint32_t> optionTypes) {
    QdBase_Item item;
    item.SetItemNo(itemNo);
    item.SetCount(1);
    SEnchantInfo info;
    info.SetRarity(rarity);
    int slot = 1;
    for (uint32_t type : optionTypes) info.SetOption(slot++, type, 3);
    info.SetPlusLevel(7);
    item.SetEnchantInfo(info);
    return item;
  }

  CItemDefMgr::CONT_ROW items_;
  CItemDefMgr::CONT_ABIL_ROW abils_;
};

TEST_F(SoulTransferRulesTest, WhoMayGiveAndTakeASoul) {
  EXPECT_TRUE(CanExtractSoul(SoulItemOf(40, 5, {0, 8})));
  EXPECT_FALSE(CanExtractSoul(SoulItemOf(40, 5, {})));    // no bonus option
  EXPECT_FALSE(CanExtractSoul(SoulItemOf(40, 0, {8})));   // no rarity
  EXPECT_FALSE(CanExtractSoul(SoulItemOf(60, 5, {8})));   // locked
  EXPECT_FALSE(CanExtractSoul(SoulItemOf(900, 5, {8})));  // not equippable
  QdBase_Item sealed = SoulItemOf(40, 5, {8});
  sealed.EnchantInfo().SetSealMarkA(true);
  EXPECT_FALSE(CanExtractSoul(sealed));
  EXPECT_FALSE(CanInsertSoul(sealed));
  EXPECT_TRUE(CanInsertSoul(SoulItemOf(40, 0, {})));
  EXPECT_TRUE(CanExtractSoul(SoulItemOf(70, 5, {8})));
  {
    vtest::ServiceRegionScope japan("JAPAN");
    EXPECT_FALSE(CanExtractSoul(SoulItemOf(70, 5, {8})));  // a cash item there
    EXPECT_FALSE(CanInsertSoul(SoulItemOf(70, 0, {})));
  }

  const QdBase_Item source = SoulItemOf(40, 5, {8});
  const struct {
    int32_t target;
    bool allowed;
    bool allowedInTaiwanAndJapan;
  } cases[] = {{50, true, true}, {51, false, false}, {39, false, true},
               {40, true, true}, {52, false, false}, {60, false, false}};
  for (const auto& c : cases) EXPECT_EQ(CanTransferSoul(source, SoulItemOf(c.target, 0, {})), c.allowed) << c.target;
  for (const char* region : {"TAIWAN", "JAPAN"}) {
    vtest::ServiceRegionScope in(region);
    for (const auto& c : cases) {
      EXPECT_EQ(CanTransferSoul(source, SoulItemOf(c.target, 0, {})), c.allowedInTaiwanAndJapan) << c.target;
    }
  }
}

TEST_F(SoulTransferRulesTest, RowsOfTheExtractAndTransferTables) {
  EXPECT_TRUE(IsSoulItem(900));
  EXPECT_TRUE(IsSoulItem(0));  // the all-zero row
  EXPECT_FALSE(IsSoulItem(901));
  tagTblDefTable195 extract;
  ASSERT_TRUE(GetSoulExtractRow(40, extract));
  EXPECT_EQ(extract.value[4], 900);
  EXPECT_FALSE(GetSoulExtractRow(50, extract));
  EXPECT_FALSE(GetSoulExtractRow(0, extract));
  EXPECT_FALSE(FindSoulExtractRow(0, 0, extract));  // all zero: not a row

  // Slot 13 of category 0 looks under category 3; rows count when one of
  // their first four fields is set.
  tagTblDefTable196 transfer;
  ASSERT_TRUE(GetSoulTransferRow(13, 1, transfer));
  EXPECT_EQ(transfer.value[1], 20);
  EXPECT_FALSE(GetSoulTransferRow(13, 2, transfer));
  EXPECT_FALSE(GetSoulTransferRow(99, 1, transfer));
}

TEST_F(SoulTransferRulesTest, TransfersMoveOrCopyTheSoul) {
  QdBase_Item source = SoulItemOf(40, 5, {8, 0, 9});
  QdBase_Item target;
  ASSERT_TRUE(TransferSoul(source, target));
  EXPECT_EQ(target.ItemNo(), 900);
  EXPECT_EQ(target.EnchantInfo().GetRarity(), 5u);
  EXPECT_EQ(target.EnchantInfo().GetOptionType(3), 9u);
  EXPECT_EQ(target.EnchantInfo().GetPlusLevel(), 0u);  // only the soul
  EXPECT_EQ(source.EnchantInfo().GetRarity(), 0u);
  EXPECT_EQ(source.EnchantInfo().GetOptionType(1), 0u);
  EXPECT_EQ(source.EnchantInfo().GetPlusLevel(), 7u);  // the rest stays

  source = SoulItemOf(40, 6, {4});
  QdBase_Item existing = SoulItemOf(50, 1, {1, 2, 3, 4});
  ASSERT_TRUE(TransferSoul(source, existing));
  EXPECT_EQ(existing.EnchantInfo().GetRarity(), 6u);
  EXPECT_EQ(existing.EnchantInfo().GetOptionType(1), 4u);
  EXPECT_EQ(existing.EnchantInfo().GetOptionType(4), 0u);
  EXPECT_EQ(source.EnchantInfo().GetRarity(), 6u);

  QdBase_Item empty;
  EXPECT_FALSE(TransferSoul(empty, existing));
  QdBase_Item fresh;
  QdBase_Item noRow = SoulItemOf(50, 6, {4});
  EXPECT_FALSE(ExtractSoul(noRow, fresh));
  EXPECT_TRUE(fresh.IsEmpty());
}

}  // namespace
