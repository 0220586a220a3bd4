#pragma once
// The name of a map: its map definition's name text.
#include <cstdint>
#include <string>

// False when the map has no definition or its name no text. The name shown
// for a map number is BuildValueText's.
bool GetMapName(int32_t mapNo, std::wstring& name);
