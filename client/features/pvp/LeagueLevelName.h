#pragma once
// The name of a league round (levels 1 to 9, level n the round of 2^(9-n)
// teams), appended to a text.
#include <cstdint>
#include <string>

// A level outside 1 to 9 appends nothing.
void AppendLeagueLevelName(int32_t level, std::wstring& text);
