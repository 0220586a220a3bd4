#pragma once
// The name of an item: its item-table row's name text number looked up in
// the definition strings.
#include <cstdint>
#include <string>

// False, with out untouched, when the row or the text is missing.
bool GetItemNameFromTable(int32_t itemNo, std::wstring& out);
