#pragma once
// The name of a map: its map definition's name text.
#include <cstdint>
#include <string>

// False when the map has no definition or its name no text.
bool GetMapName(int32_t mapNo, std::wstring& name);
// The name shown for a map: texts 113 to 115 for maps 1 to 3, else its
// definition's name; empty when there is none.
std::wstring GetMapNameText(int32_t mapNo);
