#pragma once
// Where the n-th thread of the client runs and what a debugger calls it.
#include <cstdint>

// With p processors (from the computer information), p > 1:
// (10p - n - 1) mod p, so thread 0 takes the last processor and each further
// thread the one below, wrapping round; 0 otherwise.
uint32_t GetIdealProcessor(uint32_t uiThread);
// Names a thread by its OS id; -1 names the calling thread. The name keeps
// 15 bytes (a trailing number survives).
void SetThreadName(uint32_t uiThreadId, const char* pcName);
