/*
 * Takes elapsed time off a countdown, in milliseconds.
 */
#include "client/features/expedition/ExpeditionBossTime.h"

uint32_t ExpeditionBossTime(uint32_t uiRemainingMs, int64_t llStart, int64_t llNow) {
  if (llStart <= 0) return uiRemainingMs;
  const int64_t llElapsedMs = (llNow - llStart) / 10000;
  if (llElapsedMs <= 0) return uiRemainingMs;
  // Comparing first keeps a negative difference from wrapping into a huge uint32_t.
  return llElapsedMs >= uiRemainingMs ? 0 : static_cast<uint32_t>(uiRemainingMs - llElapsedMs);
}
