#pragma once
// One key of the quantity calculator applied to the number typed so far.
// Keys 0 to 9 append a digit, -1 drops the last, -2 clears, -3 asks for
// the most the player may take; any other value is the number itself.
#include <cstdint>
#include <optional>

struct tagCalculatorInfo;

constexpr int32_t kCalcKeyBack = -1;
constexpr int32_t kCalcKeyClear = -2;
constexpr int32_t kCalcKeyMax = -3;

// The balance is what the kind pays with (game money, cash or the guild's
// money); none when there is nothing to pay with or nothing is known.
int32_t CalcKeyPress(const tagCalculatorInfo& kInfo, int32_t iValue, int32_t iMax, int32_t iKey,
                     std::optional<int64_t> kBalance);
