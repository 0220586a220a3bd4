#pragma once
// The server time the client stamps on its requests and item cool times:
// the synchronised game clock's milliseconds, 32 bits, wrapping.
#include <cstdint>

uint32_t ServerElapsedTime32();
