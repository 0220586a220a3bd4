#pragma once
// An ability value as the character window and the tooltips write it: the
// per-cent kinds as hundredths of their value, the rest as whole numbers.
#include <cstdint>
#include <string>

// Appends the value of the type to the text; type 0 appends nothing. With
// decimals the per-cent kinds keep two decimals.
void FormatAbilValue(std::wstring& text, uint16_t type, int64_t value, bool decimals);
