#pragma once
// Money as the windows write it: gold (amount / 10000), silver (amount / 100
// mod 100) and copper (amount mod 100), each with its unit name (texts
// 401111 to 401113), separated by two blanks. Skipping zero parts leaves
// copper when nothing else is left.
#include <cstdint>
#include <string>

std::wstring GetMoneyText(int64_t i64Copper, bool bSkipZero);
