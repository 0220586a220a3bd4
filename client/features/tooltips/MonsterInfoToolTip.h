#pragma once
// The tooltip of a monster: its name, level, description and number, with
// its grade in the title.
#include <cstdint>
#include <string>

#include "base/util/POINT2.h"

// A number without a monster definition shows its definition string alone;
// false for number 0 or a number that names nothing.
bool MakeMonsterInfoText(int32_t monsterNo, std::wstring& body, std::wstring& title);
bool AppendMonsterName(int32_t monsterNo, std::wstring& out);
void CallMonsterInfoToolTip(int32_t monsterNo, POINT2 position);
