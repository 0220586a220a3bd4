#pragma once
// Money and durations as the tooltips and item windows write them.
#include <cstdint>
#include <string>

// Gold, silver and copper with their unit texts or coin icons; hideZero
// leaves out zero parts, but copper stays when nothing else is written.
std::wstring MakeMoneyText(int64_t money, bool hideZero, bool useIcons);
// Appends days, hours, minutes and seconds that are above 0; true when out
// is not empty afterwards.
bool MakeDurationText(int64_t seconds, std::wstring& out, bool lineBreak);
