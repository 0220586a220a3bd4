/*
 * Rebuilds the pet's skills in two places at once: the pet nodes of the global skill tree and the
 * pet actor's own list of idle skills. RefreshPetSkillsOfUnit takes class and level from a unit's
 * pet-slot item and passes them to RebuildPetSkills. That one always works on the current player's
 * pet actor, so the unit given has to be the local player for both to belong together.
 */
#include "client/features/quest/PetSkillRebuild.h"

#include <vector>

#include "base/memory/TSingleton.h"
#include "client/actor/QdActorPet.h"
#include "client/world/actions/IActionPilot.h"
#include "client/world/actions/IPilotRegistry.h"
#include "client/world/skill/QdSkillTree.h"
#include "rules/defs/QdClassPetDef.h"
#include "rules/defs/QdClassPetDefMgr.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/items/QdItem_PetInfo.h"
#include "rules/player/TimedPetSkills.h"
#include "rules/skills/CSkillDef.h"
#include "rules/units/CUnit.h"

namespace PetSkillRebuild {
namespace {

// A skill the pet may use while it idles.
constexpr uint16_t kIdleActionAbil = 818;

QdActorPet* MyPetActor() {
  const IPilotRegistry* pkRegistry = IPilotRegistry::GetCurrent();
  CUnit* pkPlayer = IPilotRegistry::CurrentPlayerUnit();
  Kt::GUID kPet;
  if (pkRegistry == nullptr || pkPlayer == nullptr || pkPlayer->GetInven()->GetPetSlotGuid(kPet) != 0) return nullptr;
  const IActionPilot* pkPilot = pkRegistry->FindPilot(kPet);
  // An actor that is missing or not a QdActorPet gives null.
  return pkPilot != nullptr ? dynamic_cast<QdActorPet*>(pkPilot->GetActor()) : nullptr;
}

}  // namespace

void RebuildPetSkills(int32_t classNo, int16_t level) {
  const QdControlDefMgr& kDefs = Kt::TSingleton<QdControlDefMgr>::Instance();
  QdClassPetDef kDef;
  // The actor is looked for only when the class has a definition; if either is missing, the old
  // skills stay untouched.
  QdActorPet* pkActor = kDefs.GetClassPetDefMgr().GetDef(classNo, level, kDef) ? MyPetActor() : nullptr;
  if (pkActor == nullptr) return;
  // This is a reference to the actor's own list, so clearing and filling it takes effect at once.
  std::vector<int32_t>& kIdleSkills = pkActor->GetSkillList();
  kIdleSkills.clear();
  // The removal has to precede the loop, which adds the new nodes to the same tree.
  g_kSkillTree.RemoveSkillsInRange();
  const tagTblDefTable005Elem* pkRow = petskill::FindRow(kDef.GetSkillSetNo(), level);
  if (pkRow == nullptr) return;
  for (int i = 0; i < petskill::kSlots; ++i) {
    const int32_t iSkill = petskill::SlotSkill(*pkRow, i);
    const CSkillDef* pkSkill = kDefs.GetSkillDefMgr().GetDef(iSkill);
    if (pkSkill == nullptr) continue;
    if (iSkill > 0) g_kSkillTree.AddLearnedNode(iSkill, pkSkill);
    // A skill enters the idle list only with a nonzero idle ability; the tree takes it regardless
    // of that.
    if (pkSkill->GetAbil(kIdleActionAbil) != 0) kIdleSkills.push_back(iSkill);
  }
}

bool RefreshPetSkillsOfUnit(CUnit& kUnit) {
  QdBase_Item kItem;
  QdItem_PetInfo* pkInfo = nullptr;
  if (kUnit.GetInven()->GetPetSlotItem(kItem) != 0 || kItem.IsEmpty() || !kItem.GetExtInfo(pkInfo) || pkInfo == nullptr) {
    return false;
  }
  RebuildPetSkills(pkInfo->GetClassKey().iClass, pkInfo->GetClassKey().nLv);
  // True means that pet information was found, not that skills were rebuilt: RebuildPetSkills may
  // still have returned early.
  return true;
}

}  // namespace PetSkillRebuild
