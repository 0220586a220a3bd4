#pragma once
// The skill library's view of the loaded world: its camera mode and saved
// place, its focus filter, the set of actors drawn alone, and windows called
// by id and message boxes.
struct SkillServices;

void InstallSkillViewServices(SkillServices& services);
