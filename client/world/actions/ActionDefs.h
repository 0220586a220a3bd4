#pragma once
// The skill and effect definitions the actions read, reached through one
// unit so that the definition hub's header stays out of the others.
#include <cstdint>
#include <string>

class CEffectDef;
class CSkillDef;
class CSkillDefMgr;

const CSkillDefMgr& ActionSkillDefMgr();
// Null when the number has no definition.
const CSkillDef* ActionSkillDef(int32_t skillNo);
const CEffectDef* ActionEffectDef(int32_t effectNo);
// The action name of a skill number as narrow text; empty without one.
std::string ActionNameOfSkill(int32_t skillNo);
// The skill number whose action name is the name; 0 when none.
int32_t SkillNoOfActionName(const std::string& name);
