/*
 * Answers questions about pet classes from the definition manager and skill table 5, and lets a
 * pet unit learn a timed skill. It keeps no state: the singletons are asked again on each call.
 */
#include "client/features/dispatch/DispatchPetDefs.h"

#include <algorithm>
#include <iterator>

#include "base/memory/TSingleton.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/player/TimedPetSkills.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/units/QdControlUnit.h"

namespace {

const QdClassPetDefMgr& PetDefs() { return Kt::TSingleton<QdControlDefMgr>::Instance().GetClassPetDefMgr(); }

}  // namespace

bool DispatchPetDefs::CanGrowUp(int32_t classNo, int16_t level) { return PetDefs().CanEvolve(tagTypeValue{classNo, level}); }

int16_t DispatchPetDefs::GetMaxLevel(int32_t classNo) { return static_cast<int16_t>(PetDefs().GetMaxLevel(classNo)); }

// The skill rows of the set begin a new level at each row after the first.
bool DispatchPetDefs::GetNewSkillSet(int32_t classNo, int16_t level, int32_t& skillSet) {
  QdClassPetDef def;
  if (!PetDefs().GetDef(classNo, level, def)) return false;
  const auto& table = Kt::TSingleton<CTableDataManager>::Instance().Table<5>();
  const auto found = table.find(def.GetSkillSetNo());
  // The empty test also protects std::next below, which must not step past the end of an empty
  // list.
  if (found == table.end() || found->second.empty()) return false;
  const auto& rows = found->second;
  // The first row is the set's starting point and is skipped: with rows at levels 1, 10 and 20,
  // level 10 gives true and level 1 false. skillSet is written on true alone.
  const bool isNew = std::any_of(std::next(rows.begin()), rows.end(),
                                 [level](const tagTblDefTable005Elem& row) { return row.m0 == level; });
  if (isNew) skillSet = def.GetSkillSetNo();
  return isNew;
}

int32_t DispatchPetDefs::GetPetSkillByValue(CUnit& pet, uint32_t value) {
  auto* unit = dynamic_cast<QdControlUnit*>(&pet);
  return unit != nullptr ? LearnTimedPetSkill(*unit, value) : 0;
}
