/*
 * Builds the surroundings for pet skill tests: a pet class with its skill row, four skill
 * definitions, a pet item in the player's pet slot and a skill tree with two learned skills.
 * Setting up fills managers shared by the process and makes the fixture's own registry current,
 * through which a pilot is found by the pet's GUID. Tearing down has to follow each set-up, as it
 * empties those managers and brings the former registry back.
 */
#include "client/features/quest/tests/PetSkillFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <utility>

#include "base/memory/TSingleton.h"
#include "client/world/skill/QdSkillTree.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/defs/tests/PetRowsOf.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/items/QdItem_PetInfo.h"
#include "rules/skills/CSkillDefMgr.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"

namespace pettest {

PetSlotRegistry::PetSlotRegistry() {
  // The pilots point at members of this same object, so a copy of the registry would still refer
  // to the original.
  playerPilot.unit = &player;
  pilot = &playerPilot;
  petPilot.actor = actor;
}

IActionPilot* PetSlotRegistry::FindPilot(const Kt::GUID& guid) const {
  // Only the pet's GUID finds a pilot; the cast is needed because this const method hands out a
  // changeable one.
  return guid == petGuid ? const_cast<actiontest::PlayerPilot*>(&petPilot) : nullptr;
}

void PetSkillFixture::SetUpPetSkills() {
  m_pkSavedRegistry = IPilotRegistry::GetCurrent();
  CONT_DEFCLASS_PET classes;
  CONT_DEFCLASS_PET_LEVEL levels;
  tagTblDefClassPet row = PetClassRowOf(57, 0, 1, 1);
  // The 7 leads to the skill row stored under index 7 of table 5 below; the two must stay equal.
  row.m9[1] = 7;
  classes[tagTBL_KEY<int>(57)] = row;
  for (int16_t level : {3, 6}) levels[PetLevelKeyOf(1, level)] = PetLevelRowOf(level, level);
  Kt::TSingleton<QdControlDefMgr>::Instance().GetSubDefMgr().Build(classes, levels, CONT_DEFCLASS_PET_SKILL(),
                                                                   CONT_DEFCLASS_PET_ABIL());
  tagTblDefTable005Elem skillRow;
  skillRow.m0 = 3;
  // The 14 values not listed become 0, which are empty slots.
  const int32_t skills[18] = {kIdleSkill, 0, kPlainSkill, kUndefinedSkill};
  std::memcpy(skillRow.m2, skills, sizeof(skills));
  DefTables tables;
  tabletest::At<5>(tables)[7] = {skillRow};
  ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));
  CSkillDefMgr::CONT_ROW rows;
  CSkillDefMgr::CONT_ABIL_ROW abils;
  // kUndefinedSkill is left out on purpose: the class names it, but no definition exists.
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
    // GetDef needs the definitions built above, so the tree is filled last.
    g_kSkillTree.AddLearnedNode(skillNo, Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().GetDef(skillNo));
  }
}

void PetSkillFixture::TearDownPetSkills() {
  // The nodes go before the definitions they were made with.
  g_kSkillTree.ClearNodes();
  IPilotRegistry::SetCurrent(m_pkSavedRegistry);
  Kt::TSingleton<QdControlDefMgr>::Instance().GetSubDefMgr().Clear();
  Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().Clear();
  Kt::TSingleton<CTableDataManager>::Instance().Clear();
}

std::vector<int32_t> PetSkillFixture::TreeSkills() {
  std::vector<int32_t> skills;
  for (const auto& [key, node] : g_kSkillTree.GetNodes()) skills.push_back(key);
  return skills;
}

}  // namespace pettest
