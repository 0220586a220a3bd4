#pragma once
// Skill tooltip texts: the body and title of a skill as the skill window,
// the skill tree and the quick slots show it, the charge skill's body, the
// damage lines of a skill and the one-line caption of the skill a book or
// card teaches.
#include <cstdint>
#include <string>

#include "client/world/skill/QdSkillTree.h"

class CSkillDef;

// Each clears body first and answers false (body empty) without the skill.
// The node's skill, or with skillNo above 0 that skill (raised by the node's
// over-levels with addLevel); plain leaves the costs and the title out.
bool MakeSkillToolTipText(const QdSkillTree::stTreeNode& node, std::wstring& body, std::wstring& title,
                          int32_t skillNo, bool plain, bool addLevel);
// The skill of the number as the skill tree shows it, with what learning it
// asks for.
bool MakeSkillTreeToolTipText(int32_t skillNo, std::wstring& body, std::wstring& title);
// The node's current level, or with next the level after it; the level after
// the last one is true with an empty body.
bool MakeSkillLevelToolTipText(const QdSkillTree::stTreeNode& node, std::wstring& body, bool next,
                               std::wstring& title);

// A skill of the companion in the local player's pet slot, with how long
// its slot stays open; false without the companion, its class at its
// level, the class's skill row or the skill.
bool MakePetSkillToolTipText(int32_t skillNo, std::wstring& body, std::wstring& title);

// Clears body and appends text 799972 to title; false without the skill.
// The local player's charges of the skill each get their damage lines.
bool MakeChargeSkillToolTipText(int32_t skillNo, std::wstring& body, std::wstring& title);
// One damage line: the rate ability over the skill's hits, then the flat
// addition over them (none for ability 0); nothing for a rate of 0 or below.
void AppendSkillDamageLine(const CSkillDef& def, uint16_t rateAbil, uint16_t addAbil, int32_t label,
                           std::wstring& out);
// The physical and magical damage rates, spread over the skill's hits.
void AppendSkillDamageText(int32_t skillNo, std::wstring& out);
// Nothing for a skill number below 1, level 0, an unknown skill or one
// without a name; the maximum level counts the skill numbers that follow.
void MakeSkillLinkText(std::wstring& out, int32_t skillNo, int32_t level, bool header);
// The skill's name, "Undefined Name" when it does not resolve.
std::wstring SkillNameText(const CSkillDef& def);
