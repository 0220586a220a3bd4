// The pet's skills made again for its class and level: the old pet nodes
// of the skill tree go, the row's defined skills come in, and those marked
// for idling are what the pet actor picks from.
#include "client/features/quest/PetSkillRebuild.h"

#include <gtest/gtest.h>

#include <vector>

#include "client/features/quest/tests/PetSkillFixture.h"
#include "rules/items/QdInventory.h"

namespace {

using namespace pettest;

class PetSkillRebuildTest : public ::testing::Test, protected PetSkillFixture {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(SetUpPetSkills()); }
  void TearDown() override { TearDownPetSkills(); }
};

TEST_F(PetSkillRebuildTest, ThePetSlotsPetTakesTheSkillsOfItsLevel) {
  registry.actor->GetSkillList() = {kOldPetSkill};
  ASSERT_TRUE(PetSkillRebuild::RefreshPetSkillsOfUnit(registry.player));
  EXPECT_EQ(TreeSkills(), (std::vector<int32_t>{kPlayerSkill, kIdleSkill, kPlainSkill}));
  EXPECT_EQ(registry.actor->GetSkillList(), std::vector<int32_t>{kIdleSkill});
}

TEST_F(PetSkillRebuildTest, AnUndefinedLevelChangesNothingAndAHigherOneKeepsTheRowBelow) {
  registry.actor->GetSkillList() = {kIdleSkill};
  PetSkillRebuild::RebuildPetSkills(57, 2);
  EXPECT_EQ(TreeSkills(), (std::vector<int32_t>{kPlayerSkill, kOldPetSkill})) << "no class definition at level 2";
  PetSkillRebuild::RebuildPetSkills(57, 6);
  EXPECT_EQ(TreeSkills(), (std::vector<int32_t>{kPlayerSkill, kIdleSkill, kPlainSkill})) << "row 3 below level 6";

  registry.player.GetInven()->ClearContainer(7);
  EXPECT_FALSE(PetSkillRebuild::RefreshPetSkillsOfUnit(registry.player)) << "no pet item";
}

}  // namespace
