#pragma once
// Money as the quest windows and the money-change notice write it.
#include <cstdint>
#include <string>

// Text 700051 with the gold (unless 0), 700050 with the silver (unless 0)
// and 700049 with the copper, joined without separators; out is replaced
// only when that gives a text. Always true.
bool FormatMoneyText(int64_t money, std::wstring& out);
