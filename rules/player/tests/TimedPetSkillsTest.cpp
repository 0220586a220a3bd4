/*
 * Tests the skills a pet holds for a limited time. A packed value names a slot and an expiry;
 * learning it gives the pet the slot's skill and an effect that marks the slot as open, and
 * refreshing rebuilds the skills from the permanent slots, the open effects and the pet item.
 */
#include <gtest/gtest.h>

#include "base/util/TimeUnits.h"
#include "rules/defs/tests/PetRowsOf.h"
#include "rules/items/QdItem_PetInfo.h"
#include "rules/player/QdPet.h"
#include "rules/player/TimedPetSkills.h"
#include "rules/player/tests/PlayerTestSupport.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/units/tests/EffectDefRows.h"

namespace {

using playertest::PlayerTest;

// Skill rows 7 of pet class 57 (level 1 to 5): at level 3 slot 0 holds
// skill 500 (permanent) and slots 2 and 4 skills 502 and 504 (timed).
class TimedPetSkillsTest : public PlayerTest {
 protected:
  TimedPetSkillsTest() {
    CONT_DEFCLASS_PET classes;
    CONT_DEFCLASS_PET_LEVEL levels;
    tagTblDefClassPet row = PetClassRowOf(57, 0, 1, 1);
    // Leads to row 7 of the skill table, which is filled below for level 3 alone.
    row.m9[1] = 7;
    classes[tagTBL_KEY<int>(57)] = row;
    for (int16_t level = 1; level <= 5; ++level) levels[PetLevelKeyOf(1, level)] = PetLevelRowOf(level, level);
    Kt::TSingleton<QdControlDefMgr>::Instance().GetSubDefMgr().Build(classes, levels, CONT_DEFCLASS_PET_SKILL(),
                                                                     CONT_DEFCLASS_PET_ABIL());
    skillRow.m0 = 3;
    const int32_t skills[18] = {500, 0, 502, 0, 504};
    std::memcpy(skillRow.m2, skills, sizeof(skills));
    // One bit for each timed slot: 4 + 16 = 20 marks slots 2 and 4, and slot 0 stays permanent.
    skillRow.m74 = (1 << 2) | (1 << 4);
    DefTables tables;
    tabletest::At<5>(tables)[7] = {skillRow};
    // GoogleTest does not allow ASSERT in a constructor, so a failed fill is reported and the
    // setup carries on.
    EXPECT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));
    playertest::InstallSkillDefs({500, 502, 504});
    UnitEffectDefRows effects;
    for (int slot = 0; slot < petskill::kSlots; ++slot) effects.Add(petskill::kFirstSlotEffect + slot, 1, {});
    Kt::TSingleton<QdControlDefMgr>::Instance().GetEffectDefMgr().Build(effects.rows, effects.abilRows);
    pet.CUnit::SetAbil(2, 57, false, false);
    pet.CUnit::SetAbil(1, 3, false, false);
  }
  ~TimedPetSkillsTest() override {
    // These definitions sit in a shared singleton and would otherwise reach the next test.
    Kt::TSingleton<QdControlDefMgr>::Instance().GetSubDefMgr().Clear();
    Kt::TSingleton<QdControlDefMgr>::Instance().GetEffectDefMgr().Clear();
  }
  // A value of the slot number expiring in the minutes from now.
  uint32_t ValueOf(uint32_t slotNumber, int64_t minutesFromNow) {
    const int64_t minutes = static_cast<int64_t>(petskill::NowMinutes() - petskill::kMinuteBase) + minutesFromNow;
    // The slot number starts at bit 25 and the minutes since the base fill the 25 bits below. Slot
    // numbers count from 1, so 3 means slot 2.
    return slotNumber << 25 | static_cast<uint32_t>(minutes);
  }

  tagTblDefTable005Elem skillRow;
  QdPet pet;
};

TEST_F(TimedPetSkillsTest, AValueNamesItsSlotAndExpiry) {
  // 0x060005A0 is 3 << 25 plus 0x5A0. That gives slot 3 - 1 = 2 and 1440 minutes, one day after
  // the base.
  const SEffectCreateInfo info = petskill::MakeSlotEffect((0x060005A0 & 0x1FFFFFF) + petskill::kMinuteBase,
                                                          (0x060005A0 >> 25) - 1, 502);
  EXPECT_EQ(info.iEffectNo, 80020003);
  EXPECT_EQ(info.iType, 9);
  EXPECT_EQ(info.iValue, 502);
  EXPECT_EQ(info.dwFlags, 1u);
  EXPECT_EQ(info.kExpireTime.str(), L"2010-4-2 0:0:0");
}

TEST_F(TimedPetSkillsTest, LearningOpensTheSlotUntilItExpires) {
  EXPECT_EQ(LearnTimedPetSkill(pet, ValueOf(3, 60)), 502);
  EXPECT_TRUE(pet.GetMySkill().IsExist(502, false));
  EXPECT_NE(pet.FindEffect(80020003), nullptr);
  // An expired value does more than fail: it also takes away the skill learned before.
  EXPECT_EQ(LearnTimedPetSkill(pet, ValueOf(3, -1)), 0) << "expired";
  EXPECT_FALSE(pet.GetMySkill().IsExist(502, false)) << "erased";
  // Slot numbers run from 1 to 18, so these two lie just outside.
  for (const uint32_t slotNumber : {0u, 19u}) EXPECT_EQ(LearnTimedPetSkill(pet, ValueOf(slotNumber, 60)), 0);
  pet.CUnit::SetAbil(1, 4, false, false);
  EXPECT_EQ(LearnTimedPetSkill(pet, ValueOf(3, 60)), 0) << "no skill row of level 4";
}

TEST_F(TimedPetSkillsTest, RefreshingLearnsPermanentAndOpenSlots) {
  RefreshPetSkills(skillRow, pet, nullptr);
  EXPECT_TRUE(pet.GetMySkill().IsExist(500, false));
  EXPECT_FALSE(pet.GetMySkill().IsExist(502, false)) << "timed and without its effect";
  QdItem_PetInfo info;
  // Slot number 5 is slot 4, which holds skill 504.
  info.SetSkillSlot(0, ValueOf(5, -10));
  info.SetSkillSlot(1, ValueOf(19, 60));
  info.SetSkillSlot(2, ValueOf(0, 60));  // names no slot
  EXPECT_TRUE(RefreshPetSkills(skillRow, pet, &info));
  // The number just below the first slot's effect, where a slot number of 0 would lead if it were
  // not refused.
  EXPECT_EQ(pet.FindEffect(80020000), nullptr);
  EXPECT_TRUE(pet.GetMySkill().IsExist(504, false)) << "learned from the item although expired";
  EXPECT_EQ(pet.FindEffect(80020005), nullptr) << "but no effect";
  QdPet carrier;
  SEffectCreateInfo open = petskill::MakeSlotEffect(petskill::NowMinutes() + 30, 2, 502);
  carrier.AddEffect(open);
  RefreshPetSkills(skillRow, carrier, nullptr);
  EXPECT_TRUE(carrier.GetMySkill().IsExist(502, false)) << "its effect still lasts";
  EXPECT_FALSE(AddTimedSkillEffect(100, 200, 0, 0, carrier)) << "no skill";
}

}  // namespace
