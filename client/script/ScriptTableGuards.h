#pragma once
// The table functions scripts see, bounded: their work on many elements runs
// in native code no instruction hook sees, so it counts against the run's
// budget and time limit. sort pays for each comparison, insert and remove for
// each element they move, and concat for each element it joins; concat also
// refuses a result longer than a script's strings may be.
struct lua_State;

namespace ScriptTableGuards {

// Elements concat joins between two looks at the budget.
constexpr int CONCAT_STEP = 4096;

// Replaces the guarded functions of the table library.
void Install(lua_State* L);

}  // namespace ScriptTableGuards
