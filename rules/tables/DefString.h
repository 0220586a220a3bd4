#pragma once
// Definition texts by number, from the table manager's definition strings,
// through the text-number display. Each gives false, and leaves out as it
// was, when the number (or the definition that names it) is absent.
#include <cstdint>
#include <string>

bool GetDefString(int number, const std::wstring*& out);
bool GetDefString(int number, const wchar_t*& out);
// The name of an ability type.
bool GetAbilName(uint16_t abilType, const wchar_t*& out);
// The names of item and effect definitions, by the name numbers their
// definition managers give (TableDataSeams).
bool GetItemName(int itemNo, const wchar_t*& out);
bool GetEffectName(int effectNo, const wchar_t*& out);
