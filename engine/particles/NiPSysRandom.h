#pragma once
// The one source of random draws of the particle library: the Windows
// runtime's rand (0 to 32767, state per thread, so systems updated on
// several threads need no lock). Tests put a source of their own in place
// for the calling thread.
#include "engine/system/NiPoint3.h"

namespace NiPSysRandom {

constexpr int MAX = 32767;

using Source = int (*)();

// The next draw, 0 to 32767.
int Rand();
// The next draw divided by 32767: 0 to 1, both ends reachable.
float Unit();
// Three draws, each 2r / 32767 - 1 (-1 to 1): x, then y, then z.
NiPoint3 SignedCube();
// The source of the calling thread; null puts the runtime's rand back.
void SetSource(Source pfnSource);

}  // namespace NiPSysRandom
