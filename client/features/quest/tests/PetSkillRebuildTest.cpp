// The pet's skills made again for its class and level: the old pet nodes
// of the skill tree go, the row's defined skills come in, and those marked
// for idling are what the pet actor picks from.
#include "client/features/quest/PetSkillRebuild.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/actor/QdActorPet.h"
#include "client/world/actions/tests/PlayerPilotRegistry.h"
#include "client/world/skill/QdSkillTree.h"
#include "engine/system/NiPointer.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/defs/tests/PetRowsOf.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/items/QdItem_PetInfo.h"
#include "rules/skills/CSkillDefMgr.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/units/tests/FakeUnit.h"

namespace {

constexpr int32_t kIdleSkill = 80000010;
constexpr int32_t kPlainSkill = 80000020;
constexpr int32_t kUndefinedSkill = 80000030;
constexpr int32_t kOldPetSkill = 80000099;
constexpr int32_t kPlayerSkill = 1001;

// The player's pet-slot pet is the pet actor's.
class PetSlotRegistry : public actiontest::PlayerRegistry {
 public:
  PetSlotRegistry() {
    playerPilot.unit = &player;
    pilot = &playerPilot;
    petPilot.actor = actor;
  }
  IActionPilot* FindPilot(const Kt::GUID& guid) const override {
    return guid == petGuid ? const_cast<actiontest::PlayerPilot*>(&petPilot) : nullptr;
  }
  FakeUnit player{UT_PLAYER, L"Ab"};
  actiontest::PlayerPilot playerPilot;
  actiontest::PlayerPilot petPilot;
  NiPointer<QdActorPet> actor = new QdActorPet;
  Kt::GUID petGuid;
};

// Pet class 57 (skill set 7) has level rows 3 and 6; the level-3 skill row
// holds the idle skill (ability 818), the plain skill and a skill without
// definition.
class PetSkillRebuildTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CONT_DEFCLASS_PET classes;
    CONT_DEFCLASS_PET_LEVEL levels;
    tagTblDefClassPet row = PetClassRowOf(57, 0, 1, 1);
    row.m9[1] = 7;
    classes[tagTBL_KEY<int>(57)] = row;
    for (int16_t level : {3, 6}) levels[PetLevelKeyOf(1, level)] = PetLevelRowOf(level, level);
    Kt::TSingleton<QdControlDefMgr>::Instance().GetSubDefMgr().Build(classes, levels, CONT_DEFCLASS_PET_SKILL(),
                                                                     CONT_DEFCLASS_PET_ABIL());
    tagTblDefTable005Elem skillRow;
    skillRow.m0 = 3;
    const int32_t skills[18] = {kIdleSkill, 0, kPlainSkill, kUndefinedSkill};
    std::memcpy(skillRow.m2, skills, sizeof(skills));
    DefTables tables;
    tabletest::At<5>(tables)[7] = {skillRow};
    ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));
    CSkillDefMgr::CONT_ROW rows;
    CSkillDefMgr::CONT_ABIL_ROW abils;
    for (int32_t skillNo : {kIdleSkill, kPlainSkill, kOldPetSkill, kPlayerSkill}) {
      tagTblDefSkill skill;
      skill.m0 = skillNo;
      skill.m4 = 1;
      skill.m77 = 1;
      skill.m96[2] = skillNo;
      skill.abilRows[0] = skillNo;
      rows[tagTBL_KEY<int>(skillNo)] = skill;
      abils[tagTBL_KEY<int>(skillNo)] =
          AbilRowOf<tagTblDefSkillAbil>(skillNo, {std::pair{818, skillNo == kIdleSkill ? 1 : 0}});
    }
    Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().Build(rows, abils);
    registry.petGuid.Generate();
    QdBase_Item item;
    item.SetItemNo(4001);
    item.SetCount(1);
    item.Guid(registry.petGuid);
    item.State(QdBase_Item::kStatePet);
    QdItem_PetInfo* info = nullptr;
    item.GetExtInfo(info);
    info->SetClassKey(SClassKey{57, 3});
    ASSERT_EQ(registry.player.GetInven()->SetItemDirect(item, QdInventory::kPetSlot), 0);
    IPilotRegistry::SetCurrent(&registry);
    g_kSkillTree.ClearNodes();
    for (int32_t skillNo : {kOldPetSkill, kPlayerSkill}) {
      g_kSkillTree.AddLearnedNode(skillNo, Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().GetDef(skillNo));
    }
  }
  void TearDown() override {
    g_kSkillTree.ClearNodes();
    IPilotRegistry::SetCurrent(nullptr);
    Kt::TSingleton<QdControlDefMgr>::Instance().GetSubDefMgr().Clear();
    Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().Clear();
    Kt::TSingleton<CTableDataManager>::Instance().Clear();
  }
  static std::vector<int32_t> TreeSkills() {
    std::vector<int32_t> skills;
    for (const auto& [key, node] : g_kSkillTree.GetNodes()) skills.push_back(key);
    return skills;
  }

  PetSlotRegistry registry;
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
