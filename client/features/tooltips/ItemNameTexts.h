#pragma once
// The display name of an item and the captions around item names: the
// grade colour tag and the class limits.
#include <cstdint>
#include <string>

#include "client/uiscript/GradeColorTexts.h"

class CItemDef;
class QdBase_Item;
class CSkillDef;
class CUnit;
class SEnchantInfo;

// False, out untouched, without a definition; true and out untouched when
// the name does not resolve. Seal marks and the plus level come before the
// name; with the debug display the item number follows it directly.
bool MakeItemName(int32_t itemNo, const SEnchantInfo& enchant, std::wstring& out);
// Appends text 40002 and, unless the item is under seal mark B, its mark
// icon and grade colour tag to the title; the colour tag also to colourOut.
void AppendNameColor(const QdBase_Item& item, std::wstring& title, std::wstring& colourOut);
// Appends the class names of the two 64-bit masks, marked when the local
// player (null for none) is not among them.
void AppendClassLimitPair(const CUnit* player, uint64_t mask1, uint64_t mask2, std::wstring& out);
// The classes the definition allows (ability 2024, narrowed by ability
// 1101 when set), the local player's class marked when it is not among them.
void MakeClassLimitText(const CItemDef* def, std::wstring& out);
// The class-limit line: definition string 9500, ":   ", the class list and
// a line break; nothing for a class mask without a class bit.
void AppendClassLimitText(const CItemDef* def, std::wstring& out);
// Replaces out with the name of the skill's lowest allowed class (bits 1
// to 59); false, out empty, without one.
bool AppendFirstClassName(const CSkillDef& skill, std::wstring& out);
// The level limit of a companion item: its stage name and step.
void AppendPetLevelLimitText(const CItemDef& def, std::wstring& out);
