#pragma once
// The clock of session activity: monotonic, so a change of the wall clock
// neither ends nor spares an idle session. A test sets a clock of its own to
// reach the rate and idle limits without waiting for them.
#include <ace/Time_Value.h>

namespace Tesk {

using CoreClock = ACE_Time_Value (*)();

ACE_Time_Value CoreNow();
// The clock CoreNow reads from now on; null restores the monotonic clock.
void SetCoreClock(CoreClock clock);

}  // namespace Tesk
