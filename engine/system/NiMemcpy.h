#pragma once
// The engine's bounded byte copy for array, staging and program-code copies.
#include <cstddef>

// Copies count bytes when they fit the destination's size and answers 0.
// Otherwise the destination (its whole size) is cleared and an error code
// is answered: ERANGE when the bytes do not fit, EINVAL for a missing
// destination or source. Nothing is written through a missing destination.
// A caller acts on the error: the copy it asked for did not happen.
[[nodiscard]] int NiMemcpy(void* pvDestination, size_t stDestinationSize, const void* pvSource, size_t stCount);
// The same copy into a destination of exactly count bytes.
[[nodiscard]] int NiMemcpy(void* pvDestination, const void* pvSource, size_t stCount);
