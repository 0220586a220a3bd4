#pragma once
// Monotonic clocks in the units of the Win32 timers the system was written
// against. All three run from one monotonic source, so they agree.
#include <cstdint>

namespace win32 {

// Milliseconds since an arbitrary start, wrapping at 2^32 (GetTickCount).
uint32_t GetTickCount();
// Milliseconds, wrapping at 2^32 (timeGetTime of the multimedia timer).
uint32_t timeGetTime();
// Milliseconds without wrap (GetTickCount64).
uint64_t GetTickCount64();
// Performance counter ticks and their rate in ticks per second.
int64_t QueryPerformanceCounter();
int64_t QueryPerformanceFrequency();

}  // namespace win32
