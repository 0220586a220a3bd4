#pragma once
// Money and durations as the tooltips and item windows write them. Money is
// a count of copper: 1 gold = 100 silver = 10,000 copper.
#include <cstdint>
#include <string>

// Kinds 1 and 6 gold, 2 silver, 3 copper; any other kind the whole amount.
int64_t GetMoneyPart(int32_t kind, int64_t money);
// Gold, silver and copper with their unit texts or coin icons; hideZero
// leaves out zero parts, but copper stays when nothing else is written.
std::wstring MakeMoneyText(int64_t money, bool hideZero, bool useIcons);
// Appends days, hours, minutes and seconds that are above 0; true when out
// is not empty afterwards.
bool MakeDurationText(int64_t seconds, std::wstring& out, bool lineBreak);
