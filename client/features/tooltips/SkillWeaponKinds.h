#pragma once
// The weapon kinds a skill is limited to, as its tooltips name them: text
// 40132, then for each set bit j of bits 0 to 11 of the skill's weapon mask
// text 2001 + j, ", " between; nothing for a mask of 0.
#include <string>

class CSkillDef;

void AppendWeaponKinds(const CSkillDef& def, std::wstring& out);
