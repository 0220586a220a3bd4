/*
 * Checks the base class of controlled units: how it passes level, class and level limit on to the
 * derived kind, and how often it allows an update. ControlledKind stands in for such a kind,
 * recording what it is handed and storing it as plain abilities. Setting ability 1 or 2 becomes a
 * ChangeClassLevel call with both values in one key, and ability 8 becomes SetLevelLimit.
 */
#include "rules/units/QdControlUnit.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/util/ClockService.h"
#include "rules/skills/tests/MySkillFixture.h"

namespace {

// A controlled kind that records the class keys and limits it is given and
// stores them as the base abilities.
class ControlledKind : public QdControlUnit {
 public:
  EUnitType UnitType() const override { return UT_PET; }
  bool ChangeClassLevel(const tagTypeValue& key) override {
    keys.push_back(key);
    // The call names CUnit because the inherited SetAbil turns abilities 1 and 2 into
    // ChangeClassLevel, which would lead straight back here.
    CUnit::SetAbil(2, key.iType, false, false);
    CUnit::SetAbil(1, key.sValue, false, false);
    return true;
  }
  bool SetLevelLimit(int16_t level) override {
    limits.push_back(level);
    return CUnit::SetAbil(8, level, false, false);
  }

  std::vector<tagTypeValue> keys;
  std::vector<int16_t> limits;
};

TEST(QdControlUnit, LevelAndClassGoThroughTheClassKey) {
  ControlledKind unit;
  unit.SetAbil(2, 3, false, false);
  unit.SetAbil(1, 70, false, false);
  EXPECT_EQ(unit.keys.back(), (tagTypeValue{3, 70}));
  unit.SetAbil(1, 12, false, false);
  unit.SetAbil(2, 5, false, false);
  // The key pairs the new class 5 with the level 12 already stored, so changing one half keeps the
  // other.
  EXPECT_EQ(unit.keys.back(), (tagTypeValue{5, 12}));
  unit.SetAbil(1, 65537, false, false);  // the low 16 bits
  EXPECT_EQ(unit.keys.back(), (tagTypeValue{5, 1}));
}

TEST(QdControlUnit, FlagIsKeptOutOfTheAbilities) {
  ControlledKind unit;
  // Answers true although nothing is stored under 49, as the next line shows.
  EXPECT_TRUE(unit.SetAbil(49, 1, true, true));
  EXPECT_EQ(unit.GetAbil(49), 0);
  EXPECT_TRUE(unit.SetAbil(7001, 50, false, false));  // the base's
  EXPECT_EQ(unit.GetAbil(7001), 50);
}

TEST(QdControlUnit, LevelLimitStandsInForTheLevel) {
  ControlledKind unit;
  unit.SetAbil(1, 40, false, false);
  EXPECT_EQ(unit.GetEffectiveLevel(), 40);
  unit.SetAbil(8, 30, false, false);
  EXPECT_EQ(unit.limits.back(), 30);
  EXPECT_EQ(unit.GetEffectiveLevel(), 30);
  // A limit of 0 means no limit, so the real level 40 counts again.
  unit.SetAbil(8, 0, false, false);
  EXPECT_EQ(unit.GetEffectiveLevel(), 40);
}

TEST(QdControlUnit, UpdatesComeAtMostOncePer601Milliseconds) {
  Kt::ManualClock clock;
  clock.SetTick(10000);
  ControlledKind unit;
  EXPECT_TRUE(unit.CheckUpdateTime(0));
  clock.Advance(100);
  EXPECT_FALSE(unit.CheckUpdateTime(0));
  clock.SetTick(10600);
  // 600 ms after the accepted call is still too soon, and 601 is enough. The refused call at 10100
  // did not restart the wait.
  EXPECT_FALSE(unit.CheckUpdateTime(0));
  clock.SetTick(10601);
  EXPECT_TRUE(unit.CheckUpdateTime(0));
}

class QdControlUnitSkills : public MySkillFixture {};

TEST_F(QdControlUnitSkills, InitForgetsLearnedSkillsAndCreateRefuses) {
  ControlledKind unit;
  unit.GetMySkill().AddSkill(100101, 0);
  EXPECT_TRUE(unit.GetMySkill().IsExist(100101, false));
  // Init is run on a unit already in use, and the skill added above must be gone afterwards.
  unit.Init();
  EXPECT_FALSE(unit.GetMySkill().IsExist(100101, false));
  EXPECT_EQ(unit.Create(nullptr), Kt::E_FAIL);
  Kt::GUID owner = Kt::GUID::Create();
  unit.GetInven()->SetOwnerGuid(owner);
  EXPECT_EQ(unit.GetInvenOwnerGuid(), owner);
  // The inventory's own GUID, not that of the item in its pet slot.
  QdBase_Item pet;
  pet.SetItemNo(1);
  pet.SetCount(1);
  pet.Guid(Kt::GUID::Create());
  ASSERT_EQ(unit.GetInven()->SetItemDirect(pet, QdInventory::kPetSlot), Kt::S_OK);
  EXPECT_EQ(unit.GetInvenOwnerGuid(), owner);
}

}  // namespace
