#pragma once
// Money as the quest windows show it: in three parts, or as one text.
#include <cstdint>
#include <string>
#include <vector>

// Gold, silver and copper, appended after the output is emptied.
bool SplitMoney(int64_t i64Money, std::vector<int32_t>& kOut);
// The three parts as texts: a part above 0 is padded to two places and the
// parts below the first non-zero one to two digits ("123", "45", "07").
bool FormatMoneyParts(int64_t i64Money, std::vector<std::wstring>& kOut);
// Text 700051 with the gold (unless 0), 700050 with the silver (unless 0)
// and 700049 with the copper, joined without separators; out is replaced
// only when that gives a text. Always true.
bool FormatMoneyText(int64_t money, std::wstring& out);
