#pragma once
// Money as the quest windows show it in three parts.
#include <cstdint>
#include <string>
#include <vector>

// Gold, silver and copper, appended after the output is emptied.
bool SplitMoney(int64_t i64Money, std::vector<int32_t>& kOut);
// The three parts as texts: a part above 0 is padded to two places and the
// parts below the first non-zero one to two digits ("123", "45", "07").
bool FormatMoneyParts(int64_t i64Money, std::vector<std::wstring>& kOut);
