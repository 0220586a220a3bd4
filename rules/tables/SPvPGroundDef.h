#pragma once
// The grounds of the PvP rooms as the room windows read them: the grounds
// offered per PvP type and player count, and each ground's definition.
#include <cstdint>
#include <map>
#include <string>

// The PvP types a ground allows (one bit each), the definition string of
// its name and its preview picture.
struct SPvPGroundDef {
  uint16_t typeMask = 0;
  int32_t nameNo = 0;
  std::wstring previewPath;
};

// Type mask -> player count -> ground number -> text number of its name.
using CONT_PVP_GROUND_LIST = std::map<uint32_t, std::map<uint32_t, std::map<uint32_t, int32_t>>>;
using CONT_PVP_GROUND_DEF = std::map<uint32_t, SPvPGroundDef>;
