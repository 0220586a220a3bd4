#pragma once
// The home towns standing on each map, from the game tables' map-town rows:
// a row's 16-bit town number comes first, its kind (0: apartments) at
// byte 8.
#include <cstdint>

struct tagTblDefTable173Elem;

namespace MapTownRows {

int16_t Town(const tagTblDefTable173Elem& kRow);
bool IsAptRow(const tagTblDefTable173Elem& kRow);
// The map whose rows hold the town; false when none does.
bool FindTownMap(int16_t sTown, int32_t& iMapNo);
// The home town the map is: its first town row's town; false for a map
// without rows.
bool FindMapTown(int32_t iMapNo, int16_t& sTown);

}  // namespace MapTownRows
