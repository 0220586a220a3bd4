#include "rules/items/CItemDef.h"

#include <gtest/gtest.h>

#include "rules/items/QdBase_Item.h"
#include "rules/tables/ClassRecords.h"
#include "rules/units/tests/RuleLogCapture.h"

namespace {

TEST(CItemDef, SpecialAbilities) {
  CItemDef def;
  EXPECT_EQ(def.GetAbil(5014), 100000001);
  EXPECT_TRUE(def.IsHugeMaxAmount());
  def.SetAbil(5010, 7);
  EXPECT_EQ(def.GetMaxAmount(), 7);
  def.SetAbil(5014, -1);
  EXPECT_TRUE(def.IsHugeMaxAmount());
  def.SetAbil(5014, 99);
  EXPECT_FALSE(def.IsHugeMaxAmount());
  EXPECT_EQ(def.GetMaxAmount(), 99);

  def.SetLimitMask(0x123456789);
  def.SetAbil64(2024, 5);
  RuleLogCapture log;
  EXPECT_EQ(def.GetAbil(2024), 0);
  EXPECT_TRUE(log.Saw(L"GetAbil64 \u00b7\u00ce \u00bb\u00cc\u00c0\u00b8\u00bd\u00c3\u00bf\u00c0!"));
  EXPECT_EQ(def.GetAbil64(2024), 0x123456789);
  def.SetAbil(567, 4);
  EXPECT_EQ(def.GetAbil(567), 0);
  def.SetAbil64(567, 8);
  EXPECT_EQ(def.GetAbil64(567), 8);
}

TEST(CItemDef, TypeMaskIsSigned16Bits) {
  CItemDef def;
  def.SetTypeMask(0x0002);
  EXPECT_TRUE(def.IsType(2));
  EXPECT_FALSE(def.IsType(0x10000));
  def.SetTypeMask(static_cast<int16_t>(0x8000));
  EXPECT_LT(def.GetAbil(2022), 0);
  EXPECT_TRUE(def.IsType(0x10000));
  def.SetAbil5005(8);
  EXPECT_TRUE(def.HasLimitBits4Or8());
}

TEST(CItemDef, EquipPositionFromOneBit) {
  const std::pair<int32_t, int32_t> cases[] = {{0x2, 1},       {0x40, 6},  {0x2000, 13}, {0x100000, 20},
                                               {0x8000000, 27}, {0x6, 0},   {0x4000, 0},  {0, 0}};
  for (const auto& [bits, pos] : cases) EXPECT_EQ(EquipLimitToPos(bits), pos) << bits;
  CItemDef def;
  def.SetTypeMask(2);
  def.SetAbil(5002, 0x6);
  EXPECT_FALSE(def.CanEquip());
  def.SetAbil(5002, 0x4);
  EXPECT_TRUE(def.CanEquip());
}

int32_t OffsetTimesTwo(int32_t abil5005) { return abil5005 * 2; }
int32_t OffsetOne(int32_t) { return 1; }

TEST(CItemDef, ResourceNumberWithOffsets) {
  CItemDef def;
  def.SetResNo(100);
  def.SetAbil5005(3);
  CItemDef::SetResOffsetFunc59001(OffsetOne);
  EXPECT_EQ(def.GetResNo(), 100);
  def.SetAbil(59001, 1);
  EXPECT_EQ(def.GetResNo(), 101);
  CItemDef::SetResOffsetFunc59000(OffsetTimesTwo);
  def.SetAbil(59000, 1);
  EXPECT_EQ(def.GetResNo(), 106);
  CItemDef::SetResOffsetFunc59000(nullptr);
  CItemDef::SetResOffsetFunc59001(nullptr);
}

TEST(CItemDef, AddedAbility50790) {
  CItemDef::CONT_ADDED_ABIL added;
  tagTblDefItemAbil row;
  row.abilType[0] = 7;
  row.abilType[3] = 50790;
  row.abilValue[3] = 44;
  added[9] = row;
  CItemDef def;
  def.SetAbil(2051, 8);  // no such row
  def.SetAbil(2053, 9);
  EXPECT_EQ(def.GetAbil(50790), 0);
  CItemDef::SetAddedAbilTable(&added);
  EXPECT_EQ(def.GetAbil(50790), 44);
  def.SetAbil(50790, 3);
  EXPECT_EQ(def.GetAbil(50790), 3);
  CItemDef::SetAddedAbilTable(nullptr);
}

TEST(CItemDef, ItemAbilityAppliesRateRarityAndPlusLevel) {
  CItemDef def;
  def.SetAbil(7091, 1000);
  def.SetAbil(3209, 2500);
  QdBase_Item item;
  item.Clear();
  uint16_t type = 252;
  EXPECT_EQ(def.GetItemAbil(type, item), 1250);
  EXPECT_EQ(type, 7091);
  EXPECT_EQ(def.GetItemAbil(int32_t{7091}, item), 1250);

  item.SetItemNo(1);
  item.SetCount(1);
  item.EnchantInfo().SetRarity(100);
  EXPECT_EQ(def.GetItemAbil(int32_t{7091}, item), 1250 + 625 + 1);
  def.SetAbil(5002, 0x40);
  EXPECT_EQ(def.GetItemAbil(int32_t{7091}, item), 1250 + 312 + 1);
  // A negative value's product is divided as an unsigned 64-bit number:
  // (2^64 - 100,000) / 400 = 46,116,860,184,273,629, whose low 32 bits
  // with -1000 + 1 added give 1,030,790,902.
  def.SetAbil(7091, -1000);
  def.SetAbil(3209, 0);
  EXPECT_EQ(def.GetItemAbil(int32_t{7091}, item), 1030790902);

  CItemDef::CONT_PLUS_LEVEL_RATE rates{{3, 1500}};
  CItemDef::SetPlusLevelRateTable(&rates);
  def.SetAbil(7091, 1000);
  item.EnchantInfo().SetRarity(0);
  EXPECT_EQ(def.GetItemAbil(int32_t{7091}, item), 1000);
  item.EnchantInfo().SetPlusLevel(3);
  EXPECT_EQ(def.GetItemAbil(int32_t{7091}, item), 1150);
  CItemDef::SetPlusLevelRateTable(nullptr);
  // Numbers without a rule read the plain ability.
  def.SetAbil(7000, 5);
  EXPECT_EQ(def.GetItemAbil(int32_t{7000}, item), 5);
}

}  // namespace
