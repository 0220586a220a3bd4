#pragma once
// One ability of an item as its tooltip line: the form chosen by the
// ability type, coloured against the local player.
#include <cstdint>
#include <string>

#include "client/features/tooltips/AbilityTexts.h"

class CItemDef;
class QdBase_Item;

// bracket wraps the line in "[ " and "] " and drops the suffix; withName
// puts the ability's name first (a type without a name writes nothing);
// a non-zero ampFlag adds the amplification suffix; lineEnd ends the line
// with a line break rather than a blank; colour allows every colour
// switch; noMarker leaves out the marker of signed bonus lines.
void MakeAbilString(const QdBase_Item& item, const CItemDef* def, uint16_t type, int32_t value, std::wstring& out,
                    const SlotTable* slotTable, const QdBase_Item* infoItem, bool bracket, bool withName,
                    int32_t ampFlag, bool lineEnd, bool colour, bool noMarker);
// The skill's name, a blank, the black switch with colour, and its level
// unless the skill hides it; false, nothing appended, when the name does
// not resolve.
bool AppendSkillWithLevel(int32_t skillNo, bool colour, std::wstring& out);
