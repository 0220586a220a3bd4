#pragma once
// The boss timer's milliseconds left: the remaining time less what passed
// since the start (game-clock ticks of 100 ns); 0 once it has all passed.
// A start of 0 or less counts nothing as passed.
#include <cstdint>

uint32_t ExpeditionBossTime(uint32_t uiRemainingMs, int64_t llStart, int64_t llNow);
