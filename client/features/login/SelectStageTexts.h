#pragma once
// Texts of the selection stage's windows: play time, the last connection and
// the placeholders of interface texts.
#include <cstdint>
#include <string>

#include "base/text/TimeStamp.h"

// Whole hours and the remaining minutes of a play time; 0 and 0 when it is
// not positive.
void PlayTimeParts(int64_t llSeconds, int64_t& llHours, int64_t& llMinutes);
// The last connection line: text 791518 when never; else text 791522 with
// the 24-hour clock (bTwentyFourHours) or 791506 with the hour mod 12, the
// before or after noon word (texts 3541, 3542) either way.
std::wstring LastConnectText(const Kt::TimeStamp& kLast, bool bTwentyFourHours);
// Every occurrence of the mark replaced.
std::wstring ReplaceMark(std::wstring kText, const std::wstring& kMark, const std::wstring& kValue);
