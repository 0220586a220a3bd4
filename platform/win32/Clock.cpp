/*
 * Derives the tick and counter functions from one steady clock, so changes to the system time do
 * not move them.
 */
#include "platform/win32/Clock.h"

#include <chrono>

namespace win32 {
namespace {

using Clock = std::chrono::steady_clock;

int64_t NanosecondsNow() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

}  // namespace

uint64_t GetTickCount64() { return static_cast<uint64_t>(NanosecondsNow() / 1000000); }

// Keeps the low 32 bits, which wrap after about 49.7 days; unsigned subtraction still gives short
// intervals correctly.
uint32_t GetTickCount() { return static_cast<uint32_t>(GetTickCount64()); }

uint32_t timeGetTime() { return static_cast<uint32_t>(GetTickCount64()); }

int64_t QueryPerformanceCounter() { return NanosecondsNow(); }

int64_t QueryPerformanceFrequency() { return 1000000000; }

}  // namespace win32
