/*
 * Checks how hatch rows and bonus-status rows become weighted draws, and how a draw becomes a pet
 * item. The row helpers pack short lists into the tables' array fields, and the fixture puts pet
 * classes and pet items into the process-wide QdControlDefMgr. A test fills the hatch table,
 * builds its own QdPetHatchMgr against those shared definitions and pops pets under scripted
 * random numbers. The shared definitions must be in place before a build, and the fixture empties
 * them again when it ends.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <vector>

#include "base/memory/TSingleton.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/QdPetHatchMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/defs/tests/PetRowsOf.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdItem_PetInfo.h"
#include "rules/items/SEnchantInfo.h"
#include "rules/units/tests/RuleLogCapture.h"
#include "rules/units/tests/ScriptedRandom.h"

namespace {

// One offered pet: its class and level, its weight in the draw, and up to three bonus status
// numbers.
struct HatchPet {
  int32_t classNo = 0;
  uint16_t level = 0;
  int32_t weight = 0;
  std::vector<int32_t> bonus;
};

// Takes up to five pets, three bonuses for each and ten periods, the sizes of the local arrays.
// The bonuses of pet i start at i * 3, so the second bonus of the second pet lands at index 4.
// Unused places stay zero.
tagTblDefTable142 HatchRowOf(int32_t hatchNo, std::initializer_list<HatchPet> pets,
                             std::initializer_list<std::pair<uint16_t, int32_t>> periods) {
  int32_t classes[5] = {};
  uint16_t levels[5] = {};
  int32_t weights[5] = {};
  int32_t bonus[15] = {};
  uint16_t periodValues[10] = {};
  int32_t periodWeights[10] = {};
  int i = 0;
  for (const HatchPet& pet : pets) {
    classes[i] = pet.classNo;
    levels[i] = pet.level;
    weights[i] = pet.weight;
    for (size_t j = 0; j < pet.bonus.size(); ++j) bonus[i * 3 + j] = pet.bonus[j];
    ++i;
  }
  i = 0;
  for (const auto& [period, weight] : periods) {
    periodValues[i] = period;
    periodWeights[i++] = weight;
  }
  tagTblDefTable142 row;
  row.m0 = hatchNo;
  // The local arrays set the number of bytes copied, 20 for the classes but 10 for the 16-bit
  // levels, so their types and lengths must match the row's fields.
  std::memcpy(row.m4, classes, sizeof(classes));
  std::memcpy(row.m24, levels, sizeof(levels));
  std::memcpy(row.m34, weights, sizeof(weights));
  std::memcpy(row.m54, bonus, sizeof(bonus));
  std::memcpy(row.m114, periodValues, sizeof(periodValues));
  std::memcpy(row.m134, periodWeights, sizeof(periodWeights));
  return row;
}

// Types fill their places in the given order, but a level picks its own place: level 16 writes
// levelWeights[15]. Levels must therefore lie between 1 and 31.
tagTblDefTable143 BonusRowOf(int32_t number, uint8_t rate, std::initializer_list<std::pair<int32_t, int32_t>> types,
                             std::initializer_list<std::pair<int32_t, int32_t>> levels) {
  int32_t typeNos[5] = {};
  int32_t typeWeights[5] = {};
  int32_t levelWeights[31] = {};
  int i = 0;
  for (const auto& [type, weight] : types) {
    typeNos[i] = type;
    typeWeights[i++] = weight;
  }
  for (const auto& [level, weight] : levels) levelWeights[level - 1] = weight;
  tagTblDefTable143 row;
  row.m0 = number;
  row.m4 = rate;
  std::memcpy(row.m5, typeNos, sizeof(typeNos));
  std::memcpy(row.m25, typeWeights, sizeof(typeWeights));
  std::memcpy(row.m45, levelWeights, sizeof(levelWeights));
  return row;
}

// Pet classes 61 (levels 1 and 2, item 6001), 70 (level 1, item 7001) and
// 62 (no item); items 6001 and 7001 are pet items of classes 61 and 70 at
// level 1. Bonus status 1 always applies type 5 at level 16; status 2 never.
class QdPetHatchMgrTest : public ::testing::Test {
 protected:
  // The tables are chained by number: class 61 carries 6, the level rows under (6, 1) and (6, 2)
  // name ability row 1, and that row's type 207 gives item 6001.
  QdPetHatchMgrTest() {
    CONT_DEFCLASS_PET classes;
    classes[tagTBL_KEY<int>(61)] = PetClassRowOf(61, 0, 1, 6);
    classes[tagTBL_KEY<int>(62)] = PetClassRowOf(62, 0, 1, 8);
    classes[tagTBL_KEY<int>(70)] = PetClassRowOf(70, 0, 1, 7);
    CONT_DEFCLASS_PET_LEVEL levels;
    levels[PetLevelKeyOf(6, 1)] = PetLevelRowOf(1, 0, 0, {}, {1});
    levels[PetLevelKeyOf(6, 2)] = PetLevelRowOf(2, 100, 0, {}, {1});
    levels[PetLevelKeyOf(7, 1)] = PetLevelRowOf(1, 0, 0, {}, {2});
    levels[PetLevelKeyOf(8, 1)] = PetLevelRowOf(1, 0);
    CONT_DEFCLASS_PET_ABIL abils;
    abils[tagTBL_KEY<int>(1)] = AbilRowOf<tagTblDefClassPetAbil>(1, {{207, 6001}});
    abils[tagTBL_KEY<int>(2)] = AbilRowOf<tagTblDefClassPetAbil>(2, {{207, 7001}});
    EXPECT_TRUE(Hub().GetSubDefMgr().Build(classes, levels, CONT_DEFCLASS_PET_SKILL(), abils));
    AddPetItem(6001, 61);
    AddPetItem(7001, 70);
    Hub().GetItemDefMgr().Build(items_, itemAbils_);
    bonus_[1] = BonusRowOf(1, 250, {{5, 1}}, {{16, 1}});
    bonus_[2] = BonusRowOf(2, 0, {{6, 1}}, {{1, 1}});
  }
  // The singleton outlives the fixture, so these definitions would otherwise still be there for
  // the next test in the process.
  ~QdPetHatchMgrTest() override {
    Hub().GetSubDefMgr().Clear();
    Hub().GetItemDefMgr().Clear();
  }

  static QdControlDefMgr& Hub() { return Kt::TSingleton<QdControlDefMgr>::Instance(); }

  // The item number also serves as the number of the item's single ability row, where type 2 holds
  // the pet class.
  void AddPetItem(int32_t itemNo, int32_t classNo) {
    tagTblDefItem row;
    row.m0[0] = itemNo;
    row.abilRows[0] = itemNo;
    items_[tagTBL_KEY<int>(itemNo)] = row;
    itemAbils_[tagTBL_KEY<int>(itemNo)] =
        AbilRowOf<tagTblDefItemAbil>(itemNo, {{5014, 1}, {5019, 53}, {2, classNo}, {1, 1}});
  }
  // Reads the tables as they stand at the call, so a test can change hatches_ and call it again
  // for a rebuild.
  bool Build(QdPetHatchMgr& mgr) { return mgr.Build(Hub().GetSubDefMgr(), hatches_, bonus_); }

  CItemDefMgr::CONT_ROW items_;
  CItemDefMgr::CONT_ABIL_ROW itemAbils_;
  CONT_DEF_PET_HATCH hatches_;
  CONT_DEF_PET_BONUSSTATUS bonus_;
};

// An item without pet information gives a default key, so the null pointer is not followed.
SClassKey PetKeyOf(const QdBase_Item& item) {
  QdItem_PetInfo* pet = nullptr;
  return item.GetExtInfo(pet) ? pet->GetClassKey() : SClassKey{};
}

TEST_F(QdPetHatchMgrTest, PetsAreDrawnByWeightWithTheirBonusesAndPeriod) {
  // Weights 30, 0, 70.
  hatches_[1] = HatchRowOf(1, {{61, 2, 30, {1}}, {61, 1, 0, {}}, {70, 1, 70, {2}}}, {{7, 10}, {9, 0}});
  QdPetHatchMgr mgr;
  ASSERT_TRUE(Build(mgr));
  // The pet of weight 0 is left out of the choices. Draws 0 to 29 then mean the first pet and 30
  // to 99 the third.
  ASSERT_EQ(mgr.GetActions().at(1).GetChoices().Entries().size(), 2u);
  EXPECT_EQ(mgr.GetActions().at(1).GetChoices().Total(), 100);

  {
    // Draw 29: the first pet, made anew at level 2; its bonus always
    // applies, and level 16 is stored by its low 4 bits as 0; the period drawn is 7.
    ScriptedRandom draws{29, 0, 3};
    QdBase_Item item;
    ASSERT_TRUE(mgr.PopPet(1, item));
    EXPECT_EQ(item.ItemNo(), 6001);
    EXPECT_EQ(PetKeyOf(item).iClass, 61);
    EXPECT_EQ(PetKeyOf(item).nLv, 2);
    EXPECT_EQ(item.EnchantInfo().GetExtraOptionType(1), 5u);
    EXPECT_EQ(item.EnchantInfo().GetExtraOptionLevel(1), 0u);
    EXPECT_GT(item.GetUseTimeLeft(), 0);
  }
  {
    // Draw 30: the third pet; its bonus never applies.
    ScriptedRandom draws{30, 0, 0};
    QdBase_Item item;
    ASSERT_TRUE(mgr.PopPet(1, item));
    EXPECT_EQ(item.ItemNo(), 7001);
    // Status 2 has rate 0, so slot 1 keeps type 0.
    EXPECT_EQ(item.EnchantInfo().GetExtraOptionType(1), 0u);
  }
  QdBase_Item item;
  // No row has hatch number 2.
  EXPECT_FALSE(mgr.PopPet(2, item));
}

TEST_F(QdPetHatchMgrTest, FaultyRowsEmptyActionsAndRebuildsKeepTheLast) {
  hatches_[1] = HatchRowOf(1, {{61, 2, 10, {1}}}, {});
  hatches_[2] = HatchRowOf(2, {{61, 2, 10, {2}}, {62, 1, 10, {}}}, {});
  hatches_[3] = HatchRowOf(3, {{61, 1, 10, {99}}}, {});
  // No weight is above zero here, which leaves the action without choices but is not a fault of
  // the row.
  hatches_[4] = HatchRowOf(4, {{61, 1, 0, {}}, {61, 2, -5, {}}}, {});
  hatches_[5] = HatchRowOf(5, {{63, 1, 10, {}}}, {});
  QdPetHatchMgr mgr;
  RuleLogCapture log;
  EXPECT_FALSE(Build(mgr));
  EXPECT_TRUE(log.Saw(L"Not Found BonusStatusID<99> In PetHatchID<3>"));
  EXPECT_TRUE(log.Saw(L"PetHatch<3> Init Failed"));
  EXPECT_TRUE(log.Saw(L"Not Found PetClass<63> Level<1>"));
  // Hatches 3 and 5 drop out for their unknown status and class, while hatch 4 stays although it
  // offers nothing.
  EXPECT_EQ(mgr.GetActions().size(), 3u);
  // The lower hatch number's statuses stay for a pet two rows offer.
  ASSERT_EQ(mgr.GetBonus().at(tagTypeValue{61, 2}).size(), 1u);
  // The row of status 1 says 250, so the build limits the rate to 100. Status 2 would show 0 here.
  EXPECT_EQ(mgr.GetBonus().at(tagTypeValue{61, 2})[0].iRate, 100);

  QdBase_Item item;
  EXPECT_FALSE(mgr.PopPet(4, item));
  EXPECT_TRUE(log.Saw(L"Critical Error!!!"));
  {
    ScriptedRandom draws{15};
    // The weights are 10 and 10, so draw 15 falls in the second pet's range, 10 to 19.
    EXPECT_FALSE(mgr.PopPet(2, item));  // class 62 gives no item
    EXPECT_TRUE(log.Saw(L"Craete Failed PetItem<0> PetClass<62> Level<1>"));
  }

  // A rebuild empties nothing: hatch 1 stays, and hatch 2 keeps the first
  // build's action and statuses although its row changed.
  hatches_.erase(1);
  hatches_.erase(3);
  hatches_.erase(5);
  hatches_[2] = HatchRowOf(2, {{61, 1, 10, {}}}, {});
  // Hatch 4 is still in the table, which shows that an action without choices does not fail a
  // build.
  ASSERT_TRUE(Build(mgr));
  EXPECT_EQ(mgr.GetActions().size(), 3u);
  EXPECT_EQ(mgr.GetActions().at(1).GetChoices().Entries().size(), 1u);
  EXPECT_EQ(mgr.GetActions().at(2).GetChoices().Entries().size(), 2u);
  EXPECT_EQ(mgr.GetBonus().at(tagTypeValue{61, 2})[0].iRate, 100);
}

TEST_F(QdPetHatchMgrTest, RerollingClearsTheBonusSlotsOfACopy) {
  // The status is listed twice on purpose, so that one pet receives two bonuses.
  hatches_[1] = HatchRowOf(1, {{61, 2, 10, {1, 1}}}, {});
  QdPetHatchMgr mgr;
  ASSERT_TRUE(Build(mgr));
  QdBase_Item item;
  {
    ScriptedRandom draws{0};
    ASSERT_TRUE(mgr.PopPet(1, item));
  }
  SEnchantInfo full = item.EnchantInfo();
  // Type 9 comes from no status, so any 9 seen later is left over from this filling.
  for (int slot = 1; slot <= 4; ++slot) full.SetExtraOption(slot, 9, 1);
  item.SetEnchantInfo(full);

  // Hatching into a pet whose slots are all taken adds nothing.
  tagPetBonusStatus status = mgr.GetBonus().at(tagTypeValue{61, 2})[0];
  // The rate is 100, so the refusal comes from the lack of a free slot and not from chance.
  EXPECT_FALSE(status.Apply(item));
  EXPECT_EQ(item.EnchantInfo().GetExtraOptionType(4), 9u);

  SEnchantInfo rolled;
  // The two statuses recorded for class 61 at level 2 are applied again from slot 1 on, and slot 3
  // is empty in the result because there is no third status.
  ASSERT_TRUE(mgr.RedicePetOption(item, rolled));
  EXPECT_EQ(rolled.GetExtraOptionType(1), 5u);
  EXPECT_EQ(rolled.GetExtraOptionType(2), 5u);
  EXPECT_EQ(rolled.GetExtraOptionType(3), 0u);
  EXPECT_EQ(item.EnchantInfo().GetExtraOptionType(3), 9u);  // the item itself unchanged

  // This item has only a number, and the manager holds statuses for class 61 at level 2 alone.
  QdBase_Item plain;
  plain.SetItemNo(7001);
  EXPECT_FALSE(mgr.RedicePetOption(plain, rolled));
}

}  // namespace
