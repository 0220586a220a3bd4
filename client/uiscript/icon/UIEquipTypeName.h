#pragma once
// The names of the equipment slot types, by the equip-limit bit of the slot.
#include <cstdint>
#include <string>

// Appends the name of the slot type the single bit stands for, in its
// alternative wording where the slot has one; any other value appends
// nothing.
void AppendEquipTypeName(int32_t bit, bool alternative, std::wstring& text);
