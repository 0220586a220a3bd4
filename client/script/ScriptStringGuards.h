#pragma once
// The string functions scripts see, bounded: find, match, gmatch and gsub
// run on our own matcher, whose work counts against the run's budget and
// time limit (Lua 5.1's backtracks without bound and recurses once per
// pattern item); plain finds are linear; string.rep copies by doubling, is
// charged for the bytes it copies, and refuses what would pass the memory
// cap scripts may use or the longest string they may build; upper, lower and
// reverse are charged for their subject before they start.
#include <cstddef>

struct lua_State;

namespace ScriptStringGuards {

// Longest pattern find, match, gmatch and gsub take (plain finds any length).
constexpr size_t MAX_PATTERN = 1024;
// Characters upper, lower and reverse handle, one by one, for that cost.
constexpr size_t CHARACTERS_PER_INSTRUCTION = 2;

// Replaces the guarded functions of the string table.
void Install(lua_State* L);

}  // namespace ScriptStringGuards
