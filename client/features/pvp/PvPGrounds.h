#pragma once
// The PvP grounds the room windows offer: names, preview pictures, the PvP
// type a ground plays, random grounds and the lists of player counts and
// grounds for a type. Each ends quietly (empty, 0 or false) when a table,
// entry, window or name is missing.
#include <cstdint>
#include <string>

namespace XUI {
class CXUI_List;
}

std::wstring GetPvPGroundName(int32_t ground);
std::wstring GetPreviewImgPath(int32_t ground);
// Without pick the type stays as given for a defined ground; with pick one
// of the ground's types at random. 0 for a ground without definition.
void ResolvePvPType(int32_t ground, uint16_t& type, bool pick);
// A random ground of the first ground-list entry sharing a bit with the
// mask, under the player count (or a random count); 0 when the flag is set.
int32_t GetRandomPvPGround(bool none, uint32_t typeMask, bool useCount, int32_t count);
// The list filled with the entry's player counts or with its grounds for
// the count, and sized to them with its parent.
bool LoadPvPMaxPlayer(XUI::CXUI_List* list, uint32_t typeMask);
bool LoadPvPGroundList(XUI::CXUI_List* list, uint32_t typeMask, int32_t count);
