/*
 * Compares the summoned pet's mana and learned skills with what a skill needs, reading both afresh
 * on each call.
 */
#include "client/features/quest/PetSkillUsable.h"

#include "client/uiscript/QdUIScriptServices.h"
#include "rules/units/CAbilObject.h"
#include "rules/units/QdControlUnit.h"

namespace PetSkillUsable {
namespace {

constexpr uint16_t kManaAbil = 105;
constexpr uint16_t kManaCostAbil = 7261;

}  // namespace

bool IsPetSkillUsable(int32_t skillNo) {
  if (skillNo < 0) return false;
  const CAbilObject* skill = UIScriptServices().SkillDef(skillNo);
  const auto* pet = dynamic_cast<const QdControlUnit*>(UIScriptServices().PetUnit());
  if (skill == nullptr || pet == nullptr) return false;
  // Mana equal to the cost is enough: 30 against a cost of 30 passes, 29 does not.
  return pet->GetAbil(kManaAbil) >= skill->GetAbil(kManaCostAbil) && pet->GetMySkill().IsExist(skillNo, false);
}

}  // namespace PetSkillUsable
