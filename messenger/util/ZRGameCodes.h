#pragma once
// The service's game codes: the upper 16 bits name a service locale, the
// lower 16 bits a game of that locale.
#include <cstdint>

// The room category of a game's chat rooms; 0x100001FF for a game the
// table does not know.
uint32_t GameCodeToRoomCategory(uint32_t gameCode);
// A code of a known locale whose game part that locale does not know
// becomes the locale's code with a game part of 0; other codes stay.
// Returns the address.
uint32_t* NormalizeGameCode(uint32_t* gameCode);
