#pragma once
// The string functions scripts see, guarded: Lua 5.1's pattern matcher
// recurses once per pattern item and overflows the stack on a long pattern,
// and string.rep counts out its repeats one by one, even of an empty text
// or past the memory scripts may use.
#include <cstddef>

struct lua_State;

namespace ScriptStringGuards {

// Longest pattern find, match, gmatch and gsub take (plain finds any length).
constexpr size_t MAX_PATTERN = 1024;

// Replaces the guarded functions of the string table.
void Install(lua_State* L);

}  // namespace ScriptStringGuards
