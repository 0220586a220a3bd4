#pragma once
// What a physical key of SDL is in the Windows terms the program reads: its
// virtual key (for keys whose meaning does not follow the layout), its
// set-1 scan code and whether it is an extended key. Its DirectInput key
// code is the scan code with 0x80 for an extended key.
#include <cstdint>

struct SdlKey {
  uint8_t ucVirtualKey = 0;
  uint8_t ucScanCode = 0;
  bool bExtended = false;
  uint32_t Dik() const { return static_cast<uint32_t>(ucScanCode) | (bExtended ? 0x80u : 0u); }
};

// The key of an SDL scan code; all zero for keys the program does not know.
SdlKey SdlKeyOfScancode(int iScancode);
// The virtual key of a key: letters and digits follow the layout (the key
// symbol), every other key its place.
uint8_t SdlVirtualKey(int iScancode, int32_t iSymbol);
