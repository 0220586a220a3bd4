/*
 * Reads time through a replaceable clock pointer, falling back to ACE's monotonic clock while none
 * is set.
 */
#include "net/core/CoreNow.h"

#include <ace/Monotonic_Time_Policy.h>

#include <atomic>

namespace Tesk {
namespace {

std::atomic<CoreClock> g_clock{nullptr};

}  // namespace

ACE_Time_Value CoreNow() {
  // Loaded once, so a concurrent reset cannot null it between test and call.
  const CoreClock clock = g_clock.load();
  return clock != nullptr ? clock() : ACE_Monotonic_Time_Policy()();
}

void SetCoreClock(CoreClock clock) { g_clock.store(clock); }

}  // namespace Tesk
