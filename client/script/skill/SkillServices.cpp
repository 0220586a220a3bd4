#include "client/script/skill/SkillServices.h"

#include "client/world/actions/IActionWorld.h"

SkillServices& SkillServices::Get() {
  static SkillServices services;
  return services;
}

bool SkillServices::WorldLoaded() { return IActionWorld::GetCurrentActionWorld() != nullptr; }
