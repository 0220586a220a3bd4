#pragma once
// The skills the player's classes fight with, read from skills.xml: each by
// its number, the action it runs, the class that has it, its range (units),
// cool time (ms) and power, and the status effect its hit puts on the
// target with how long it lasts (ms), and whether its blow flies (a
// projectile's, RANGED="1"). They become skill definitions of the rules
// library, so the server's checks and damage read the same definitions and
// rules the client uses.
#include <cstdint>
#include <string>
#include <vector>

class CSkillDef;

namespace testserver {

struct FightSkill {
  int32_t no = 0;
  std::string action;
  int32_t classNo = 0;  // 0: a monster's skill, which no class has
  int32_t range = 0;
  int32_t coolTimeMs = 0;
  int32_t power = 0;  // physical damage added to the caster's attack
  int32_t effectNo = 0;  // 0: none
  int32_t effectMs = 0;
  bool ranged = false;
};

// False with "path:line: reason" when the file is broken, a value is out of
// range or a skill number is given twice.
bool LoadFightSkills(const std::string& path, std::vector<FightSkill>& skills, std::string& error);

// Replaces the program's skill definitions with these skills (physical,
// one target each) and the characters' manufacture skills, which fight
// nothing: a record lists a learned skill only when it has a definition.
// False when the definition manager refuses them.
bool InstallFightSkills(const std::vector<FightSkill>& skills, const std::vector<int32_t>& craftSkills = {});
// The program's definition of the skill; null when it has none.
const CSkillDef* FightSkillDef(int32_t skillNo);
// How long the effect of the installed skill lasts (ms); 0 without one.
int32_t FightSkillEffectMs(int32_t skillNo);

}  // namespace testserver
