#pragma once
// Skill tooltip texts: the charge skill's body, the damage lines of a skill
// and the one-line caption of the skill a book or card teaches.
#include <cstdint>
#include <string>

class CSkillDef;

// Clears body and appends text 799972 to title; false without the skill.
// The local player's charges of the skill each get their damage lines.
bool MakeChargeSkillToolTipText(int32_t skillNo, std::wstring& body, std::wstring& title);
// The physical and magical damage rates, spread over the skill's hits.
void AppendSkillDamageText(int32_t skillNo, std::wstring& out);
// Nothing for a skill number below 1, level 0, an unknown skill or one
// without a name; the maximum level counts the skill numbers that follow.
void MakeSkillLinkText(std::wstring& out, int32_t skillNo, int32_t level, bool header);
// The skill's name, "Undefined Name" when it does not resolve.
std::wstring SkillNameText(const CSkillDef& def);
