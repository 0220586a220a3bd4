#pragma once
// The clock of session activity: monotonic, so a change of the wall clock
// neither ends nor spares an idle session.
#include <ace/Monotonic_Time_Policy.h>
#include <ace/Time_Value.h>

namespace Tesk {

inline ACE_Time_Value CoreNow() { return ACE_Monotonic_Time_Policy()(); }

}  // namespace Tesk
