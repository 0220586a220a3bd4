#pragma once
// The names of the equipment slot types: each single bit of an item's equip
// limit (ability 5002) names a slot by a text number; a few slots have a
// second name the caller may ask for.
#include <cstdint>
#include <string>

// Appends the bit's name; a value of no bit or of two bits and more names
// no slot and appends nothing.
void AppendEquipTypeName(uint32_t bit, bool alternative, std::wstring& text);
