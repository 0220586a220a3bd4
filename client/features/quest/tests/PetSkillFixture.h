#pragma once
// A player whose pet-slot pet is a pet actor, and the definitions of its
// skills: pet class 57 (skill set 7) has level rows 3 and 6; the level-3
// skill row holds the idle skill (ability 818), the plain skill and a skill
// without definition. The skill tree starts with an old pet skill and a
// player skill.
#include <cstdint>
#include <vector>

#include "client/actor/QdActorPet.h"
#include "client/world/actions/tests/PlayerPilotRegistry.h"
#include "engine/system/NiPointer.h"
#include "rules/units/tests/FakeUnit.h"

namespace pettest {

constexpr int32_t kIdleSkill = 80000010;
constexpr int32_t kPlainSkill = 80000020;
constexpr int32_t kUndefinedSkill = 80000030;
constexpr int32_t kOldPetSkill = 80000099;
constexpr int32_t kPlayerSkill = 1001;

class PetSlotRegistry : public actiontest::PlayerRegistry {
 public:
  PetSlotRegistry();
  IActionPilot* FindPilot(const Kt::GUID& guid) const override;

  FakeUnit player{UT_PLAYER, L"Ab"};
  actiontest::PlayerPilot playerPilot;
  actiontest::PlayerPilot petPilot;
  NiPointer<QdActorPet> actor = new QdActorPet;
  Kt::GUID petGuid;
};

class PetSkillFixture {
 public:
  // The definitions, the pet item of class 57 at level 3 and the registry
  // made current; the tear-down makes the one before current again (the
  // program's pilot registry, made once, stays for the tests after).
  void SetUpPetSkills();
  void TearDownPetSkills();
  static std::vector<int32_t> TreeSkills();

  PetSlotRegistry registry;

 private:
  IPilotRegistry* m_pkSavedRegistry = nullptr;
};

}  // namespace pettest
