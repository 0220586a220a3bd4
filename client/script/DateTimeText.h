#pragma once
// A date with its time of day as the interface texts write it: text 71056
// (#YEAR#, #MONTH#, #DAY#), a space and text 71057 (#HOUR#, #MIN#); every
// part but the year has two digits.
#include <cstdint>
#include <string>

std::wstring DateTimeText(uint16_t year, uint16_t month, uint16_t day, uint16_t hour, uint16_t minute);
