#pragma once
// Judges a character card result: true for success; a known failure shows
// its text in a message box, any other fails silently.
#include <cstdint>

bool CheckCardResultCode(int32_t iCode);
