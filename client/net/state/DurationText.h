#pragma once
// A duration in seconds as the windows show it: "%d%s " for days (only when
// above 0), hours, minutes and seconds, with the unit texts 174 to 177.
#include <cstdint>
#include <string>

std::wstring FormatDurationText(int32_t seconds);
