#pragma once
// A skill's range for the actor's unit; 0 without definition, pilot or unit.
#include <cstdint>

class CSkillDef;
class IActionActor;

int32_t GetSkillRangeForActor(const CSkillDef* skill, IActionActor* actor);
